#include "info/CHelpDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
} // namespace

CHelpDialog::CHelpDialog(QWidget* parent) : ChildPage(Template172(), parent) {}

void CHelpDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CHelpDialog::OnPrint);
}

void CHelpDialog::OnPrint() {}
