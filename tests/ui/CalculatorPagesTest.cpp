/*
 * Drives the three calculator pages of the host as a user would: filling boxes, choosing list
 * items and clicking buttons, then reading the boxes back. The fixture's helpers switch pages and
 * run pending events so each page has reacted before the test reads it. The tests cover the
 * cleared state on showing and after Reset, and the credit grade each list gives. They also check
 * the debt and loan results, the rejection of zero and invalid inputs with focus and messages, and
 * input lengths, fonts, accessible names, label room and list heights.
 */
#include "HostFixture.h"

#include "calculators/CredCalcTemplate.h"
#include "calculators/DebtCalcTemplate.h"
#include "calculators/LoanCalcTemplate.h"
#include "platform/StaticText.h"
#include "platform/SvgPicture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
constexpr Page kCreditPage = Page::CreditGrade;
constexpr Page kDebtPage = Page::DebtPayoff;
constexpr Page kLoanPage = Page::LoanAffordability;

constexpr int kGradeBox = CredCalcId::Grade;
constexpr int kCreditReset = CredCalcId::Reset;
// All fourteen credit lists in template order: four real-estate lines, four other-loan lines and
// six judgement lines.
constexpr int kCreditLists[] = {
    CredCalcId::RealEstate30Days, CredCalcId::RealEstate60Days,
    CredCalcId::RealEstate90Days, CredCalcId::RealEstateOver90Days,
    CredCalcId::OtherLoans30Days, CredCalcId::OtherLoans60Days,
    CredCalcId::OtherLoans90Days, CredCalcId::OtherLoansOver90Days,
    CredCalcId::Foreclosure,      CredCalcId::Judgements,
    CredCalcId::Chargeoffs,       CredCalcId::Bankruptcy,
    CredCalcId::Collections,      CredCalcId::TaxLiens,
};
constexpr int kPayment = DebtCalcId::MonthlyPayment, kRate = DebtCalcId::InterestPercentage,
              kBalance = DebtCalcId::Balance, kType = DebtCalcId::TypeOfPayment;
// The debt page's two result boxes.
constexpr int kInterest = DebtCalcId::InterestPerMonth, kMonths = DebtCalcId::MonthsLeft;
// The loan page's eight input boxes; kMaxPayment and kMaxLoan are its results.
constexpr int kLoanInputs[] = {
    LoanCalcId::Salary,          LoanCalcId::OtherIncome,  LoanCalcId::PropertyTaxes,
    LoanCalcId::HazardInsurance, LoanCalcId::AutoPayment,  LoanCalcId::CreditCards,
    LoanCalcId::LoanTerm,        LoanCalcId::InterestRate,
};
constexpr int kMaxPayment = LoanCalcId::MaxPayment, kMaxLoan = LoanCalcId::MaxLoanAmount;

// A control id with the text to put into it or to expect from it.
struct Box {
    int id;
    const char16_t* text;
};

class CalculatorPagesTest : public HostFixture {
protected:
    // Switches and runs events before returning the page, so its showing handlers have run.
    ChildPage& show(Page page) {
        host().SwitchPage(page);
        QApplication::processEvents();
        return host().page(page);
    }
    void fill(Page page, const std::vector<Box>& boxes) {
        for (const Box& box : boxes) {
            // Sets the text directly; no keys are typed.
            host().page(page).setItemText(box.id, box.text);
        }
    }
    void click(Page page, int id) {
        // QPushButton::click emits clicked as a real click would; the events it queues are then
        // run.
        host().page(page).itemAs<QPushButton>(id)->click();
        QApplication::processEvents();
    }
    // Chooses an item as the user does, so the page hears of it.
    void choose(Page page, int id, int index) {
        auto* combo = host().page(page).itemAs<QComboBox>(id);
        combo->setCurrentIndex(index);
        // Emitted by hand because setCurrentIndex by itself emits only currentIndexChanged, not
        // activated.
        emit combo->activated(index);
    }
    std::u16string text(Page page, int id) { return host().page(page).itemText(id); }
    // when names the moment in any failure message.
    void expectTexts(Page page, const std::vector<Box>& boxes, const char* when) {
        for (const Box& box : boxes) {
            EXPECT_EQ(text(page, box.id), box.text)
                << "page " << page << " box " << box.id << " " << when;
        }
    }
    // The debt or the loan page's Compute button.
    static int computeOf(Page page) {
        // Every page other than the debt page gets the loan page's Compute id.
        return page == kDebtPage ? static_cast<int>(DebtCalcId::Compute)
                                 : static_cast<int>(LoanCalcId::Compute);
    }
    QLineEdit* edit(Page page, int id) { return host().page(page).itemAs<QLineEdit>(id); }
};

