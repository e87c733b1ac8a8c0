#pragma once

#include "calculators/logic/DebtPayoffCalculator.h"
#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::calculators {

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
    // How a computation from the boxes ended.
    enum class ComputeEnd { Shown, Unreadable, ZeroInput, LimitReached };

    void OnCompute();
    // Reads the boxes and shows the results, or "undefined" with the reason
    // pointed at as Compute does.
    ComputeEnd Compute();
    void OnSchedule();
    void OnReset();
    void OnPrint();

    void ShowUndefinedResults();

    DebtPayoffCalculator calculator_;
};

} // namespace tallivant::calculators
