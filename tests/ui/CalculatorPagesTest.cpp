#include "HostFixture.h"

#include "platform/StaticText.h"
#include "platform/SvgPicture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {
constexpr int kCreditPage = 1;
constexpr int kDebtPage = 2;
constexpr int kLoanPage = 3;

// Page 1.
constexpr int kGradeBox = 1023;
constexpr int kCreditReset = 1001;
constexpr int kCreditLists[] = {1007, 1011, 1012, 1013, 1008, 1014, 1015,
                                1016, 1017, 1018, 1019, 1020, 1021, 1022};
// Page 2.
constexpr int kPayment = 1027, kRate = 1028, kBalance = 1029, kType = 1011;
constexpr int kInterest = 1030, kMonths = 1031;
// Pages 2 and 3.
constexpr int kCompute = 1001, kReset = 1003, kHeading = 1041;
// Page 3: inputs 1031..1038, results 1039 and 1040.
constexpr int kLoanInputs[] = {1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038};
constexpr int kMaxPayment = 1039, kMaxLoan = 1040;

struct Box {
    int id;
    const char16_t* text;
};

class CalculatorPagesTest : public HostFixture {
protected:
    ChildPage& show(int page) {
        host().SwitchPage(page);
        QApplication::processEvents();
        return host().page(page);
    }
    void fill(int page, const std::vector<Box>& boxes) {
        for (const Box& box : boxes) {
            host().page(page).setItemText(box.id, box.text);
        }
    }
    void click(int page, int id) {
        host().page(page).itemAs<QPushButton>(id)->click();
        QApplication::processEvents();
    }
    // Chooses an item as the user does, so the page hears of it.
    void choose(int page, int id, int index) {
        auto* combo = host().page(page).itemAs<QComboBox>(id);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    std::u16string text(int page, int id) { return host().page(page).itemText(id); }
    void expectTexts(int page, const std::vector<Box>& boxes, const char* when) {
        for (const Box& box : boxes) {
            EXPECT_EQ(text(page, box.id), box.text)
                << "page " << page << " box " << box.id << " " << when;
        }
    }
    QLineEdit* edit(int page, int id) { return host().page(page).itemAs<QLineEdit>(id); }
};

const std::vector<Box> kDebtCleared = {{kPayment, u"0"},          {kRate, u"0"},
                                       {kBalance, u"0"},          {kType, u"Fixed"},
                                       {kInterest, u"undefined"}, {kMonths, u"undefined"}};
const std::vector<Box> kLoanCleared = {
    {1031, u"0"}, {1032, u"0"}, {1033, u"0"}, {1034, u"0"},       {1035, u"0"},
    {1036, u"0"}, {1037, u"0"}, {1038, u"0"}, {kMaxPayment, u""}, {kMaxLoan, u""}};
const std::vector<Box> kLoanExample = {{1031, u"5000"}, {1032, u"500"}, {1033, u"250"},
                                       {1034, u"75"},   {1035, u"300"}, {1036, u"200"},
                                       {1037, u"30"},   {1038, u"6"}};
} // namespace

TEST_F(CalculatorPagesTest, CalculatorsOpenClearedAndShowingOrResetClearsThem) {
    // First showing, then after use and a trip to the menu, then after the Reset button.
    for (const char* when : {"on first showing", "on showing again", "after Reset"}) {
        const bool viaButton = std::string(when) == "after Reset";
        show(kCreditPage);
        for (int id : kCreditLists) {
            EXPECT_EQ(host().page(kCreditPage).itemAs<QComboBox>(id)->currentIndex(), 0) << when;
        }
        expectTexts(kCreditPage, {{1007, u"None"}, {1017, u"None"}, {kGradeBox, u"A+"}}, when);
        choose(kCreditPage, 1013, 3);
        choose(kCreditPage, 1022, 1);

        show(kDebtPage);
        expectTexts(kDebtPage, kDebtCleared, when);
        fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
        choose(kDebtPage, kType, 1);
        click(kDebtPage, kCompute);

        show(kLoanPage);
        expectTexts(kLoanPage, kLoanCleared, when);
        fill(kLoanPage, kLoanExample);
        click(kLoanPage, kCompute);

        if (viaButton) {
            click(kCreditPage, kCreditReset);
            click(kDebtPage, kReset);
            click(kLoanPage, kReset);
            for (int id : kCreditLists) {
                EXPECT_EQ(host().page(kCreditPage).itemAs<QComboBox>(id)->currentIndex(), 0);
            }
            expectTexts(kCreditPage, {{kGradeBox, u"A+"}}, when);
            expectTexts(kDebtPage, kDebtCleared, when);
            expectTexts(kLoanPage, kLoanCleared, when);
        } else {
            show(0);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculatorPagesTest, EveryListChangeShowsTheGradeAtOnce) {
    const struct {
        int list;
        int index;
        const char16_t* grade;
    } cases[] = {
        {1007, 1, u"A"},  {1011, 1, u"B-"}, {1012, 1, u"D"},  {1013, 1, u"F"},  {1008, 3, u"A-"},
        {1014, 3, u"A"},  {1015, 3, u"B+"}, {1016, 3, u"C+"}, {1017, 1, u"F"},  {1018, 2, u"C+"},
        {1019, 1, u"C-"}, {1020, 3, u"C-"}, {1021, 3, u"B+"}, {1022, 4, u"A-"},
    };
    show(kCreditPage);
    for (const auto& c : cases) {
        click(kCreditPage, kCreditReset);
        choose(kCreditPage, c.list, c.index);
        EXPECT_EQ(text(kCreditPage, kGradeBox), c.grade) << "list " << c.list;
    }
    // The worst group decides; nothing adds up across groups.
    click(kCreditPage, kCreditReset);
    choose(kCreditPage, 1007, 1);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"A");
    choose(kCreditPage, 1021, 3);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"B+");
    choose(kCreditPage, 1021, 0);
    EXPECT_EQ(text(kCreditPage, kGradeBox), u"A");
}

