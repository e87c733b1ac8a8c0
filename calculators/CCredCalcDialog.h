#pragma once

#include "common/ChildPage.h"
#include "core/Namespaces.h"

namespace tallivant::calculators {

// Page 1: the credit grade calculator. Every change of a list shows the grade
// of the current selections at once; there is no Compute button.
class CCredCalcDialog : public ChildPage {
    Q_OBJECT
public:
    explicit CCredCalcDialog(QWidget* parent = nullptr);

    // Puts every list back to "None" and shows the grade of that.
    void ResetInputs();

protected:
    void OnInitDialog() override;

private:
    void OnSelchangeCombo();
    void OnReset();
    void OnPrint();

    // The score of the fourteen lists' current selections.
    int ComputeScore() const;
    void ShowGrade(int score);
};

} // namespace tallivant::calculators
