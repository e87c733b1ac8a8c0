#include "info/CBureausDialog.h"

#include "res/templates/Templates.h"

namespace {
constexpr int kBack = 1000;
constexpr int kPrint = 1001;
} // namespace

CBureausDialog::CBureausDialog(QWidget* parent) : ChildPage(Template151(), parent) {}

void CBureausDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kPrint, Notification::Clicked, &CBureausDialog::OnPrint);
}

void CBureausDialog::OnPrint() {}
