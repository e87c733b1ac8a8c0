/*
 * Checks that each calculator's print-out is one page whose lines take the right control's text,
 * in a fixed order, font and position. The tests give each printout function a ControlText
 * callback backed by a map, then compare the resulting PrintLayout line by line. The y value grows
 * more negative down the page; headings sit at x 100 and items at x 150.
 */
#include "calculators/logic/CalculatorPrintouts.h"
#include "calculators/CredCalcTemplate.h"
#include "calculators/DebtCalcTemplate.h"
#include "calculators/LoanCalcTemplate.h"
#include "common/logic/PrintFonts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tallivant::calculators {

using namespace test_support;

namespace {
// One expected print line: its font, position and text.
struct Row {
    PrintFont font;
    int x;
    int y;
    std::u16string text;
};

// The page's controls as a test sets them; a control nobody set shows "?".
ControlText controls(std::map<int, std::u16string> texts) {
    // The callback owns its map; an id with no entry gives "?", so a line that reads an unset
    // control shows it in its text.
    return [texts = std::move(texts)](int id) {
        const auto found = texts.find(id);
        return found == texts.end() ? std::u16string(u"?") : found->second;
    };
}

// Besides the rows, requires the given document name, the standard body and title fonts, exactly
// one page, no rules, and no fit width on any line.
void expectOnePage(const PrintLayout& layout, const char16_t* documentName,
                   const std::vector<Row>& rows) {
    EXPECT_EQ(layout.documentName, documentName);
    EXPECT_EQ(layout.bodyFont, BodyPrintFont());
    ASSERT_TRUE(layout.titleFont.has_value());
    EXPECT_EQ(*layout.titleFont, TitlePrintFont());
    // A layout that runs onto a second page fails here, before any line is checked.
    ASSERT_EQ(layout.pages.size(), 1u);
    const PrintPage& page = layout.pages.front();
    EXPECT_TRUE(page.rules.empty());
    ASSERT_EQ(page.texts.size(), rows.size());
    // Rows are compared by index, so order matters as much as content, and each mismatch is
    // labelled with that index.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrintText& text = page.texts[i];
        EXPECT_EQ(text.font, rows[i].font) << "line " << i;
        EXPECT_EQ(text.x, rows[i].x) << "line " << i;
        EXPECT_EQ(text.y, rows[i].y) << "line " << i;
        EXPECT_EQ(text.text, rows[i].text) << "line " << i;
        EXPECT_FALSE(text.fitWidth.has_value()) << "line " << i;
    }
}

// The fourteen lists in the order the print-out lists them.
constexpr int kCreditLists[] = {
    CredCalcId::RealEstate30Days, CredCalcId::RealEstate60Days,
    CredCalcId::RealEstate90Days, CredCalcId::RealEstateOver90Days,
    CredCalcId::OtherLoans30Days, CredCalcId::OtherLoans60Days,
    CredCalcId::OtherLoans90Days, CredCalcId::OtherLoansOver90Days,
    CredCalcId::Foreclosure,      CredCalcId::Judgements,
    CredCalcId::Chargeoffs,       CredCalcId::Bankruptcy,
    CredCalcId::Collections,      CredCalcId::TaxLiens,
};

// The eight inputs in the order the print-out lists them.
constexpr int kLoanInputs[] = {
    LoanCalcId::Salary,          LoanCalcId::OtherIncome,  LoanCalcId::PropertyTaxes,
    LoanCalcId::HazardInsurance, LoanCalcId::AutoPayment,  LoanCalcId::CreditCards,
    LoanCalcId::LoanTerm,        LoanCalcId::InterestRate,
};

// Short names keep each expected row on one line.
constexpr PrintFont B = PrintFont::Body;
constexpr PrintFont T = PrintFont::Title;
} // namespace

