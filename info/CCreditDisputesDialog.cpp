#include "info/CCreditDisputesDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
} // namespace

CCreditDisputesDialog::CCreditDisputesDialog(QWidget* parent) : ChildPage(Template171(), parent) {}

void CCreditDisputesDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CCreditDisputesDialog::OnPrint);
}

void CCreditDisputesDialog::OnPrint() {}
