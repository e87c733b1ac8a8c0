/*
 * Drives the Print buttons of the credit grade, debt payoff and loan affordability pages. A
 * scripted print dialog hands over a recording device, or a cancel. Every message box and dialog
 * is logged into one events list, so order can be checked. printed() reduces the recorder's
 * TextOut calls to Printed values, which tests compare for text, position and font. Later tests
 * check input values, number errors, cancelling and failed print steps. A test that prints twice
 * swaps in a fresh recorder before the second print.
 */
#include "HostFixture.h"

#include "calculators/CredCalcTemplate.h"
#include "calculators/DebtCalcTemplate.h"
#include "calculators/LoanCalcTemplate.h"
#include "common/logic/PrintFonts.h"
#include "platform/PrintDialog.h"
#include "tests/support/PrintRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
constexpr Page kCreditPage = Page::CreditGrade, kDebtPage = Page::DebtPayoff,
               kLoanPage = Page::LoanAffordability;

// One TextOut call as the tests compare it. x and y are in tenths of a millimetre, with y growing
// negative down the page: the grade at -1120 is found at 112 mm in the PDF test. title is whether
// the title font was used.
struct Printed {
    int x;
    int y;
    bool title;
    std::u16string text;
};

// The calculator pages printing to a recording device; every print dialog and
// message box is noted in one order so that a test sees which came first.
class PrintCalculatorsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Answers every box with OK and logs it both in messages and in events. This shows whether
        // a box came before or after the print dialog.
        MessageBoxes::setScript([this](const MessageRequest& request) {
            messages.push_back(request);
            events.push_back(u"message " + request.text);
            return IDOK;
        });
        // Reads printer and cancel when the dialog is asked for, not when the script is set. A
        // test can therefore swap in a fresh recorder or set cancel just before a print.
        PrintDialog::setScript([this] {
            events.push_back(u"print dialog");
            return cancel ? PrintDialogChoice::cancel() : PrintDialogChoice::device(printer);
        });
    }
    void TearDown() override {
        PrintDialog::clearScript();
        HostFixture::TearDown();
    }

    // processEvents after switching lets the page finish showing before its items are read or
    // clicked.
    ChildPage& show(Page page) {
        host().SwitchPage(page);
        QApplication::processEvents();
        return host().page(page);
    }
    void click(Page page, int id) {
        host().page(page).itemAs<QPushButton>(id)->click();
        QApplication::processEvents();
    }
    // Each page has its own Print button id. Any page other than the credit and debt pages is
    // taken as the loan page.
    void print(Page page) {
        switch (page) {
        case Page::CreditGrade:
            click(page, CredCalcId::Print);
            break;
        case Page::DebtPayoff:
            click(page, DebtCalcId::Print);
            break;
        default:
            click(page, LoanCalcId::Print);
        }
    }

    // Turns the recorder's TextOut calls into Printed lines in drawing order. A call in any font
    // other than the body or title print font fails the expectation.
    std::vector<Printed> printed() const {
        std::vector<Printed> lines;
        for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
            EXPECT_TRUE(call.font == BodyPrintFont() || call.font == TitlePrintFont());
            lines.push_back({call.x, call.y, call.font == TitlePrintFont(), call.text});
        }
        return lines;
    }
    // The printed texts only, for pages whose positions the layout tests cover.
    std::vector<std::u16string> texts() const {
        std::vector<std::u16string> result;
        for (const Printed& line : printed()) {
            result.push_back(line.text);
        }
        return result;
    }

    std::shared_ptr<PrintRecorder> printer = std::make_shared<PrintRecorder>();
    bool cancel = false;
    std::vector<std::u16string> events;
};

// EXPECT_EQ on Printed values, and on vectors of them, needs this. All four fields must match.
bool operator==(const Printed& a, const Printed& b) {
    return a.x == b.x && a.y == b.y && a.title == b.title && a.text == b.text;
}

// Lets gtest show a Printed in failure output. The text is narrowed one UTF-16 unit per char.
void PrintTo(const Printed& line, std::ostream* out) {
    *out << line.x << "," << line.y << (line.title ? " title " : " body ")
         << std::string(line.text.begin(), line.text.end());
}
} // namespace

