#pragma once

#include "common/ChildPage.h"

// Page 7: the log of creditors and what is owed.
class CCreditorLogDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CCreditorLogDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
};
