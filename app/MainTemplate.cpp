#include "app/MainTemplate.h"

#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::app {

using namespace ControlFlag;

namespace {
// A cell of the grid is a picture button with its caption below it.
Rows::Box button(int x, int y) {
    return {x, y, 78, 65};
}
Rows::Box caption(int x, int y) {
    return {x, y, 100, 14};
}
constexpr std::uint32_t kCaption = Group | AlignCenter;
} // namespace

const DialogTemplate& MainTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        129,
        {
            Rows::PictureButton(MainId::CreditCalculator, u"menu_credit_calculator", button(22, 3)),
            Rows::PictureButton(MainId::DebtCalculator, u"menu_debt_calculator", button(127, 3)),
            Rows::PictureButton(MainId::LoanCalculator, u"menu_loan_calculator", button(232, 3)),
            Rows::PictureButton(MainId::CreditMonitor, u"menu_credit_monitor", button(22, 85)),
            Rows::PictureButton(MainId::CreditorLog, u"menu_creditor_log", button(127, 85)),
            Rows::PictureButton(MainId::CreditBureaus, u"menu_credit_bureaus", button(232, 85)),
            Rows::PictureButton(MainId::CreditInfo, u"menu_credit_info", button(22, 167)),
            Rows::PictureButton(MainId::CreditDisputes, u"menu_credit_disputes", button(127, 167)),
            Rows::PictureButton(MainId::Help, u"menu_help", button(232, 167)),
            Rows::Text(MainId::CreditCalculatorCaption, u"Static", caption(10, 68), kCaption),
            Rows::Text(MainId::DebtCalculatorCaption, u"Static", caption(115, 68), kCaption),
            Rows::Text(MainId::LoanCalculatorCaption, u"Static", caption(220, 68), kCaption),
            Rows::Text(MainId::CreditMonitorCaption, u"Static", caption(10, 150), kCaption),
            Rows::Text(MainId::CreditBureausCaption, u"Static", caption(220, 150), kCaption),
            Rows::Text(MainId::CreditInfoCaption, u"Static", caption(10, 232), kCaption),
            Rows::Text(MainId::CreditorLogCaption, u"Static", caption(115, 150), kCaption),
            Rows::Text(MainId::CreditDisputesCaption, u"Static", caption(115, 232), kCaption),
            Rows::Text(MainId::HelpCaption, u"Static", caption(220, 232), kCaption),
        });
    return dialog;
}

} // namespace tallivant::app