// A cleared debt page: the inputs show 0, the type list shows Fixed and both results show
// undefined.
const std::vector<Box> kDebtCleared = {{kPayment, u"0"},          {kRate, u"0"},
                                       {kBalance, u"0"},          {kType, u"Fixed"},
                                       {kInterest, u"undefined"}, {kMonths, u"undefined"}};
// A cleared loan page: every input shows 0 and both results are empty, unlike the 0 a rejected
// Compute leaves.
const std::vector<Box> kLoanCleared = {{LoanCalcId::Salary, u"0"},
                                       {LoanCalcId::OtherIncome, u"0"},
                                       {LoanCalcId::PropertyTaxes, u"0"},
                                       {LoanCalcId::HazardInsurance, u"0"},
                                       {LoanCalcId::AutoPayment, u"0"},
                                       {LoanCalcId::CreditCards, u"0"},
                                       {LoanCalcId::LoanTerm, u"0"},
                                       {LoanCalcId::InterestRate, u"0"},
                                       {kMaxPayment, u""},
                                       {kMaxLoan, u""}};
// A complete set of loan inputs, which ComputeShowsTheResults turns into 1155 and 192644.
const std::vector<Box> kLoanExample = {
    {LoanCalcId::Salary, u"5000"},       {LoanCalcId::OtherIncome, u"500"},
    {LoanCalcId::PropertyTaxes, u"250"}, {LoanCalcId::HazardInsurance, u"75"},
    {LoanCalcId::AutoPayment, u"300"},   {LoanCalcId::CreditCards, u"200"},
    {LoanCalcId::LoanTerm, u"30"},       {LoanCalcId::InterestRate, u"6"}};
} // namespace

