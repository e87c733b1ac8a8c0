/*
 * Computes how a debt is paid off from three typed boxes and a payment-type list, shows the
 * interest per month and the months left, and opens the month-by-month schedule. Compute is the
 * one path from the boxes to calculator_: it reads the floats, lets the calculator reject an
 * input, asks it for the payoff and writes the results, or shows undefined ones and reports which
 * step stopped it. OnSchedule runs Compute first and builds the schedule only when it ended with
 * Shown, so the schedule comes from calculator_ in the state the page's results came from.
 */
#include "calculators/CDebtCalcDialog.h"

#include "calculators/CPayoffScheduleDialog.h"
#include "calculators/DebtCalcTemplate.h"
#include "calculators/logic/CalculatorPrintouts.h"
#include "calculators/logic/PayoffScheduleTable.h"
#include "common/PrintJob.h"
#include "platform/DataExchange.h"
#include "platform/MessageBoxes.h"

#include <array>
#include <utility>

namespace tallivant::calculators {

namespace {
// The boxes that take input, in the order both reset and the print's read go over them.
constexpr std::array<int, 3> kDebtInputBoxes = {
    DebtCalcId::MonthlyPayment, DebtCalcId::InterestPercentage, DebtCalcId::Balance};

int boxOf(DebtInput input) {
    switch (input) {
    case DebtInput::Payment:
        return DebtCalcId::MonthlyPayment;
    case DebtInput::Rate:
        return DebtCalcId::InterestPercentage;
    case DebtInput::Balance:
        return DebtCalcId::Balance;
    }
    // Reached only for a value outside the three enumerators; the payment box is the fallback.
    return DebtCalcId::MonthlyPayment;
}

} // namespace

CDebtCalcDialog::CDebtCalcDialog(QWidget* parent) : ChildPage(DebtCalcTemplate(), parent) {}

void CDebtCalcDialog::OnInitDialog() {
    bindStandardCommands(DebtCalcId::Back);
    on(DebtCalcId::Compute, Notification::Clicked, &CDebtCalcDialog::OnCompute);
    on(DebtCalcId::Schedule, Notification::Clicked, &CDebtCalcDialog::OnSchedule);
    on(DebtCalcId::Print, Notification::Clicked, &CDebtCalcDialog::OnPrint);
    on(DebtCalcId::Reset, Notification::Clicked, &CDebtCalcDialog::OnReset);

    for (int box : kDebtInputBoxes) {
        setItemText(box, kDebtResetInputText);
    }
    setItemFont(DebtCalcId::Heading, MakeHeadingFont());
    setItemText(DebtCalcId::Heading, kDebtHeadingText);

    addListItems(DebtCalcId::TypeOfPayment, kPaymentTypeChoices);
    setListSelection(DebtCalcId::TypeOfPayment, kDebtResetPaymentType);
    // Results start as undefined, since no Compute has run yet.
    ShowUndefinedResults();
}

void CDebtCalcDialog::ResetInputs() {
    for (int box : kDebtInputBoxes) {
        setItemText(box, kDebtResetInputText);
    }
    setListSelection(DebtCalcId::TypeOfPayment, kDebtResetPaymentType);
    ShowUndefinedResults();
}

void CDebtCalcDialog::OnCompute() {
    Compute();
}

CDebtCalcDialog::ComputeEnd CDebtCalcDialog::Compute() {
    DataExchange dx(*this);
    float payment = 0;
    float rate = 0;
    float balance = 0;
    dx.readFloat(DebtCalcId::MonthlyPayment, payment);
    dx.readFloat(DebtCalcId::InterestPercentage, rate);
    dx.readFloat(DebtCalcId::Balance, balance);
    // One unreadable box stops the computation before the calculator sees any value; the results
    // go back to undefined so none stay from an earlier run.
    if (!dx.ok()) {
        ShowUndefinedResults();
        return ComputeEnd::Unreadable;
    }
    const int type = listSelection(DebtCalcId::TypeOfPayment);
    if (const auto rejected = calculator_.ValidateInputs(payment, rate, balance, type)) {
        // A zero is pointed at, not explained: no message.
        SelectAllAndFocus(boxOf(*rejected));
        ShowUndefinedResults();
        return ComputeEnd::ZeroInput;
    }
    // ComputePayoff takes no inputs, so it works on what calculator_ holds after ValidateInputs;
    // false brings the limit warning.
    if (!calculator_.ComputePayoff()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kDebtLimitMessage),
                                                std::u16string(kDebtLimitCaption),
                                                MessageIcon::Warning, MessageButtons::Ok});
        ShowUndefinedResults();
        return ComputeEnd::LimitReached;
    }
    // Only a run that gets this far replaces the results; every early return leaves them
    // undefined.
    setItemText(DebtCalcId::InterestPerMonth, calculator_.InterestText());
    setItemText(DebtCalcId::MonthsLeft, calculator_.MonthsText());
    return ComputeEnd::Shown;
}

void CDebtCalcDialog::OnSchedule() {
    // The schedule is the computation the page shows, so it runs first; its
    // own messages say why there is nothing to list, except for a zero, which
    // Compute only points at.
    switch (Compute()) {
    case ComputeEnd::Shown:
        break;
    // Compute showed no message for a zero, so the schedule explains here why it cannot be listed.
    case ComputeEnd::ZeroInput:
        MessageBoxes::show(this, MessageRequest{std::u16string(kScheduleNeedsInputs),
                                                std::u16string(kDebtLimitCaption),
                                                MessageIcon::Information, MessageButtons::Ok});
        return;
    case ComputeEnd::Unreadable:
    case ComputeEnd::LimitReached:
        return;
    }
    // The schedule is built from calculator_ as the successful Compute just left it.
    PayoffSchedule months = calculator_.Schedule();
    switch (months.end) {
    case PayoffScheduleEnd::Listed:
        break;
    case PayoffScheduleEnd::LimitReached:
        // Paid to the cent, the last payments can need a month or so more than
        // the page's own result did.
        MessageBoxes::show(this, MessageRequest{std::u16string(kDebtLimitMessage),
                                                std::u16string(kDebtLimitCaption),
                                                MessageIcon::Warning, MessageButtons::Ok});
        return;
    case PayoffScheduleEnd::TooLarge:
        MessageBoxes::show(this, MessageRequest{std::u16string(kScheduleTooLarge),
                                                std::u16string(kDebtLimitCaption),
                                                MessageIcon::Information, MessageButtons::Ok});
        return;
    }
    // The table is moved into the dialog rather than copied.
    CPayoffScheduleDialog schedule(std::move(months));
    schedule.DoModal(this);
}

void CDebtCalcDialog::ShowUndefinedResults() {
    setItemText(DebtCalcId::InterestPerMonth, kDebtUndefinedText);
    setItemText(DebtCalcId::MonthsLeft, kDebtUndefinedText);
}

void CDebtCalcDialog::OnReset() {
    ResetInputs();
}

void CDebtCalcDialog::OnPrint() {
    PrintSteps steps;
    // The boxes print as typed; reading them only tells the user about a box
    // without a number, and the print-out goes on regardless.
    steps.exchangeData = [this] { DataExchange(*this).readFloats(kDebtInputBoxes); };
    RunPrintJob(this, DebtCalcPrintout([this](int id) { return itemText(id); }), steps);
}

} // namespace tallivant::calculators
