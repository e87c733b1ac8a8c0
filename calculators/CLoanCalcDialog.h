#pragma once

#include "calculators/logic/LoanAffordabilityCalculator.h"
#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::calculators {

// Page 3: the loan affordability calculator. Only Compute reads the boxes.
class CLoanCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CLoanCalcDialog(QWidget* parent = nullptr);

    // Puts every input and result back to its start value.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnCompute();
    void OnReset();
    void OnPrint();

    void ShowResultTexts(std::u16string_view payment, std::u16string_view amount);

    LoanAffordabilityCalculator calculator_;
};

} // namespace tallivant::calculators
