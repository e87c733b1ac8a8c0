#include "monitor/CCredMonDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1004;
} // namespace

CCredMonDialog::CCredMonDialog(QWidget* parent) : ChildPage(Template148(), parent) {}

void CCredMonDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CCredMonDialog::OnPrint);
}

void CCredMonDialog::OnPrint() {}
