#include "calculators/CLoanCalcDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1002;
} // namespace

CLoanCalcDialog::CLoanCalcDialog(QWidget* parent) : ChildPage(Template146(), parent) {}

void CLoanCalcDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CLoanCalcDialog::OnPrint);
}

void CLoanCalcDialog::ResetInputs() {}

void CLoanCalcDialog::OnPrint() {}
