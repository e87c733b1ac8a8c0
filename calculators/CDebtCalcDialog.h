#pragma once

#include "common/ChildPage.h"

// Page 2: the debt pay-off calculator.
class CDebtCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CDebtCalcDialog(QWidget* parent = nullptr);

    // Puts every input and result back to its start value.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
};