TEST_F(CalculatorPagesTest, ComputeShowsTheResults) {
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
    for (const auto& c : debts) {
        fill(kDebtPage, {{kPayment, c.payment}, {kRate, c.rate}, {kBalance, c.balance}});
        choose(kDebtPage, kType, c.type);
        click(kDebtPage, kCompute);
        expectTexts(kDebtPage, {{kInterest, c.interest}, {kMonths, c.months}}, "after Compute");
    }

    show(kLoanPage);
    fill(kLoanPage, kLoanExample);
    click(kLoanPage, kCompute);
    expectTexts(kLoanPage, {{kMaxPayment, u"1155"}, {kMaxLoan, u"192644"}}, "after Compute");
    fill(kLoanPage, {{1031, u"100"},
                     {1032, u"1"},
                     {1033, u"500"},
                     {1034, u"1"},
                     {1035, u"1"},
                     {1036, u"1"},
                     {1037, u"30"},
                     {1038, u"6"}});
    click(kLoanPage, kCompute);
    expectTexts(kLoanPage, {{kMaxPayment, u"-473"}, {kMaxLoan, u"-78892"}}, "after Compute");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculatorPagesTest, FirstZeroBoxIsSelectedWithoutAMessage) {
    const struct {
        int page;
        std::vector<Box> boxes;
        int selected;
    } cases[] = {
        {kDebtPage, {{kPayment, u"0.0"}, {kRate, u"0"}, {kBalance, u"0"}}, kPayment},
        {kDebtPage, {{kPayment, u"100"}, {kRate, u"-0"}, {kBalance, u"0"}}, kRate},
        {kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"0x"}}, kBalance},
        {kLoanPage, {{1031, u"0.00"}}, 1031},
        {kLoanPage, {{1032, u"0"}, {1036, u"0"}}, 1032},
        {kLoanPage, {{1038, u"0e5"}}, 1038},
    };
    for (const auto& c : cases) {
        show(c.page);
        if (c.page == kDebtPage) {
            // A result from before must not survive a rejected Compute.
            fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
        } else {
            fill(kLoanPage, kLoanExample);
        }
        click(c.page, kCompute);
        fill(c.page, c.boxes);
        click(c.page, kCompute);
        QLineEdit* box = edit(c.page, c.selected);
        EXPECT_EQ(QApplication::focusWidget(), box) << "box " << c.selected;
        EXPECT_EQ(box->selectedText(), box->text()) << "box " << c.selected;
        EXPECT_TRUE(messages.empty()) << "box " << c.selected;
        if (c.page == kDebtPage) {
            expectTexts(kDebtPage, {{kInterest, u"undefined"}, {kMonths, u"undefined"}},
                        "rejected");
        } else {
            expectTexts(kLoanPage, {{kMaxPayment, u"0"}, {kMaxLoan, u"0"}}, "rejected");
        }
    }
}

TEST_F(CalculatorPagesTest, FailuresShowTheirMessageAndClearTheResults) {
    const struct {
        int page;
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
         {{1037, u"100000"}},
         u"Please enter valid numerical data in all fields!",
         u"LoanCalc",
         MessageIcon::Warning,
         -1},
        {kLoanPage,
         {{1034, u"$75"}},
         u"Please enter a number.",
         u"Tallivant",
         MessageIcon::Warning,
         1034},
    };
    for (const auto& c : cases) {
        show(c.page);
        if (c.page == kLoanPage) {
            fill(kLoanPage, kLoanExample);
            click(kLoanPage, kCompute);
        } else {
            fill(kDebtPage, {{kPayment, u"100"}, {kRate, u"18"}, {kBalance, u"1000"}});
            click(kDebtPage, kCompute);
        }
        fill(c.page, c.boxes);
        messages.clear();
        click(c.page, kCompute);
        ASSERT_EQ(messages.size(), 1u) << "case with " << c.boxes.front().id;
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, c.caption);
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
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