TEST_F(CalculatorPagesTest, CalculatorsOpenClearedAndShowingOrResetClearsThem) {
    // First showing, then after use and a trip to the menu, then after the Reset button.
    for (const char* when : {"on first showing", "on showing again", "after Reset"}) {
        // Only the last pass clears with the Reset buttons. The first two leave through the menu,
        // so the next pass checks pages shown again after use.
        const bool viaButton = std::string(when) == "after Reset";
        show(kCreditPage);
        for (int id : kCreditLists) {
            EXPECT_EQ(host().page(kCreditPage).itemAs<QComboBox>(id)->currentIndex(), 0) << when;
        }
        expectTexts(kCreditPage,
                    {{CredCalcId::RealEstate30Days, u"None"},
                     {CredCalcId::Foreclosure, u"None"},
                     {kGradeBox, u"A+"}},
                    when);
        // Changes two lists and then fills and computes the other pages, so that showing again or
        // Reset has something to clear.
        choose(kCreditPage, CredCalcId::RealEstateOver90Days, 3);
        choose(kCreditPage, CredCalcId::TaxLiens, 1);

        show(kDebtPage);
        expectTexts(kDebtPage, kDebtCleared, when);
        fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
        choose(kDebtPage, kType, 1);
        click(kDebtPage, DebtCalcId::Compute);

        show(kLoanPage);
        expectTexts(kLoanPage, kLoanCleared, when);
        fill(kLoanPage, kLoanExample);
        click(kLoanPage, LoanCalcId::Compute);

        if (viaButton) {
            // The Reset buttons are clicked on pages that are not showing, because the loan page
            // is the one shown here.
            click(kCreditPage, kCreditReset);
            click(kDebtPage, DebtCalcId::Reset);
            click(kLoanPage, LoanCalcId::Reset);
            for (int id : kCreditLists) {
                EXPECT_EQ(host().page(kCreditPage).itemAs<QComboBox>(id)->currentIndex(), 0);
            }
            expectTexts(kCreditPage, {{kGradeBox, u"A+"}}, when);
            expectTexts(kDebtPage, kDebtCleared, when);
            expectTexts(kLoanPage, kLoanCleared, when);
        } else {
            show(Page::Menu);
        }
    }
    // None of these steps may raise a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculatorPagesTest, EveryListChangeShowsTheGradeAtOnce) {
    const struct {
        int list;
        int index;
        const char16_t* grade;
    } cases[] = {
        {CredCalcId::RealEstate30Days, 1, u"A"},  {CredCalcId::RealEstate60Days, 1, u"B-"},
        {CredCalcId::RealEstate90Days, 1, u"D"},  {CredCalcId::RealEstateOver90Days, 1, u"F"},
        {CredCalcId::OtherLoans30Days, 3, u"A-"}, {CredCalcId::OtherLoans60Days, 3, u"A"},
        {CredCalcId::OtherLoans90Days, 3, u"B+"}, {CredCalcId::OtherLoansOver90Days, 3, u"C+"},
        {CredCalcId::Foreclosure, 1, u"F"},       {CredCalcId::Judgements, 2, u"C+"},
        {CredCalcId::Chargeoffs, 1, u"C-"},       {CredCalcId::Bankruptcy, 3, u"C-"},
        {CredCalcId::Collections, 3, u"B+"},      {CredCalcId::TaxLiens, 4, u"A-"},
    };
    show(kCreditPage);
    for (const auto& c : cases) {
        // Each case starts from Reset, so the grade comes from that one list alone.
        click(kCreditPage, kCreditReset);
        choose(kCreditPage, c.list, c.index);
        EXPECT_EQ(text(kCreditPage, kGradeBox), c.grade) << "list " << c.list;
    }
    // The worst group decides; nothing adds up across groups.
    click(kCreditPage, kCreditReset);
    choose(kCreditPage, CredCalcId::RealEstate30Days, 1);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"A");
    // Collections at index 3 alone gives B+, which is worse than the A from the real-estate line,
    // so B+ shows. Setting it back to 0 restores A.
    choose(kCreditPage, CredCalcId::Collections, 3);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"B+");
    choose(kCreditPage, CredCalcId::Collections, 0);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"A");
}

