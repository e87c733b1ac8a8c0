#include "calculators/CLoanCalcDialog.h"

#include "calculators/logic/CalculatorPrintouts.h"
#include "common/PrintJob.h"
#include "platform/DataExchange.h"
#include "platform/MessageBoxes.h"
#include "res/templates/Templates.h"

#include <array>

namespace {
constexpr int kBack = 1000;
constexpr int kCompute = 1001;
constexpr int kPrint = 1002;
constexpr int kReset = 1003;
constexpr int kFirstInputBox = 1031; // the eight inputs are 1031 to 1038
constexpr int kMaxPaymentBox = 1039;
constexpr int kMaxLoanAmountBox = 1040;
constexpr int kHeading = 1041;
constexpr int kHeadingFontPoints = 14;

// The labels all come before the boxes in tab order, so each box is named
// after its own label here; inputs first, in box order, then the results.
constexpr const char16_t* kBoxNames[] = {
    u"Salary / Wages",   u"Other Income",      u"Property Taxes",
    u"Hazard Insurance", u"Auto Payment",      u"Credit Cards and Other Payments",
    u"Loan Term (Yrs)",  u"Interest Rate (%)", u"Max. Payment",
    u"Max. Loan Amount",
};

int inputBox(std::size_t index) {
    return kFirstInputBox + static_cast<int>(index);
}

constexpr std::array<int, kLoanInputCount> kInputBoxes = [] {
    std::array<int, kLoanInputCount> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = kFirstInputBox + static_cast<int>(i);
    }
    return boxes;
}();

} // namespace

CLoanCalcDialog::CLoanCalcDialog(QWidget* parent) : ChildPage(Template146(), parent) {}

void CLoanCalcDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kCompute, Notification::Clicked, &CLoanCalcDialog::OnCompute);
    on(kPrint, Notification::Clicked, &CLoanCalcDialog::OnPrint);
    on(kReset, Notification::Clicked, &CLoanCalcDialog::OnReset);

    for (std::size_t i = 0; i < kLoanInputCount; ++i) {
        setItemText(inputBox(i), kLoanResetInputText);
    }
    setItemFont(kHeading, MakeHeadingFont(kHeadingFontPoints));
    setItemText(kHeading, kLoanHeadingText);

    for (int i = 0; i < static_cast<int>(std::size(kBoxNames)); ++i) {
        setItemAccessibleName(kFirstInputBox + i, kBoxNames[i]);
    }
}

void CLoanCalcDialog::ResetInputs() {
    for (std::size_t i = 0; i < kLoanInputCount; ++i) {
        setItemText(inputBox(i), kLoanResetInputText);
    }
    ShowResultTexts(kLoanResetResultText, kLoanResetResultText);
}

void CLoanCalcDialog::OnCompute() {
    const std::u16string_view failed = kLoanFailedResultText;
    DataExchange dx(*this);
    std::array<float, kLoanInputCount> inputs{};
    for (std::size_t i = 0; i < kLoanInputCount; ++i) {
        dx.readFloat(inputBox(i), inputs[i]);
    }
    if (!dx.ok()) {
        ShowResultTexts(failed, failed);
        return;
    }
    if (const auto rejected = calculator.ValidateInputs(inputs)) {
        // A zero is pointed at, not explained: no message.
        SelectAllAndFocus(inputBox(*rejected));
        ShowResultTexts(failed, failed);
        return;
    }
    if (!calculator.ComputeLimits()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kLoanWarningMessage),
                                                std::u16string(kLoanWarningCaption),
                                                MessageIcon::Warning, MessageButtons::Ok});
        ShowResultTexts(failed, failed);
        return;
    }
    ShowResultTexts(calculator.MaxPaymentText(), calculator.MaxLoanAmountText());
}

void CLoanCalcDialog::ShowResultTexts(std::u16string_view payment, std::u16string_view amount) {
    setItemText(kMaxPaymentBox, payment);
    setItemText(kMaxLoanAmountBox, amount);
}

void CLoanCalcDialog::OnReset() {
    ResetInputs();
}

void CLoanCalcDialog::OnPrint() {
    PrintSteps steps;
    // The boxes print as typed; reading them only tells the user about a box
    // without a number, and the print-out goes on regardless.
    steps.exchangeData = [this] { DataExchange(*this).readFloats(kInputBoxes); };
    RunPrintJob(this, LoanCalcPrintout([this](int id) { return itemText(id); }), steps);
}
