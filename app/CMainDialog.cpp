#include "app/CMainDialog.h"

#include "common/CDialogObserver.h"
#include "res/templates/Templates.h"

namespace {
struct Caption {
    int button;
    int control;
    const char16_t* text;
};

// Captions in the order they are set; each names the button above it.
constexpr Caption kCaptions[] = {
    {1000, 1040, u"Credit Calculator"}, {1001, 1041, u"Debt Calculator"},
    {1002, 1042, u"Loan Calculator"},   {1003, 1043, u"Credit Monitor"},
    {1004, 1044, u"Credit Bureaus"},    {1005, 1045, u"Credit Info"},
    {1006, 1046, u"Creditor Log"},      {1008, 1047, u"Credit Disputes"},
    {1009, 1048, u"Tallivant Help"},
};
} // namespace

CMainDialog::CMainDialog(QWidget* parent) : ChildPage(Template129(), parent) {}

void CMainDialog::OnInitDialog() {
    bindStandardCommands();
    on(1000, Notification::Clicked, &CMainDialog::OnCreditCalculator);
    on(1001, Notification::Clicked, &CMainDialog::OnDebtCalculator);
    on(1002, Notification::Clicked, &CMainDialog::OnLoanCalculator);
    on(1003, Notification::Clicked, &CMainDialog::OnCreditMonitor);
    on(1004, Notification::Clicked, &CMainDialog::OnCreditBureaus);
    on(1005, Notification::Clicked, &CMainDialog::OnCreditInfo);
    on(1006, Notification::Clicked, &CMainDialog::OnCreditorLog);
    on(1008, Notification::Clicked, &CMainDialog::OnCreditDisputes);
    on(1009, Notification::Clicked, &CMainDialog::OnHelp);

    const QFont& heading = MakeHeadingFont(14);
    for (const Caption& caption : kCaptions) {
        setItemFont(caption.control, heading);
        setItemText(caption.control, caption.text);
        // The picture carries its words only as an image: the button is named
        // by its caption.
        setItemAccessibleName(caption.button, caption.text);
    }
}

void CMainDialog::OnCreditCalculator() {
    observer->SwitchPage(1);
}
void CMainDialog::OnDebtCalculator() {
    observer->SwitchPage(2);
}
void CMainDialog::OnLoanCalculator() {
    observer->SwitchPage(3);
}
void CMainDialog::OnCreditMonitor() {
    observer->SwitchPage(4);
}
void CMainDialog::OnCreditBureaus() {
    observer->SwitchPage(5);
}
void CMainDialog::OnCreditInfo() {
    observer->SwitchPage(6);
}
void CMainDialog::OnCreditorLog() {
    observer->SwitchPage(7);
}
void CMainDialog::OnCreditDisputes() {
    observer->SwitchPage(8);
}
void CMainDialog::OnHelp() {
    observer->SwitchPage(9);
}