TEST_F(CalculatorPagesTest, ComputeShowsTheResults) {
    // Each row holds payment, rate, balance, type index, expected interest per month and months
    // left.
    const struct {
        const char16_t* payment;
        const char16_t* rate;
        const char16_t* balance;
        int type;
        const char16_t* interest;
        const char16_t* months;
    } debts[] = {
        {u"100", u"18", u"1000", 0, u"$8.329335", u"11"},
        {u"30", u"18", u"1000", 1, u"$7.509103", u"93"},
        {u"2000", u"18", u"1000", 0, u"$15.000001", u"1"},
        {u"50", u"0.18", u"1,000", 0, u"$0.015000", u"1"}, // the comma ends the number
        {u"100", u"18", u"-5", 0, u"$0.000000", u"0"},
    };
    show(kDebtPage);
    // Rows run in order on the same page, each overwriting the three boxes and the type.
    for (const auto& c : debts) {
        fill(kDebtPage, {{kPayment, c.payment}, {kRate, c.rate}, {kBalance, c.balance}});
        choose(kDebtPage, kType, c.type);
        click(kDebtPage, DebtCalcId::Compute);
        expectTexts(kDebtPage, {{kInterest, c.interest}, {kMonths, c.months}}, "after Compute");
    }

    show(kLoanPage);
    fill(kLoanPage, kLoanExample);
    click(kLoanPage, LoanCalcId::Compute);
    expectTexts(kLoanPage, {{kMaxPayment, u"1155"}, {kMaxLoan, u"192644"}}, "after Compute");
    // Monthly costs above the income give negative results, which are shown as they are rather
    // than rejected.
    fill(kLoanPage, {{LoanCalcId::Salary, u"100"},
                     {LoanCalcId::OtherIncome, u"1"},
                     {LoanCalcId::PropertyTaxes, u"500"},
                     {LoanCalcId::HazardInsurance, u"1"},
                     {LoanCalcId::AutoPayment, u"1"},
                     {LoanCalcId::CreditCards, u"1"},
                     {LoanCalcId::LoanTerm, u"30"},
                     {LoanCalcId::InterestRate, u"6"}});
    click(kLoanPage, LoanCalcId::Compute);
    expectTexts(kLoanPage, {{kMaxPayment, u"-473"}, {kMaxLoan, u"-78892"}}, "after Compute");
    // Neither the debt rows nor the loan cases may raise a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculatorPagesTest, FirstZeroBoxIsSelectedWithoutAMessage) {
    // Every text in the boxes reads as zero, including -0, 0x and 0e5; selected is the first zero
    // box in page order and should take the focus.
    const struct {
        Page page;
        std::vector<Box> boxes;
        int selected;
    } cases[] = {
        {kDebtPage, {{kPayment, u"0.0"}, {kRate, u"0"}, {kBalance, u"0"}}, kPayment},
        {kDebtPage, {{kPayment, u"100"}, {kRate, u"-0"}, {kBalance, u"0"}}, kRate},
        {kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"0x"}}, kBalance},
        {kLoanPage, {{LoanCalcId::Salary, u"0.00"}}, LoanCalcId::Salary},
        {kLoanPage,
         {{LoanCalcId::OtherIncome, u"0"}, {LoanCalcId::CreditCards, u"0"}},
         LoanCalcId::OtherIncome},
        {kLoanPage, {{LoanCalcId::InterestRate, u"0e5"}}, LoanCalcId::InterestRate},
    };
    for (const auto& c : cases) {
        show(c.page);
        if (c.page == kDebtPage) {
            // A result from before must not survive a rejected Compute.
            fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
        } else {
            fill(kLoanPage, kLoanExample);
        }
        click(c.page, computeOf(c.page));
        // Only the listed boxes change; the rest keep the valid values filled before.
        fill(c.page, c.boxes);
        click(c.page, computeOf(c.page));
        QLineEdit* box = edit(c.page, c.selected);
        // Focus plus full selection show that the box was handed to the user to correct.
        EXPECT_EQ(QApplication::focusWidget(), box) << "box " << c.selected;
        EXPECT_EQ(box->selectedText(), box->text()) << "box " << c.selected;
        EXPECT_TRUE(messages.empty()) << "box " << c.selected;
        if (c.page == kDebtPage) {
            expectTexts(kDebtPage, {{kInterest, u"undefined"}, {kMonths, u"undefined"}},
                        "rejected");
        } else {
            // A rejected loan Compute leaves 0 in both results, whereas a cleared page leaves them
            // empty.
            expectTexts(kLoanPage, {{kMaxPayment, u"0"}, {kMaxLoan, u"0"}}, "rejected");
        }
    }
}

TEST_F(CalculatorPagesTest, FailuresShowTheirMessageAndClearTheResults) {
    // In the first case a payment of 15 equals the monthly interest on 1000 at 18 percent a year,
    // 1000 * 0.18 / 12 = 15, and the more-than-600-payments message follows.
    const struct {
        Page page;
        std::vector<Box> boxes;
        const char16_t* message;
        const char16_t* caption;
        MessageIcon icon;
        int focused; // -1: the focus stays where it was
    } cases[] = {
        {kDebtPage,
         {{kPayment, u"15"}, {kRate, u"18"}, {kBalance, u"1000"}},
         u"Number of payments exceeds 600.\nPlease increase the minimum payment\npercent and "
         u"recalculate",
         u"Debt calc",
         MessageIcon::Warning,
         -1},
        {kDebtPage,
         {{kPayment, u"100"}, {kRate, u"abc"}, {kBalance, u"0"}},
         u"Please enter a number.",
         u"Tallivant",
         MessageIcon::Warning,
         kRate},
        {kLoanPage,
         {{LoanCalcId::LoanTerm, u"100000"}},
         u"Please enter valid numerical data in all fields!",
         u"LoanCalc",
         MessageIcon::Warning,
         -1},
        {kLoanPage,
         {{LoanCalcId::HazardInsurance, u"$75"}},
         u"Please enter a number.",
         u"Tallivant",
         MessageIcon::Warning,
         LoanCalcId::HazardInsurance},
    };
    for (const auto& c : cases) {
        show(c.page);
        if (c.page == kLoanPage) {
            fill(kLoanPage, kLoanExample);
            click(kLoanPage, LoanCalcId::Compute);
        } else {
            fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
            click(kDebtPage, DebtCalcId::Compute);
        }
        fill(c.page, c.boxes);
        // Emptied right before the failing Compute, so only its own message is counted.
        messages.clear();
        click(c.page, computeOf(c.page));
        // ASSERT ends the case at once, since reading messages[0] needs one message.
        ASSERT_EQ(messages.size(), 1u) << "case with " << c.boxes.front().id;
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, c.caption);
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        // Only the not-a-number cases move the focus; the 600-payments and loan-data messages
        // leave it where it was.
        if (c.focused >= 0) {
            QLineEdit* box = edit(c.page, c.focused);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->text());
        }
        if (c.page == kDebtPage) {
            expectTexts(kDebtPage, {{kInterest, u"undefined"}, {kMonths, u"undefined"}}, "failed");
        } else {
            expectTexts(kLoanPage, {{kMaxPayment, u"0"}, {kMaxLoan, u"0"}}, "failed");
        }
    }
}

