/*
 * Checks the texts and tables PlanReport makes from ComputePlan's results: durations, chart points
 * and span, the per-creditor table in its window, CSV and printed forms, the side-by-side
 * comparison, the notes on extra payments and promos, and the message for a refused cell. Most
 * tests share kDebts and kBudget, a two-debt plan whose avalanche ends in month 3. ComputePlan
 * runs every strategy into one PlanResults, and each report function reads either one PlanOutcome
 * or the whole results.
 */
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanCalendar.h"
#include "tests/support/PrintedBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

// Widens the ASCII digits of value so they can be compared with the table's cells.
std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// A: $100 at 24 %; B: $50 at 12 %; $10 minimums and a $60 budget from
// November 2026. The avalanche pays both off in month 3 (January 2027) with
// $4.32 of interest.
const std::vector<PlanDebt> kDebts = {{u"A", u"a-1", 10000, 2400, 1000},
                                      {u"", u"b-2", 5000, 1200, 1000}};
// 6000 cents a month, starting in November 2026, the first month of every plan built from it.
const PlanBudget kBudget(6000, CalendarMonth(2026, 11));

TEST(PlanReportTest, DurationsReadAsYearsAndMonths) {
    // Twelve months become a year, a single unit takes the singular, and zero keeps the plural.
    const std::pair<int, std::u16string> cases[] = {
        {0, u"0 months"},         {1, u"1 month"},          {11, u"11 months"},   {12, u"1 year"},
        {14, u"1 year 2 months"}, {25, u"2 years 1 month"}, {1200, u"100 years"},
    };
    for (const auto& [months, text] : cases) {
        EXPECT_EQ(PlanDurationText(months), text) << months;
    }
}

// The chart's points name their calendar month: the start is before the
// first month's payment, and the avalanche has nothing left after month 3.
TEST(PlanReportTest, AChartPointTellsItsLineMonthAndTotalOwed) {
    // Point 0 is the starting balance, before any payment, so its text says "before" the first
    // month.
    const PlanOutcome avalanche = ComputePlan(kDebts, kBudget).avalanche;
    EXPECT_EQ(PlanChartPointText(u"Avalanche", avalanche, 0),
              u"Avalanche\nAt the start (before Nov 2026)\nTotal owed: $150.00");
    EXPECT_EQ(PlanChartPointText(u"Avalanche", avalanche, 3),
              u"Avalanche\nMonth 3 (Jan 2027)\nTotal owed: $0.00");
}