// Eighteen lines, 60 apart, start at -100, so the last is at -100 - 17 × 60 = -1120; that last
// line holds the grade, in the title font.
TEST(CalculatorPrintoutsTest, CreditGradeWithEveryListAtNone) {
    std::map<int, std::u16string> texts;
    for (int id : kCreditLists) {
        texts[id] = u"None";
    }
    texts[CredCalcId::Grade] = u"A+";
    expectOnePage(CredCalcPrintout(controls(texts)), u"CredCalc",
                  {
                      {B, 100, -100, u"Real Estate Loans"},
                      {B, 150, -160, u"30 Days Late: None"},
                      {B, 150, -220, u"60 Days Late: None"},
                      {B, 150, -280, u"90 Days Late: None"},
                      {B, 150, -340, u"90+ Days Late: None"},
                      {B, 100, -400, u"Other Loans"},
                      {B, 150, -460, u"30 Days Late: None"},
                      {B, 150, -520, u"60 Days Late: None"},
                      {B, 150, -580, u"90 Days Late: None"},
                      {B, 150, -640, u"90+ Days Late: None"},
                      {B, 100, -700, u"Judgements Collections"},
                      {B, 150, -760, u"Real Estate Foreclosure: None"},
                      {B, 150, -820, u"Creditor Judgements: None"},
                      {B, 150, -880, u"Creditor Chargeoffs: None"},
                      {B, 150, -940, u"Personal Bankruptcy: None"},
                      {B, 150, -1000, u"Collections: None"},
                      {B, 150, -1060, u"Tax Liens: None"},
                      {T, 100, -1120, u"Credit Grade: A+"},
                  });
}

TEST(CalculatorPrintoutsTest, CreditGradeLinesTakeTheirOwnListsText) {
    // Each list a different text, so a line reading the wrong list shows.
    const std::map<int, std::u16string> texts = {
        {CredCalcId::RealEstate30Days, u"#07"},
        {CredCalcId::OtherLoans30Days, u"#08"},
        {CredCalcId::RealEstate60Days, u"#11"},
        {CredCalcId::RealEstate90Days, u"#12"},
        {CredCalcId::RealEstateOver90Days, u"#13"},
        {CredCalcId::OtherLoans60Days, u"#14"},
        {CredCalcId::OtherLoans90Days, u"#15"},
        {CredCalcId::OtherLoansOver90Days, u"#16"},
        {CredCalcId::Foreclosure, u"#17"},
        {CredCalcId::Judgements, u"#18"},
        {CredCalcId::Chargeoffs, u"#19"},
        {CredCalcId::Bankruptcy, u"#20"},
        {CredCalcId::Collections, u"#21"},
        {CredCalcId::TaxLiens, u"#22"},
        {CredCalcId::Grade, u"#23"},
    };
    const PrintLayout layout = CredCalcPrintout(controls(texts));
    std::vector<std::u16string> endings;
    for (const PrintText& text : layout.pages.at(0).texts) {
        // Only what follows '#' is kept, so headings give an empty ending and each item gives the
        // marker of the control it read.
        const std::size_t hash = text.text.find(u'#');
        endings.push_back(hash == std::u16string::npos ? u"" : text.text.substr(hash));
    }
    // The markers are not numbered in print order: the seventh line ends in #08 because the first
    // Other Loans line reads OtherLoans30Days.
    EXPECT_EQ(endings, (std::vector<std::u16string>{
                           u"", u"#07", u"#11", u"#12", u"#13", u"", u"#08", u"#14", u"#15", u"#16",
                           u"", u"#17", u"#18", u"#19", u"#20", u"#21", u"#22", u"#23"}));
}

