#pragma once

#include "common/ChildPage.h"

// Page 4: the log of credit scores.
class CCredMonDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CCredMonDialog(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
};
