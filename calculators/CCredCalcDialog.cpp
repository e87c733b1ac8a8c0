#include "calculators/CCredCalcDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1006;
constexpr int kPrint = 1000;
} // namespace

CCredCalcDialog::CCredCalcDialog(QWidget* parent) : ChildPage(Template130(), parent) {}

void CCredCalcDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CCredCalcDialog::OnPrint);
}

void CCredCalcDialog::ResetInputs() {}

void CCredCalcDialog::OnPrint() {}
