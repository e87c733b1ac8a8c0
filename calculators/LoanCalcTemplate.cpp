/*
 * Builds the layout of the loan affordability page once. It holds four groups of two labelled
 * input boxes and a results group with the two result boxes and the Compute button. Above them is
 * a heading text, and below them are the Back, Print and Reset buttons. Inputs and results take
 * the shared amount styles, and every call returns the same static template, whose ids match
 * LoanCalcId.
 */
#include "calculators/LoanCalcTemplate.h"

#include "calculators/AmountRows.h"
#include "common/ChildPageTemplate.h"
#include "platform/logic/ControlRows.h"

#include <cstdint>

namespace tallivant::calculators {

using namespace ControlFlag;

const DialogTemplate& LoanCalcTemplate() {
    // The untitled results group starts at y 155 and is 60 high, so it holds both result rows (165
    // and 180) and the Compute button (195 + 15 = 210 ≤ 215). The heading's "Static" text is
    // replaced by the page when it initialises.
    static const DialogTemplate dialog = ChildPageTemplate(
        146, {
                 Rows::Button(LoanCalcId::Back, u"Back", {260, 220, 60, 20}),
                 Rows::Group(u"Monthly Income", {20, 45, 130, 50}),
                 Rows::Group(u"Other Monthly Expenses", {170, 45, 130, 50}),
                 Rows::Group(u"Monthly Housing Expenses", {20, 100, 130, 50}),
                 Rows::Group(u"Loan Term and Interest Rate", {170, 100, 130, 50}),
                 Rows::Label(u"Salary / Wages", {25, 60, 60, 12}, kAmountLabel),
                 Rows::Label(u"Other Income", {25, 75, 60, 12}, kAmountLabel),
                 Rows::Label(u"Property Taxes", {25, 115, 60, 12}, kAmountLabel),
                 Rows::Group(u"", {85, 155, 140, 60}),
                 Rows::Label(u"Hazard Insurance", {25, 130, 60, 12}, kAmountLabel),
                 Rows::Label(u"Auto Payment", {175, 60, 60, 12}, kAmountLabel),
                 Rows::Label(u"Credit Cards and Other Payments", {175, 75, 60, 16}, AlignRight),
                 Rows::Label(u"Loan Term (Yrs)", {175, 115, 60, 12}, kAmountLabel),
                 Rows::Label(u"Interest Rate (%)", {175, 130, 60, 12}, kAmountLabel),
                 Rows::Label(u"Max. Payment", {95, 165, 60, 12}, kAmountLabel),
                 // Starts left of the label above it, right edges in line, so
                 // that the whole text fits the dialog font.
                 Rows::Label(u"Max. Loan Amount", {94, 180, 62, 12}, kAmountLabel),
                 Rows::Edit(LoanCalcId::Salary, {100, 60, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::OtherIncome, {100, 75, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::PropertyTaxes, {100, 115, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::HazardInsurance, {100, 130, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::AutoPayment, {250, 60, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::CreditCards, {250, 75, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::LoanTerm, {250, 115, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::InterestRate, {250, 130, 40, 12}, kAmountInput),
                 Rows::Edit(LoanCalcId::MaxPayment, {170, 165, 40, 12}, kAmountResult),
                 Rows::Edit(LoanCalcId::MaxLoanAmount, {170, 180, 40, 12}, kAmountResult),
                 Rows::Button(LoanCalcId::Compute, u"Compute", {130, 195, 50, 15}),
                 Rows::Text(LoanCalcId::Heading, u"Static", {30, 0, 260, 45}, AlignCenter),
                 Rows::Button(LoanCalcId::Print, u"Print...", {50, 220, 60, 20}),
                 Rows::Button(LoanCalcId::Reset, u"Reset", {150, 220, 60, 20}),
             });
    // Returned by reference to the static, which lives until the program exits.
    return dialog;
}

} // namespace tallivant::calculators