TEST(PlanReportTest, TheTableGivesEachCreditorsPlaceAndMonthThenTheTotals) {
    const PlanResults results = ComputePlan(kDebts, kBudget);
    ASSERT_TRUE(results.minimumsOnly.finished);
    // The savings are measured against the avalanche's 3 months and 432 cents, so the test leaves
    // the minimums-only figures to the code.
    const int monthsSaved = results.minimumsOnly.months - 3;
    const std::int64_t interestSaved = results.minimumsOnly.interestCents - 432;
    // B ends in month 2 under every strategy; A in month 3, with the snowball too.
    ASSERT_EQ(results.snowball.paidOffMonth, (std::vector<int>{3, 2}));
    ASSERT_EQ(results.yourOrder.paidOffMonth, (std::vector<int>{3, 3}));
    // Two creditor rows, then six summary rows. After name and account, each strategy has an order
    // column and a month column: avalanche 2 and 3, snowball 4 and 5, your order 6 and 7.
    const auto rows = PlanTableRows(kDebts, results);
    ASSERT_EQ(rows.size(), 2u + 6u);
    EXPECT_EQ(rows[0],
              (std::vector<std::u16string>{u"A", u"a-1", u"1", u"Month 3 (Jan 2027)", u"2",
                                           u"Month 3 (Jan 2027)", u"1", u"Month 3 (Jan 2027)"}));
    EXPECT_EQ(rows[1],
              (std::vector<std::u16string>{u"", u"b-2", u"2", u"Month 3 (Jan 2027)", u"1",
                                           u"Month 2 (Dec 2026)", u"2", u"Month 3 (Jan 2027)"}));
    // Summary figures sit in each strategy's month column, with its order column left blank.
    EXPECT_EQ(rows[2], (std::vector<std::u16string>{u"Monthly budget", u"", u"", u"$60.00", u"",
                                                    u"$60.00", u"", u"$60.00"}));
    // The summary rows after the budget: first month, last debt paid, total interest, months saved
    // and interest saved.
    EXPECT_EQ(rows[3][3], u"Nov 2026");
    EXPECT_EQ(rows[4][3], u"Month 3 (Jan 2027)");
    EXPECT_EQ(rows[5][3], u"$4.32");
    EXPECT_EQ(rows[6][3], Number(monthsSaved));
    EXPECT_EQ(rows[7][3], CentsText(interestSaved));

    // A spreadsheet gets the same table with plain amounts.
    const std::string csv = PlanCsv(kDebts, results);
    // The file starts with the UTF-8 byte order mark.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // Lines end in CRLF, and a money cell is written as 60.00 rather than $60.00.
    EXPECT_NE(csv.find("Creditor Name,Account Number,Avalanche Order,Avalanche Month,Snowball "
                       "Order,Snowball Month,Your Order,Your Order Month\r\nA,a-1,1,Month 3 "
                       "(Jan 2027),2,Month 3 (Jan 2027),1,Month 3 (Jan 2027)\r\n"),
              std::string::npos);
    EXPECT_NE(csv.find("Monthly budget,,,60.00,,60.00,,60.00\r\n"), std::string::npos);
    EXPECT_NE(csv.find("Total interest,,,4.32,,"), std::string::npos);

    // On paper a strategy's place and month share a column.
    const auto printed = PlanPrintRows(kDebts, results);
    ASSERT_EQ(printed.size(), rows.size());
    // Each strategy's order and month share one cell, giving five columns per row.
    EXPECT_EQ(printed[1], (std::vector<std::u16string>{u"", u"b-2", u"Order 2, month 3 (Jan 2027)",
                                                       u"Order 1, month 2 (Dec 2026)",
                                                       u"Order 2, month 3 (Jan 2027)"}));
    // A summary row keeps just the figure; the snowball and your-order cells are the same as in
    // the window table.
    EXPECT_EQ(printed[5], (std::vector<std::u16string>{u"Total interest", u"", u"$4.32", rows[5][5],
                                                       rows[5][7]}));

    // The window's list: in the strategy's order, a nameless debt by its row.
    EXPECT_EQ(PlanOrderRows(kDebts, results.snowball)[0],
              (std::vector<std::u16string>{u"1", u"the creditor in row 2", u"Month 2 (Dec 2026)"}));
    EXPECT_EQ(PlanFinishText(results.avalanche),
              u"Last debt paid in month 3 (3 months): January 2027.");
    EXPECT_EQ(PlanInterestText(results.avalanche), u"Total interest: $4.32.");
    EXPECT_EQ(PlanSavedText(results.avalanche, results.minimumsOnly),
              u"Paying only the minimums would take " + PlanDurationText(monthsSaved) +
                  u" longer and cost " + CentsText(interestSaved) + u" more.");

    // The strategies side by side, with the months' dates.
    const auto compared = PlanComparisonRows(results);
    // One row per strategy in the order avalanche, snowball, your order, minimums only. The
    // columns are name, months, date of the last payment and interest.
    ASSERT_EQ(compared.size(), 4u);
    EXPECT_EQ(compared[0],
              (std::vector<std::u16string>{u"Avalanche", u"3", u"Jan 2027", u"$4.32"}));
    EXPECT_EQ(compared[1][0], u"Snowball");
    EXPECT_EQ(compared[2][0], u"Your order");
    EXPECT_EQ(compared[3], (std::vector<std::u16string>{
                               u"Minimums only", Number(results.minimumsOnly.months),
                               PlanMonthDate(results.minimumsOnly, results.minimumsOnly.months),
                               CentsText(results.minimumsOnly.interestCents)}));
}

TEST(PlanReportTest, TheCsvWritesTypedTextThatLooksLikeAFormulaAsText) {
    // Cells typed to begin with =, @, - or + are written with a leading apostrophe so a
    // spreadsheet reads them as text.
    const std::vector<PlanDebt> debts = {{u"=1+1", u"-7", 10000, 2400, 1000},
                                         {u"@SUM(1)", u"+1", 5000, 1200, 1000}};
    const std::string csv = PlanCsv(debts, ComputePlan(debts, kBudget));
    EXPECT_NE(csv.find("\r\n'=1+1,'-7,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n'@SUM(1),'+1,"), std::string::npos);
    // The other cells are numbers or the program's own words.
    EXPECT_EQ(csv.find(",'"), csv.find(",'-7,"));
    EXPECT_EQ(csv.rfind(",'"), csv.find(",'+1,"));
}

