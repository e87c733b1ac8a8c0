#pragma once

#include "common/ChildPage.h"

// Page 1: the credit grade calculator.
class CCredCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CCredCalcDialog(QWidget* parent = nullptr);

    // Puts every input and result back to its start value.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
};
