#include "creditors/CCreditorLogDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1004;
} // namespace

CCreditorLogDialog::CCreditorLogDialog(QWidget* parent) : ChildPage(Template170(), parent) {}

void CCreditorLogDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CCreditorLogDialog::OnPrint);
}

void CCreditorLogDialog::OnPrint() {}
