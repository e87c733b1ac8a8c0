#pragma once

#include "calculators/logic/DebtPayoffCalculator.h"
#include "common/ChildPage.h"

// Page 2: the debt pay-off calculator. Only Compute reads the boxes; typing
// or changing the payment type computes nothing.
class CDebtCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CDebtCalcDialog(QWidget* parent = nullptr);

    // Puts every input and result back to its start value.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnCompute();
    void OnReset();
    void OnPrint();

    void ShowUndefinedResults();

    DebtPayoffCalculator calculator;
};
