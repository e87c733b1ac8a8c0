#include "calculators/CDebtCalcDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1002;
} // namespace

CDebtCalcDialog::CDebtCalcDialog(QWidget* parent) : ChildPage(Template139(), parent) {}

void CDebtCalcDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CDebtCalcDialog::OnPrint);
}

void CDebtCalcDialog::ResetInputs() {}

void CDebtCalcDialog::OnPrint() {}
