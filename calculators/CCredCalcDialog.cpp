/*
 * Shows a credit grade that follows the grade lists as they change. OnInitDialog fills every list
 * named in kCreditGradeLists with the choices of its kind, selects the reset entry and binds its
 * selection change. A change, Reset and the start itself all go through ComputeScore, which reads
 * each list's selection, and then ShowGrade, which writes the grade of that score into the Grade
 * label.
 */
#include "calculators/CCredCalcDialog.h"

#include "calculators/CredCalcTemplate.h"
#include "calculators/logic/CalculatorPrintouts.h"
#include "calculators/logic/CreditGrade.h"
#include "common/PrintJob.h"
#include "platform/SvgPicture.h"

#include <array>

namespace tallivant::calculators {

namespace {
constexpr int kGradeFontPoints = 15;
} // namespace

CCredCalcDialog::CCredCalcDialog(QWidget* parent) : ChildPage(CredCalcTemplate(), parent) {}

void CCredCalcDialog::OnInitDialog() {
    bindStandardCommands(CredCalcId::Back);
    on(CredCalcId::Print, Notification::Clicked, &CCredCalcDialog::OnPrint);
    on(CredCalcId::Reset, Notification::Clicked, &CCredCalcDialog::OnReset);

    for (const CreditGradeList& list : kCreditGradeLists) {
        addListItems(list.controlId, ChoicesOf(list.kind));
        setListSelection(list.controlId, kCreditGradeResetSelection);
        on(list.controlId, Notification::SelChange, &CCredCalcDialog::OnSelchangeCombo);
    }
    // Shows the grade of the reset selections at once, so the label is filled before any change is
    // made.
    ShowGrade(ComputeScore());

    setItemFont(CredCalcId::Grade, MakeHeadingFont(kGradeFontPoints));
    setItemText(CredCalcId::Disclaimer, std::u16string(kCreditGradeDisclaimer));

    // The scale gets its accessible text only when the page holds an SvgPicture child.
    if (auto* scale = findChild<SvgPicture*>()) {
        scale->setAccessibleName(QStringLiteral("Credit Rating System"));
        scale->setAccessibleDescription(
            QStringLiteral("Grade scale from Good to Poor: A+, A, A-, B+, B, B-, C+, C-, F"));
    }
}

void CCredCalcDialog::ResetInputs() {
    for (const CreditGradeList& list : kCreditGradeLists) {
        setListSelection(list.controlId, kCreditGradeResetSelection);
    }
    ShowGrade(ComputeScore());
}

int CCredCalcDialog::ComputeScore() const {
    // Selections are stored in the table's order, which is the order calculators::ComputeScore
    // receives them in.
    std::array<int, kCreditGradeListCount> selections{};
    for (std::size_t i = 0; i < kCreditGradeLists.size(); ++i) {
        selections[i] = listSelection(kCreditGradeLists[i].controlId);
    }
    return calculators::ComputeScore(selections);
}

void CCredCalcDialog::ShowGrade(int score) {
    setItemText(CredCalcId::Grade, GradeOfScore(score));
}

void CCredCalcDialog::OnSelchangeCombo() {
    ShowGrade(ComputeScore());
}

void CCredCalcDialog::OnReset() {
    ResetInputs();
}

void CCredCalcDialog::OnPrint() {
    // The printout reads each control's text through the callback, so it prints what the page
    // shows when it asks.
    RunPrintJob(this, CredCalcPrintout([this](int id) { return itemText(id); }));
}

} // namespace tallivant::calculators
