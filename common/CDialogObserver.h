#pragma once

#include "common/Page.h"

// What a page may ask of the host: show another page. A value outside the
// host's pages leaves every page hidden.
class CDialogObserver {
public:
    virtual void SwitchPage(Page page) = 0;

protected:
    ~CDialogObserver() = default;
};