TEST(PlanReportTest, APlanThatNeverEndsSaysSoInsteadOfFigures) {
    // The minimum only pays the interest, and the budget has nothing more.
    const std::vector<PlanDebt> debts = {{u"A", u"", 100000, 1200, 1000}, {u"B", u"", 0, 0, 0}};
    const PlanResults results = ComputePlan(debts, PlanBudget(1000, CalendarMonth(2027, 1)));
    EXPECT_EQ(PlanFinishText(results.avalanche), kPlanNeverPaidOff);
    EXPECT_EQ(PlanSavedText(results.avalanche, results.minimumsOnly),
              u"Paying only the minimums never pays the debts off.");
    const auto rows = PlanTableRows(debts, results);
    EXPECT_EQ(rows[0][3], u"Never");
    EXPECT_EQ(rows[1][3], u"Nothing owed");
    EXPECT_EQ(rows[4][3], u"Never");
    // With no plan ending there are no months saved to show, so the cell is blank.
    EXPECT_EQ(rows[6][3], u"");
    // Printed cells use lower-case words. B owes nothing and comes second in the avalanche, while
    // A never ends and comes second in the snowball.
    EXPECT_EQ(PlanPrintRows(debts, results)[1][2], u"Order 2, none owed");
    EXPECT_EQ(PlanPrintRows(debts, results)[0][3], u"Order 2, never");
    for (const auto& row : PlanComparisonRows(results)) {
        EXPECT_EQ(row[1], u"Never");
        EXPECT_EQ(row[2], u"Never");
    }
}

// The chart's month axis ends where the slowest plan that ends does; a plan
// that never ends is cut there, and the title says so.
TEST(PlanReportTest, TheChartIsCutWhereTheSlowestPlanThatEndsEnds) {
    // Minimums only pays the interest alone; the budget pays it off in a year.
    const std::vector<PlanDebt> interestOnly = {{u"A", u"", 100000, 1200, 1000}};
    // A 10000 budget pays A down, but the 1000 minimum alone only meets the interest. With a 1000
    // budget, no strategy ever ends.
    const PlanResults cut = ComputePlan(interestOnly, PlanBudget(10000, CalendarMonth(2027, 1)));
    const PlanResults never = ComputePlan(interestOnly, PlanBudget(1000, CalendarMonth(2027, 1)));
    const PlanResults ends = ComputePlan(kDebts, kBudget);
    ASSERT_TRUE(cut.avalanche.finished);
    ASSERT_FALSE(cut.minimumsOnly.finished);
    const struct {
        const char* what;
        const PlanResults& results;
        int months;
        bool cut;
    } cases[] = {
        {"every plan ends", ends, ends.minimumsOnly.months, false},
        {"minimums only never ends", cut, cut.avalanche.months, true},
        {"no plan ends", never, static_cast<int>(never.minimumsOnly.totalOwed.size()) - 1, false},
    };
    for (const auto& c : cases) {
        const PlanChartSpan span = PlanChartMonths(c.results);
        EXPECT_EQ(span.months, c.months) << c.what;
        EXPECT_EQ(span.cut, c.cut) << c.what;
    }
    const PlanChartSpan span = PlanChartMonths(cut);
    EXPECT_EQ(PlanChartTitle(cut, span),
              u"Total owed over time (Minimums only cut at month " + Number(span.months) + u")");
    EXPECT_EQ(PlanChartTitle(never, PlanChartMonths(never)), u"Total owed over time");
}

// On every paper the plan keeps inside the margins with no two texts over
// each other, says what it is, and holds every label whole and minimums only.
TEST(PlanReportTest, ThePrintedPlanHoldsEverythingOnEveryPaper) {
    std::vector<PlanDebt> debts = kDebts;
    // A name and an account number too long for any column, plus an extra payment in January 2027,
    // so every section of the printout appears.
    debts.push_back({u"A creditor with a name far longer than any column", u"0000-1111-2222-3333",
                     20000, 1800, 1500});
    const int november = CalendarMonth(2026, 11);
    const PlanResults results =
        ComputePlan(debts, PlanBudget(9000, november, {{november + 2, 20000, false}}));
    ASSERT_TRUE(results.hasExtras);
    const std::u16string extras =
        PlanExtrasText(u"Avalanche", results.avalanche, results.avalancheWithoutExtras);
    for (const PrintedPaper& paper : kPrintedPapers) {
        SCOPED_TRACE(paper.name);
        // The layout is built for the paper's width and depth with HalfCellWidth measuring the
        // text, and the print date goes into the heading.
        const PrintLayout layout = PlanPrintout(debts, results, CalendarDate{2026, 10, 31},
                                                paper.width, paper.depth, HalfCellWidth);
        EXPECT_EQ(layout.documentName, u"Debt Plan");
        EXPECT_EQ(PrintedBoxProblems(layout, paper.width, paper.depth, 0, HalfCellWidth),
                  std::vector<std::string>{});
        // The expected texts are searched for whole in the layout's words, so a label split or cut
        // short would not be found.
        const std::u16string words = LayoutWords(layout);
        for (const std::u16string_view shown :
             {u"Debt Plan Monthly budget: $90.00 First month: November 2026 Printed 31 October "
              u"2026",
              u"Your Order", u"Minimums only", u"Months saved against minimums",
              u"Interest saved against minimums",
              u"A creditor with a name far longer than any "
              u"column"}) {
            EXPECT_NE(words.find(shown), std::u16string::npos)
                << std::string(shown.begin(), shown.end());
        }
        // What the window says under the tables of the strategy it schedules.
        EXPECT_NE(words.find(extras), std::u16string::npos);
    }
}

