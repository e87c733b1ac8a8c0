#include "calculators/CDebtCalcDialog.h"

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
constexpr int kPaymentBox = 1027;
constexpr int kRateBox = 1028;
constexpr int kBalanceBox = 1029;
constexpr int kTypeList = 1011;
constexpr int kInterestBox = 1030;
constexpr int kMonthsBox = 1031;
constexpr int kHeading = 1041;
constexpr int kHeadingFontPoints = 14;
constexpr std::array<int, 3> kInputBoxes = {kPaymentBox, kRateBox, kBalanceBox};

int boxOf(DebtInput input) {
    switch (input) {
    case DebtInput::Payment:
        return kPaymentBox;
    case DebtInput::Rate:
        return kRateBox;
    case DebtInput::Balance:
        return kBalanceBox;
    }
    return kPaymentBox;
}

} // namespace

CDebtCalcDialog::CDebtCalcDialog(QWidget* parent) : ChildPage(Template139(), parent) {}

void CDebtCalcDialog::OnInitDialog() {
    bindStandardCommands(kBack);
    on(kCompute, Notification::Clicked, &CDebtCalcDialog::OnCompute);
    on(kPrint, Notification::Clicked, &CDebtCalcDialog::OnPrint);
    on(kReset, Notification::Clicked, &CDebtCalcDialog::OnReset);

    for (int box : kInputBoxes) {
        setItemText(box, kDebtResetInputText);
    }
    setItemFont(kHeading, MakeHeadingFont(kHeadingFontPoints));
    setItemText(kHeading, kDebtHeadingText);

    addListItems(kTypeList, kPaymentTypeChoices);
    setListSelection(kTypeList, kDebtResetPaymentType);
    ShowUndefinedResults();

    // The labels all come before the boxes in tab order, so each box is named
    // after its own label here.
    setItemAccessibleName(kPaymentBox, u"Monthly Payment");
    setItemAccessibleName(kRateBox, u"Interest Percentage");
    setItemAccessibleName(kBalanceBox, u"Remained Prin Bal");
    setItemAccessibleName(kTypeList, u"Type of Payment");
    setItemAccessibleName(kInterestBox, u"Interest Paid per Month");
    setItemAccessibleName(kMonthsBox, u"Months Left");
}

void CDebtCalcDialog::ResetInputs() {
    for (int box : kInputBoxes) {
        setItemText(box, kDebtResetInputText);
    }
    setListSelection(kTypeList, kDebtResetPaymentType);
    ShowUndefinedResults();
}

void CDebtCalcDialog::OnCompute() {
    DataExchange dx(*this);
    float payment = 0;
    float rate = 0;
    float balance = 0;
    dx.readFloat(kPaymentBox, payment);
    dx.readFloat(kRateBox, rate);
    dx.readFloat(kBalanceBox, balance);
    if (!dx.ok()) {
        ShowUndefinedResults();
        return;
    }
    const int type = listSelection(kTypeList);
    if (const auto rejected = calculator.ValidateInputs(payment, rate, balance, type)) {
        // A zero is pointed at, not explained: no message.
        SelectAllAndFocus(boxOf(*rejected));
        ShowUndefinedResults();
        return;
    }
    if (!calculator.ComputePayoff()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kDebtLimitMessage),
                                                std::u16string(kDebtLimitCaption),
                                                MessageIcon::Warning, MessageButtons::Ok});
        ShowUndefinedResults();
        return;
    }
    setItemText(kInterestBox, calculator.InterestText());
    setItemText(kMonthsBox, calculator.MonthsText());
}

void CDebtCalcDialog::ShowUndefinedResults() {
    setItemText(kInterestBox, kDebtUndefinedText);
    setItemText(kMonthsBox, kDebtUndefinedText);
}

void CDebtCalcDialog::OnReset() {
    ResetInputs();
}

void CDebtCalcDialog::OnPrint() {
    PrintSteps steps;
    // The boxes print as typed; reading them only tells the user about a box
    // without a number, and the print-out goes on regardless.
    steps.exchangeData = [this] { DataExchange(*this).readFloats(kInputBoxes); };
    RunPrintJob(this, DebtCalcPrintout([this](int id) { return itemText(id); }), steps);
}