TEST_F(PrintCalculatorsTest, CreditGradePrintsItsListsAndGradeAsShown) {
    show(kCreditPage);
    print(kCreditPage);
    const std::vector<Printed> lines = printed();
    ASSERT_EQ(lines.size(), 18u);
    // StartDoc carries the page's document name.
    EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, u"CredCalc");
    // The first 17 lines are body lines: either headings without a colon, or list entries still at
    // None.
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_FALSE(lines[i].title) << i;
        EXPECT_TRUE(lines[i].text.ends_with(u"None") ||
                    lines[i].text.find(u':') == std::u16string::npos)
            << i;
    }
    // The grade is the only title line, 1120 units (112 mm) down.
    EXPECT_EQ(lines[17], (Printed{100, -1120, true, u"Credit Grade: A+"}));

    // A list changed by the user prints its new text; the grade prints as the page shows it.
    auto* tax = host().page(kCreditPage).itemAs<QComboBox>(CredCalcId::TaxLiens);
    // setCurrentIndex alone does not emit activated, since Qt sends that only for user choices.
    // The test emits it so the page's handler runs.
    tax->setCurrentIndex(1);
    emit tax->activated(1);
    QApplication::processEvents();
    const std::u16string grade = host().page(kCreditPage).itemText(CredCalcId::Grade);
    // A fresh recorder keeps the second print's calls apart from the first's. The dialog script
    // picks up the new pointer.
    printer = std::make_shared<PrintRecorder>();
    print(kCreditPage);
    const std::vector<Printed> changed = printed();
    ASSERT_EQ(changed.size(), 18u);
    EXPECT_EQ(changed[16].text,
              u"Tax Liens: " + host().page(kCreditPage).itemText(CredCalcId::TaxLiens));
    EXPECT_NE(changed[16].text, u"Tax Liens: None");
    EXPECT_EQ(changed[17].text, u"Credit Grade: " + grade);
    // One dialog for each print, and no message box between them.
    EXPECT_EQ(events, (std::vector<std::u16string>{u"print dialog", u"print dialog"}));
}

TEST_F(PrintCalculatorsTest, DebtAndLoanRightAfterResetPrintTheirStartValues) {
    show(kDebtPage);
    print(kDebtPage);
    // Input lines are 60 units apart, starting at -100. The results sit 80 units below the inputs,
    // in the title font, and read undefined before any compute.
    EXPECT_EQ(printed(), (std::vector<Printed>{
                             {100, -100, false, u"Monthly Payment: 0"},
                             {100, -160, false, u"Interest Percentage: 0"},
                             {100, -220, false, u"Remained Prin Bal: 0"},
                             {100, -280, false, u"Type of Payment: Fixed"},
                             {100, -360, true, u"Interest Paid per Month: undefined"},
                             {100, -420, true, u"Months Left: undefined"},
                         }));
    EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, u"DebtCalc");

    printer = std::make_shared<PrintRecorder>();
    show(kLoanPage);
    print(kLoanPage);
    EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, u"LoanCalc");
    const std::vector<Printed> lines = printed();
    // Fifteen lines: inputs indented to 150, a Result heading at 100, then the two results, still
    // empty after reset.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1], (Printed{150, -160, false, u"Salary / Wages: 0"}));
    EXPECT_EQ(lines[11], (Printed{150, -760, false, u"Interest rate (%): 0"}));
    EXPECT_EQ(lines[12], (Printed{100, -820, true, u"Result"}));
    EXPECT_EQ(lines[13], (Printed{150, -880, true, u"Max. Payment: "}));
    EXPECT_EQ(lines[14], (Printed{150, -940, true, u"Max. Loan Amount: "}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintCalculatorsTest, InputsTypedAfterAComputePrintAsTypedBesideTheEarlierResults) {
    ChildPage& debt = show(kDebtPage);
    debt.setItemText(DebtCalcId::MonthlyPayment, u"100");
    debt.setItemText(DebtCalcId::InterestPercentage, u"18");
    debt.setItemText(DebtCalcId::Balance, u"1000");
    // Computes once so that the result boxes hold values.
    click(kDebtPage, DebtCalcId::Compute);
    const std::u16string interest = debt.itemText(DebtCalcId::InterestPerMonth);
    const std::u16string months = debt.itemText(DebtCalcId::MonthsLeft);
    ASSERT_NE(months, u"undefined");
    // Changed after the compute. The print must show 250 beside results that were computed from
    // 100.
    debt.setItemText(DebtCalcId::MonthlyPayment, u"250");
    print(kDebtPage);
    EXPECT_EQ(texts(), (std::vector<std::u16string>{
                           u"Monthly Payment: 250", u"Interest Percentage: 18",
                           u"Remained Prin Bal: 1000", u"Type of Payment: Fixed",
                           u"Interest Paid per Month: " + interest, u"Months Left: " + months}));
    // Printing computes nothing and changes nothing on the page.
    EXPECT_EQ(debt.itemText(DebtCalcId::InterestPerMonth), interest);
    EXPECT_EQ(debt.itemText(DebtCalcId::MonthsLeft), months);
    EXPECT_EQ(debt.itemText(DebtCalcId::MonthlyPayment), u"250");

    ChildPage& loan = show(kLoanPage);
    const struct {
        int box;
        const char16_t* text;
    } example[] = {
        {LoanCalcId::Salary, u"5000"},       {LoanCalcId::OtherIncome, u"500"},
        {LoanCalcId::PropertyTaxes, u"250"}, {LoanCalcId::HazardInsurance, u"75"},
        {LoanCalcId::AutoPayment, u"300"},   {LoanCalcId::CreditCards, u"200"},
        {LoanCalcId::LoanTerm, u"30"},       {LoanCalcId::InterestRate, u"6"},
    };
    for (const auto& box : example) {
        loan.setItemText(box.box, box.text);
    }
    // The compute result is checked before Salary changes, so the later 1155 comes from this
    // compute.
    click(kLoanPage, LoanCalcId::Compute);
    ASSERT_EQ(loan.itemText(LoanCalcId::MaxPayment), u"1155");
    // Typed after the compute: Salary prints as 9999 while the results keep their computed values.
    loan.setItemText(LoanCalcId::Salary, u"9999");
    printer = std::make_shared<PrintRecorder>();
    print(kLoanPage);
    const std::vector<std::u16string> lines = texts();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[1], u"Salary / Wages: 9999");
    EXPECT_EQ(lines[13], u"Max. Payment: 1155");
    EXPECT_EQ(lines[14], u"Max. Loan Amount: 192644");
}

