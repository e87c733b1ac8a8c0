#include "info/CInfoDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
} // namespace

CInfoDialog::CInfoDialog(QWidget* parent) : ChildPage(Template152(), parent) {}

void CInfoDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CInfoDialog::OnPrint);
}

void CInfoDialog::OnPrint() {}