TEST_F(CalculatorPagesTest, InputsTakeOnlyWhatFitsAndResultsAreReadOnlyWithoutTabStop) {
    struct Input {
        int page;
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
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1234567890123456789012345"));
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        EXPECT_GE(box->text().size(), 4) << "box " << input.id;
        EXPECT_LT(box->text().size(), 25) << "box " << input.id;
        EXPECT_TRUE(QStringLiteral("1234567890123456789012345").startsWith(box->text()));
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    }
    const Input results[] = {{kDebtPage, kInterest},
                             {kDebtPage, kMonths},
                             {kLoanPage, kMaxPayment},
                             {kLoanPage, kMaxLoan}};
    for (const Input& result : results) {
        QLineEdit* box = edit(result.page, result.id);
        EXPECT_TRUE(box->isReadOnly()) << "box " << result.id;
        EXPECT_NE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "box " << result.id;
        // A result longer than the box still shows in full by scrolling.
        host().page(result.page).setItemText(result.id, u"$123456789012.000000");
        EXPECT_EQ(box->text(), QStringLiteral("$123456789012.000000"));
    }
    EXPECT_TRUE(edit(kCreditPage, kGradeBox)->isReadOnly());
}

TEST_F(CalculatorPagesTest, HeadingFontsPictureAndAccessibleNames) {
    // 15 points for the grade box, 14 for the description lines, at 96 pixels per inch.
    EXPECT_EQ(host().page(kCreditPage).item(kGradeBox)->font().pixelSize(), 20);
    EXPECT_EQ(host().page(kDebtPage).item(kHeading)->font().pixelSize(), 19);
    EXPECT_EQ(host().page(kLoanPage).item(kHeading)->font().pixelSize(), 19);
    EXPECT_EQ(text(kDebtPage, kHeading),
              u"This calculator estimates the time to pay off a given debt and the avg monthly "
              u"interest paid until debt is paid off");
    EXPECT_EQ(text(kLoanPage, kHeading),
              u"Use this calculator to determine the max monthly payment and the max loan amount "
              u"for which you may qualify");
    EXPECT_EQ(text(kCreditPage, 1042),
              u"* Tallivant  provides an approximate rating.  Lenders may give higher or lower "
              u"grades depending on internal underwriting requirements.  Keep in mind that there "
              u"are other elements that can affect credit ratings based on the interpretations of "
              u"the lenders.");

    auto* scale = host().page(kCreditPage).findChild<SvgPicture*>();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->size(), QSize(260, 39));
    EXPECT_FALSE(scale->accessibleName().isEmpty());

    const struct {
        int page;
        int id;
        const char* name;
    } names[] = {
        {kCreditPage, 1007, "30 Days Late"},
        {kCreditPage, 1008, "30 Days Late"},
        {kCreditPage, 1016, "90+ Days Late"},
        {kCreditPage, 1019, "Creditor Chargeoffs"},
        {kCreditPage, 1021, "Collections"},
        {kCreditPage, kGradeBox, "Credit Grade"},
        {kDebtPage, kPayment, "Monthly Payment"},
        {kDebtPage, kRate, "Interest Percentage"},
        {kDebtPage, kBalance, "Remained Prin Bal"},
        {kDebtPage, kType, "Type of Payment"},
        {kDebtPage, kInterest, "Interest Paid per Month"},
        {kDebtPage, kMonths, "Months Left"},
        {kLoanPage, 1031, "Salary / Wages"},
        {kLoanPage, 1036, "Credit Cards and Other Payments"},
        {kLoanPage, 1038, "Interest Rate (%)"},
        {kLoanPage, kMaxPayment, "Max. Payment"},
        {kLoanPage, kMaxLoan, "Max. Loan Amount"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(host().page(n.page).item(n.id)->accessibleName(), QString::fromUtf8(n.name))
            << "page " << n.page << " control " << n.id;
    }
    EXPECT_EQ(host().page(kCreditPage).item(1008)->accessibleDescription(),
              QStringLiteral("Other Loans"));
}

TEST_F(CalculatorPagesTest, EveryLabelShowsItsWholeText) {
    for (int page : {kCreditPage, kDebtPage, kLoanPage}) {
        for (StaticText* label : host().page(page).findChildren<StaticText*>()) {
            const QRect room = label->contentsRect();
            const QFontMetrics metrics = label->fontMetrics();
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
