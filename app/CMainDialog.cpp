#include "app/CMainDialog.h"

#include "app/MainTemplate.h"
#include "common/CDialogObserver.h"
#include "common/Page.h"

namespace tallivant::app {

namespace {
struct Tool {
    int button;
    int caption;
    const char16_t* text;
    Page page;
};

// The menu's cells in the order their captions are set.
constexpr Tool kTools[] = {
    {MainId::CreditCalculator, MainId::CreditCalculatorCaption, u"Credit Calculator",
     Page::CreditGrade},
    {MainId::DebtCalculator, MainId::DebtCalculatorCaption, u"Debt Calculator", Page::DebtPayoff},
    {MainId::LoanCalculator, MainId::LoanCalculatorCaption, u"Loan Calculator",
     Page::LoanAffordability},
    {MainId::CreditMonitor, MainId::CreditMonitorCaption, u"Credit Monitor", Page::CreditMonitor},
    {MainId::CreditBureaus, MainId::CreditBureausCaption, u"Credit Bureaus", Page::Bureaus},
    {MainId::CreditInfo, MainId::CreditInfoCaption, u"Credit Info", Page::CreditInfo},
    {MainId::CreditorLog, MainId::CreditorLogCaption, u"Creditor Log", Page::CreditorLog},
    {MainId::CreditDisputes, MainId::CreditDisputesCaption, u"Credit Disputes", Page::Disputes},
    {MainId::Help, MainId::HelpCaption, u"Tallivant Help", Page::Help},
};
} // namespace

CMainDialog::CMainDialog(QWidget* parent) : ChildPage(MainTemplate(), parent) {}

void CMainDialog::OnInitDialog() {
    bindStandardCommands();
    for (const Tool& tool : kTools) {
        on(tool.button, Notification::Clicked,
           [this, page = tool.page](int) { observer->SwitchPage(page); });
    }

    const QFont& heading = MakeHeadingFont();
    for (const Tool& tool : kTools) {
        setItemFont(tool.caption, heading);
        setItemText(tool.caption, tool.text);
        // The picture carries its words only as an image: the button is named
        // by its caption.
        setItemAccessibleName(tool.button, tool.text);
    }
}

} // namespace tallivant::app