// Values as the page holds them after Reset; the two results are in the title font and come 80
// below the last input, at -360 rather than -340.
TEST(CalculatorPrintoutsTest, DebtRightAfterReset) {
    expectOnePage(DebtCalcPrintout(controls({{DebtCalcId::MonthlyPayment, u"0"},
                                             {DebtCalcId::InterestPercentage, u"0"},
                                             {DebtCalcId::Balance, u"0"},
                                             {DebtCalcId::TypeOfPayment, u"Fixed"},
                                             {DebtCalcId::InterestPerMonth, u"undefined"},
                                             {DebtCalcId::MonthsLeft, u"undefined"}})),
                  u"DebtCalc",
                  {
                      {B, 100, -100, u"Monthly Payment: 0"},
                      {B, 100, -160, u"Interest Percentage: 0"},
                      {B, 100, -220, u"Remained Prin Bal: 0"},
                      {B, 100, -280, u"Type of Payment: Fixed"},
                      {T, 100, -360, u"Interest Paid per Month: undefined"},
                      {T, 100, -420, u"Months Left: undefined"},
                  });
}

// Fifteen lines run from -100 to -100 - 14 × 60 = -940, and the last three are in the title font.
TEST(CalculatorPrintoutsTest, LoanRightAfterReset) {
    std::map<int, std::u16string> texts;
    for (int id : kLoanInputs) {
        texts[id] = u"0";
    }
    // Empty results still print their label, ending in ": " with nothing after it.
    texts[LoanCalcId::MaxPayment] = u"";
    texts[LoanCalcId::MaxLoanAmount] = u"";
    expectOnePage(LoanCalcPrintout(controls(texts)), u"LoanCalc",
                  {
                      {B, 100, -100, u"Monthly Income"},
                      {B, 150, -160, u"Salary / Wages: 0"},
                      {B, 150, -220, u"Other Income: 0"},
                      {B, 100, -280, u"Monthly Housing Expenses"},
                      {B, 150, -340, u"Property Taxes: 0"},
                      {B, 150, -400, u"Hazard Insurance: 0"},
                      {B, 100, -460, u"Other Monthly Expenses"},
                      {B, 150, -520, u"Auto Payment: 0"},
                      {B, 150, -580, u"Credit Cards and Other Payments: 0"},
                      {B, 100, -640, u"LoanTerm and Interest Rate"},
                      {B, 150, -700, u"Loan Term (Yrs): 0"},
                      {B, 150, -760, u"Interest rate (%): 0"},
                      {T, 100, -820, u"Result"},
                      {T, 150, -880, u"Max. Payment: "},
                      {T, 150, -940, u"Max. Loan Amount: "},
                  });
}

TEST(CalculatorPrintoutsTest, LoanLinesTakeTheirOwnBoxesText) {
    std::map<int, std::u16string> texts;
    // Inputs read x1 to x8 in kLoanInputs order, the digit rising with each one; the results get
    // x9 and x0, so the source of every line can be told apart.
    char16_t digit = u'1';
    for (int id : kLoanInputs) {
        texts[id] = std::u16string(u"x") + digit++;
    }
    texts[LoanCalcId::MaxPayment] = u"x9";
    texts[LoanCalcId::MaxLoanAmount] = u"x0";
    const PrintLayout layout = LoanCalcPrintout(controls(texts));
    std::vector<std::u16string> printed;
    for (const PrintText& text : layout.pages.at(0).texts) {
        printed.push_back(text.text);
    }
    // Texts are compared exactly, which fixes the print-out's own wording, such as "LoanTerm"
    // without a space and "Interest rate" in lower case.
    EXPECT_EQ(printed, (std::vector<std::u16string>{
                           u"Monthly Income", u"Salary / Wages: x1", u"Other Income: x2",
                           u"Monthly Housing Expenses", u"Property Taxes: x3",
                           u"Hazard Insurance: x4", u"Other Monthly Expenses", u"Auto Payment: x5",
                           u"Credit Cards and Other Payments: x6", u"LoanTerm and Interest Rate",
                           u"Loan Term (Yrs): x7", u"Interest rate (%): x8", u"Result",
                           u"Max. Payment: x9", u"Max. Loan Amount: x0"}));
}

} // namespace tallivant::calculators