TEST(PlanReportTest, ExtraPaymentsAreComparedWithThePlanWithoutThem) {
    // The hand-worked plan of the debt plan's tests: $150 once in April and
    // $5 a month from May take 3 months off the avalanche.
    const int march = CalendarMonth(2027, 3);
    const std::vector<PlanDebt> debts = {{u"A", u"", 10000, 0, 1000}, {u"B", u"", 30000, 0, 1000}};
    // A 5000 budget on a 40000 debt is 8 months alone. The extras cut that to 5: Jul 2027 is month
    // 5 counted from March, Oct 2027 month 8.
    const PlanResults results = ComputePlan(
        debts, PlanBudget(5000, march, {{march + 1, 15000, false}, {march + 2, 500, true}}));
    ASSERT_TRUE(results.hasExtras);
    EXPECT_EQ(results.avalanche.months, 5);
    EXPECT_EQ(results.avalancheWithoutExtras.months, 8);
    EXPECT_EQ(PlanExtrasText(u"Avalanche", results.avalanche, results.avalancheWithoutExtras),
              u"Avalanche: the extra payments save 3 months (debt-free Jul 2027, not Oct 2027) "
              u"and $0.00 of interest.");
    // Minimums only never has any.
    EXPECT_EQ(results.withoutExtras(PlanStrategy::MinimumsOnly).months,
              results.minimumsOnly.months);
    const auto rows = PlanTableRows(debts, results);
    // With extra payments the table has four more summary rows. They include the last debt paid
    // without extras, months saved and interest saved.
    ASSERT_EQ(rows.size(), 2u + 6u + 4u);
    EXPECT_EQ(rows[8], (std::vector<std::u16string>{u"Without extra payments: last debt paid", u"",
                                                    u"", u"Month 8 (Oct 2027)", u"", rows[8][5],
                                                    u"", rows[8][7]}));
    EXPECT_EQ(rows[10][3], u"3");
    EXPECT_EQ(rows[11][3], u"$0.00");
    EXPECT_NE(PlanCsv(debts, results).find("Months saved by extra payments,,,3,,"),
              std::string::npos);
}

TEST(PlanReportTest, APromoDebtStillOwedWhenItsPromoEndsIsWarnedOf) {
    const int january = CalendarMonth(2027, 1);
    // Paid early owes 1000 against a 1000 minimum, so it is paid off before its promo ends in June
    // and draws no warning. The store card's promo ends in the first month.
    std::vector<PlanDebt> debts = {{u"A", u"", 10000, 1200, 1000},
                                   {u"Store card", u"", 10000, 2400, 1000},
                                   {u"Paid early", u"", 1000, 2400, 1000}};
    debts[1].promoRateHundredths = 0;
    debts[1].promoEnds = january;
    debts[2].promoRateHundredths = 499;
    debts[2].promoEnds = january + 5;
    const PlanResults results = ComputePlan(debts, PlanBudget(5000, january));
    EXPECT_EQ(PlanPromoWarnings(debts, results.avalanche),
              (std::vector<std::u16string>{
                  u"Store card still owes $90.00 when its 0% ends in January 2027."}));
}

TEST(PlanReportTest, ARefusedCellIsNamedByItsBoxAndRow) {
    // The row is given from 0 and shown from 1. The optional last argument adds the table's name
    // to the message.
    EXPECT_EQ(PlanCellRefused(u"Priority", 1, kPlanPriorityTakes),
              u"Priority in row 2 takes a whole number from 0 to 999999, or nothing.");
    EXPECT_EQ(PlanCellRefused(u"Month", 0, PlanMonthTakes(CalendarMonth(2027, 3)), kPlanExtrasName),
              u"Month in row 1 of Extra payments takes a month and year from the first month "
              u"(Mar 2027) on, such as Jun 2027.");
}

} // namespace

} // namespace tallivant::plan