// Types 25 digits into every input and checks that each keeps a prefix of 4 to 24 characters that
// fits its width. Results must be read-only and outside the tab chain, yet still take a longer
// text in full.
TEST_F(CalculatorPagesTest, InputsTakeOnlyWhatFitsAndResultsAreReadOnlyWithoutTabStop) {
    struct Input {
        Page page;
        int id;
    };
    std::vector<Input> inputs = {{kDebtPage, kPayment}, {kDebtPage, kRate}, {kDebtPage, kBalance}};
    for (int id : kLoanInputs) {
        inputs.push_back({kLoanPage, id});
    }
    for (const Input& input : inputs) {
        show(input.page);
        QLineEdit* box = edit(input.page, input.id);
        box->setFocus();
        // selectAll makes the typing replace whatever the box held.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1234567890123456789012345"));
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        EXPECT_GE(box->text().size(), 4) << "box " << input.id;
        EXPECT_LT(box->text().size(), 25) << "box " << input.id;
        EXPECT_TRUE(QStringLiteral("1234567890123456789012345").startsWith(box->text()));
        // The kept text must fit the box's width in the box's own font.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    }
    const Input results[] = {{kDebtPage, kInterest},
                             {kDebtPage, kMonths},
                             {kLoanPage, kMaxPayment},
                             {kLoanPage, kMaxLoan}};
    for (const Input& result : results) {
        QLineEdit* box = edit(result.page, result.id);
        EXPECT_TRUE(box->isReadOnly()) << "box " << result.id;
        // Only the tab bit is tested; click focus may remain.
        EXPECT_NE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "box " << result.id;
        // A result longer than the box still shows in full by scrolling.
        host().page(result.page).setItemText(result.id, u"$123456789012.000000");
        EXPECT_EQ(box->text(), QStringLiteral("$123456789012.000000"));
    }
    // The grade box is read-only too; its focus policy is not checked.
    EXPECT_TRUE(edit(kCreditPage, kGradeBox)->isReadOnly());
}

TEST_F(CalculatorPagesTest, HeadingFontsPictureAndAccessibleNames) {
    // 15 points for the grade box, 14 for the description lines, at 96 pixels per inch.
    EXPECT_EQ(host().page(kCreditPage).item(kGradeBox)->font().pixelSize(), 20);
    // 14 points at 96 per inch are 14 * 96 / 72 = 18.67 pixels, rounded to 19; 15 points give
    // exactly 20.
    EXPECT_EQ(host().page(kDebtPage).item(DebtCalcId::Heading)->font().pixelSize(), 19);
    EXPECT_EQ(host().page(kLoanPage).item(LoanCalcId::Heading)->font().pixelSize(), 19);
    EXPECT_EQ(text(kDebtPage, DebtCalcId::Heading),
              u"This calculator estimates the time to pay off a given debt and the avg monthly "
              u"interest paid until debt is paid off");
    EXPECT_EQ(text(kLoanPage, LoanCalcId::Heading),
              u"Use this calculator to determine the max monthly payment and the max loan amount "
              u"for which you may qualify");
    // Compared exactly, including the double spaces after Tallivant and between sentences.
    EXPECT_EQ(text(kCreditPage, CredCalcId::Disclaimer),
              u"* Tallivant  provides an approximate rating.  Lenders may give higher or lower "
              u"grades depending on internal underwriting requirements.  Keep in mind that there "
              u"are other elements that can affect credit ratings based on the interpretations of "
              u"the lenders.");

    // findChild takes the first SvgPicture anywhere below the credit page.
    auto* scale = host().page(kCreditPage).findChild<SvgPicture*>();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->size(), QSize(260, 39));
    EXPECT_FALSE(scale->accessibleName().isEmpty());

    // Accessible names as a screen reader hears them, in the template's own spellings such as
    // Remained Prin Bal.
    const struct {
        Page page;
        int id;
        const char* name;
    } names[] = {
        {kCreditPage, CredCalcId::RealEstate30Days, "30 Days Late"},
        {kCreditPage, CredCalcId::OtherLoans30Days, "30 Days Late"},
        {kCreditPage, CredCalcId::OtherLoansOver90Days, "90+ Days Late"},
        {kCreditPage, CredCalcId::Chargeoffs, "Creditor Chargeoffs"},
        {kCreditPage, CredCalcId::Collections, "Collections"},
        {kCreditPage, kGradeBox, "Credit Grade"},
        {kDebtPage, kPayment, "Monthly Payment"},
        {kDebtPage, kRate, "Interest Percentage"},
        {kDebtPage, kBalance, "Remained Prin Bal"},
        {kDebtPage, kType, "Type of Payment"},
        {kDebtPage, kInterest, "Interest Paid per Month"},
        {kDebtPage, kMonths, "Months Left"},
        {kLoanPage, LoanCalcId::Salary, "Salary / Wages"},
        {kLoanPage, LoanCalcId::CreditCards, "Credit Cards and Other Payments"},
        {kLoanPage, LoanCalcId::InterestRate, "Interest Rate (%)"},
        {kLoanPage, kMaxPayment, "Max. Payment"},
        {kLoanPage, kMaxLoan, "Max. Loan Amount"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(host().page(n.page).item(n.id)->accessibleName(), QString::fromUtf8(n.name))
            << "page " << n.page << " control " << n.id;
    }
    // The description tells this list apart from the real-estate 30 Days Late list, which has the
    // same name.
    EXPECT_EQ(host().page(kCreditPage).item(CredCalcId::OtherLoans30Days)->accessibleDescription(),
              QStringLiteral("Other Loans"));
}

TEST_F(CalculatorPagesTest, EveryLabelShowsItsWholeText) {
    for (Page page : {kCreditPage, kDebtPage, kLoanPage}) {
        for (StaticText* label : host().page(page).findChildren<StaticText*>()) {
            // contentsRect leaves out the label's frame and margins, so it is the room the text
            // really has.
            const QRect room = label->contentsRect();
            const QFontMetrics metrics = label->fontMetrics();
            // A wrapping label must have the height its width needs; any other label must fit its
            // text's width in one line.
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << "page " << page << ": " << label->text().toStdString();
            } else {
                EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
                    << "page " << page << ": " << label->text().toStdString();
            }
        }
    }
}

TEST_F(CalculatorPagesTest, ListsAreOfOneHeightAndDropDownWithEveryItem) {
    std::vector<QComboBox*> lists;
    // The fourteen credit lists plus the debt page's type list, compared against the first one's
    // height.
    for (int id : kCreditLists) {
        lists.push_back(host().page(kCreditPage).itemAs<QComboBox>(id));
    }
    lists.push_back(host().page(kDebtPage).itemAs<QComboBox>(kType));
    for (QComboBox* list : lists) {
        // However small the template's drop-down height, the closed box is as
        // high as its text needs and the opened list needs no scrolling.
        EXPECT_EQ(list->height(), lists.front()->height()) << list->accessibleName().toStdString();
        EXPECT_GE(list->height(), list->sizeHint().height());
        EXPECT_GE(list->maxVisibleItems(), list->count());
    }
}

} // namespace tallivant::ui
