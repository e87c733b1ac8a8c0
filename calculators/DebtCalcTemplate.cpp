#include "calculators/DebtCalcTemplate.h"

#include "calculators/AmountRows.h"
#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::calculators {

using namespace ControlFlag;

const DialogTemplate& DebtCalcTemplate() {
    static const DialogTemplate dialog = ChildPageTemplate(
        139,
        {
            Rows::Button(DebtCalcId::Back, u"Back", {260, 220, 60, 20}),
            Rows::Group(u"", {20, 75, 130, 110}),
            Rows::Label(u"Monthly Payment:", {25, 90, 65, 12}, kAmountLabel),
            // Starts left of the labels above and below it, right edges in line,
            // so that the whole text fits the dialog font.
            Rows::Label(u"Interest Percentage:", {23, 115, 67, 12}, kAmountLabel),
            Rows::Label(u"Remained Prin Bal:", {25, 140, 65, 12}, kAmountLabel),
            Rows::Label(u"Type of Payment:", {25, 165, 65, 12}, kAmountLabel),
            Rows::Edit(DebtCalcId::MonthlyPayment, {95, 90, 35, 12}, kAmountInput),
            Rows::Edit(DebtCalcId::InterestPercentage, {95, 115, 35, 12}, kAmountInput),
            Rows::Edit(DebtCalcId::Balance, {95, 140, 35, 12}, kAmountInput),
            Rows::DropDown(DebtCalcId::TypeOfPayment, {95, 165, 50, 12}, TabStop | VScroll),
            Rows::Group(u"", {170, 75, 135, 90}),
            // Starts left of the label below it, right edges in line, so that
            // the whole text fits the dialog font.
            Rows::Label(u"Interest Paid per Month:", {172, 90, 78, 12}, kAmountLabel),
            Rows::Label(u"Months Left:", {175, 115, 75, 12}, AlignRight),
            Rows::Edit(DebtCalcId::InterestPerMonth, {255, 90, 40, 12}, kAmountResult),
            Rows::Edit(DebtCalcId::MonthsLeft, {255, 115, 40, 12}, kAmountResult),
            Rows::Button(DebtCalcId::Compute, u"Compute", {215, 140, 50, 15}),
            Rows::Text(DebtCalcId::Heading, u"Static", {45, 15, 240, 50}, AlignCenter),
            Rows::Button(DebtCalcId::Print, u"Print...", {50, 220, 60, 20}),
            Rows::Button(DebtCalcId::Reset, u"Reset", {150, 220, 60, 20}),
            // Beyond the calculator itself: every month of the pay-off.
            Rows::Button(DebtCalcId::Schedule, u"Schedule...", {205, 172, 70, 15}),
        },
        u"Microsoft Sans Serif");
    return dialog;
}

} // namespace tallivant::calculators
