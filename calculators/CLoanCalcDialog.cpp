/*
 * Runs the loan affordability page. OnInitDialog binds the Back, Compute, Print and Reset buttons
 * and fills the eight input boxes and the heading. Compute reads the boxes in kLoanInputBoxes
 * order into an array and hands it to calculator_, which validates it before it computes limits.
 * On any failure both result boxes show the failed text; only a full success shows the
 * calculator's payment and loan amount texts.
 */
#include "calculators/CLoanCalcDialog.h"

#include "calculators/LoanCalcTemplate.h"
#include "calculators/logic/CalculatorPrintouts.h"
#include "common/PrintJob.h"
#include "platform/DataExchange.h"
#include "platform/MessageBoxes.h"

#include <array>

namespace tallivant::calculators {

namespace {

// The eight inputs in the order the calculator takes them.
constexpr std::array<int, kLoanInputCount> kLoanInputBoxes = {
    LoanCalcId::Salary,          LoanCalcId::OtherIncome,  LoanCalcId::PropertyTaxes,
    LoanCalcId::HazardInsurance, LoanCalcId::AutoPayment,  LoanCalcId::CreditCards,
    LoanCalcId::LoanTerm,        LoanCalcId::InterestRate,
};
} // namespace

CLoanCalcDialog::CLoanCalcDialog(QWidget* parent) : ChildPage(LoanCalcTemplate(), parent) {}

void CLoanCalcDialog::OnInitDialog() {
    bindStandardCommands(LoanCalcId::Back);
    on(LoanCalcId::Compute, Notification::Clicked, &CLoanCalcDialog::OnCompute);
    on(LoanCalcId::Print, Notification::Clicked, &CLoanCalcDialog::OnPrint);
    on(LoanCalcId::Reset, Notification::Clicked, &CLoanCalcDialog::OnReset);

    for (int box : kLoanInputBoxes) {
        setItemText(box, kLoanResetInputText);
    }
    setItemFont(LoanCalcId::Heading, MakeHeadingFont());
    setItemText(LoanCalcId::Heading, kLoanHeadingText);
}

void CLoanCalcDialog::ResetInputs() {
    for (int box : kLoanInputBoxes) {
        setItemText(box, kLoanResetInputText);
    }
    ShowResultTexts(kLoanResetResultText, kLoanResetResultText);
}

void CLoanCalcDialog::OnCompute() {
    // A view, so that every failure path below passes the same text to both result boxes.
    const std::u16string_view failed = kLoanFailedResultText;
    DataExchange dx(*this);
    // Zero-filled, so a box that does not read as a number leaves its slot at 0.
    std::array<float, kLoanInputCount> inputs{};
    for (std::size_t i = 0; i < kLoanInputCount; ++i) {
        dx.readFloat(kLoanInputBoxes[i], inputs[i]);
    }
    // Checked once, after all eight boxes have been read, so a single bad box fails the whole
    // computation.
    if (!dx.ok()) {
        ShowResultTexts(failed, failed);
        return;
    }
    // The returned value is a position in kLoanInputBoxes order, so it picks the box to select and
    // focus.
    if (const auto rejected = calculator_.ValidateInputs(inputs)) {
        // A zero is pointed at, not explained: no message.
        SelectAllAndFocus(kLoanInputBoxes[*rejected]);
        ShowResultTexts(failed, failed);
        return;
    }
    // Unlike a rejected input, a failure here is explained with a warning box before the results
    // are cleared.
    if (!calculator_.ComputeLimits()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kLoanWarningMessage),
                                                std::u16string(kLoanWarningCaption),
                                                MessageIcon::Warning, MessageButtons::Ok});
        ShowResultTexts(failed, failed);
        return;
    }
    // The only path that shows computed values in the result boxes.
    ShowResultTexts(calculator_.MaxPaymentText(), calculator_.MaxLoanAmountText());
}

void CLoanCalcDialog::ShowResultTexts(std::u16string_view payment, std::u16string_view amount) {
    setItemText(LoanCalcId::MaxPayment, payment);
    setItemText(LoanCalcId::MaxLoanAmount, amount);
}

void CLoanCalcDialog::OnReset() {
    ResetInputs();
}

void CLoanCalcDialog::OnPrint() {
    PrintSteps steps;
    // The boxes print as typed; reading them only tells the user about a box
    // without a number, and the print-out goes on regardless.
    steps.exchangeData = [this] { DataExchange(*this).readFloats(kLoanInputBoxes); };
    // The printout calls back into itemText, so each control's text is read when the layout is
    // built, not taken from calculator_.
    RunPrintJob(this, LoanCalcPrintout([this](int id) { return itemText(id); }), steps);
}

} // namespace tallivant::calculators