TEST_F(PrintCalculatorsTest, ABoxWithoutANumberIsReportedAndTheTextPrintsAsTyped) {
    // Each case gives a page, the box to fill with text, the index of that box's printed line, and
    // the line expected.
    const struct {
        Page page;
        int box;
        std::size_t line;
        std::u16string printedLine;
    } cases[] = {
        {kDebtPage, DebtCalcId::InterestPercentage, 1, u"Interest Percentage: abc"},
        {kLoanPage, LoanCalcId::CreditCards, 8, u"Credit Cards and Other Payments: abc"},
    };
    for (const auto& c : cases) {
        ChildPage& page = show(c.page);
        page.setItemText(c.box, u"abc");
        // Clears the logs and swaps in a fresh recorder so that only this print's events count.
        events.clear();
        messages.clear();
        printer = std::make_shared<PrintRecorder>();
        print(c.page);
        // The warning comes before the dialog, and printing still goes ahead.
        EXPECT_EQ(events, (std::vector<std::u16string>{u"message Please enter a number.",
                                                       u"print dialog"}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, u"Tallivant");
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        const std::vector<std::u16string> lines = texts();
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.printedLine);
        // The job runs to EndDoc despite the warning.
        EXPECT_EQ(printer->callsOf(PrintCallKind::EndDoc).size(), 1u);
    }
}

TEST_F(PrintCalculatorsTest, CancellingThePrintDialogPrintsAndShowsNothing) {
    // Every dialog now answers cancel.
    cancel = true;
    for (Page page : {kCreditPage, kDebtPage, kLoanPage}) {
        show(page);
        print(page);
    }
    EXPECT_EQ(events,
              (std::vector<std::u16string>{u"print dialog", u"print dialog", u"print dialog"}));
    // All three prints share one recorder, so an empty call list shows that none of them reached
    // the device.
    EXPECT_TRUE(printer->calls().empty());
}

TEST_F(PrintCalculatorsTest, PrintStepFailuresShowTheStandardBoxAndTheJobGoesOn) {
    // failCall makes these three steps report failure.
    printer->failCall(PrintCallKind::StartDoc);
    printer->failCall(PrintCallKind::EndPage);
    printer->failCall(PrintCallKind::EndDoc);
    show(kCreditPage);
    print(kCreditPage);
    // Each failure gives one message named after its step, in the order the job reaches the steps,
    // all after the single dialog.
    EXPECT_EQ(events,
              (std::vector<std::u16string>{u"print dialog", u"message Error StartDoc",
                                           u"message Error EndPage", u"message Error EndDoc"}));
    for (const MessageRequest& message : messages) {
        EXPECT_EQ(message.caption, u"Tallivant");
        EXPECT_EQ(message.icon, MessageIcon::Warning);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    // All 18 lines are still drawn after StartDoc failed.
    EXPECT_EQ(printed().size(), 18u);
    // The device ends with its initial font selected, even after the failures.
    EXPECT_EQ(printer->currentFont(), PrintRecorder::initialFont());
}

} // namespace tallivant::ui
