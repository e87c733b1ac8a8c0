#pragma once

// What a page may ask of the host: show another page.
class CDialogObserver {
public:
    virtual void SwitchPage(int page) = 0;

protected:
    ~CDialogObserver() = default;
};
