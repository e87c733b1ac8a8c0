#pragma once

#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "core/TypedDate.h"
#include "plan/logic/DebtPlan.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The debt plan as the window shows it, prints it and exports it.

namespace tallivant::plan {

inline constexpr std::u16string_view kPlanCaption = u"Debt Plan";

// The ways of paying that the window compares, all from the same terms.
struct PlanResults {
    std::int64_t budgetCents = 0;
    int firstMonth = 0;
    // The strategy whose months are kept one by one (see RunPlan).
    PlanStrategy scheduled = PlanStrategy::Avalanche;
    PlanOutcome avalanche;
    PlanOutcome snowball;
    PlanOutcome yourOrder;
    PlanOutcome minimumsOnly;
    // The three strategies once more without the extra payments, when there
    // are any.
    bool hasExtras = false;
    PlanOutcome avalancheWithoutExtras;
    PlanOutcome snowballWithoutExtras;
    PlanOutcome yourOrderWithoutExtras;

    const PlanOutcome& of(PlanStrategy strategy) const;
    const PlanOutcome& withoutExtras(PlanStrategy strategy) const;
};

PlanResults ComputePlan(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                        PlanStrategy scheduled = PlanStrategy::Avalanche);

// The strategies in the order the window, print-out and export show them,
// with their names.
struct PlanStrategyName {
    PlanStrategy strategy;
    std::u16string_view name;
};
inline constexpr std::array<PlanStrategyName, 4> kPlanStrategies = {{
    {PlanStrategy::Avalanche, u"Avalanche"},
    {PlanStrategy::Snowball, u"Snowball"},
    {PlanStrategy::YourOrder, u"Your order"},
    {PlanStrategy::MinimumsOnly, u"Minimums only"},
}};

// A strategy's name as the window lists it.
std::u16string_view PlanStrategyNameOf(PlanStrategy strategy);

// Why a box cannot be used, for the user; the box holds text that is no rate
// or amount (or nothing).
std::u16string PlanRateNeeded(const std::u16string& debtName);
std::u16string PlanMinimumNeeded(const std::u16string& debtName);
inline constexpr std::u16string_view kPlanBudgetNeeded =
    u"Please enter your monthly budget for all debts together as an amount, such as 500.00.";
// What a box or a cell takes, said when it refuses what was typed into it:
// "Priority in row 2 takes a whole number from 0 to 999999, or nothing." (row
// counts from 0; the sentence counts from 1).
std::u16string PlanCellRefused(std::u16string_view box, std::size_t row, std::u16string_view takes,
                               std::u16string_view table = {});
inline constexpr std::u16string_view kPlanExtrasName = u"Extra payments";
inline constexpr std::u16string_view kPlanAmountTakes =
    u"an amount of dollars and cents, such as 250.00";
inline constexpr std::u16string_view kPlanLimitTakes =
    u"an amount of dollars and cents above 0, such as 5000.00, or nothing";
inline constexpr std::u16string_view kPlanPromoRateTakes =
    u"a rate in percent from 0 to 1000, such as 0 or 4.99, or nothing";
// "a month and year from the first month (Mar 2027) on, such as Jun 2027"
std::u16string PlanMonthTakes(int firstMonth);
// Why terms that each made sense do not together.
std::u16string PlanPromoNeedsBoth(const std::u16string& debtName);
std::u16string PlanPromoEndsTooEarly(const std::u16string& debtName, int promoEnds, int firstMonth);
std::u16string PlanExtraTooEarly(std::size_t row, int month, int firstMonth);
inline constexpr std::u16string_view kPlanPriorityTakes =
    u"a whole number from 0 to 999999, or nothing";
inline constexpr std::u16string_view kPlanDebtFreeByRefused =
    u"Debt-free by takes a month and year, such as Dec 2029.";
inline constexpr std::u16string_view kPlanScheduleCaption = u"Debt Plan Schedule";
inline constexpr std::u16string_view kPlanFirstMonthRefused =
    u"First month takes a month and year up to Jan 9900, such as Jan 2027.";
inline constexpr std::u16string_view kPlanNoCreditors =
    u"The Creditor Log holds no creditors yet. Add them first: the plan is made from them.";

// The calendar month of a plan's month: "Jul 2029".
std::u16string PlanMonthDate(const PlanOutcome& outcome, int month);
// A plan's month as the tables show it: "Month 31 (Jul 2029)".
std::u16string PlanMonthText(const PlanOutcome& outcome, int month);
// What a point of the chart's line tells, month 0 being the start:
// "Avalanche\nMonth 3 (Mar 2027)\nTotal owed: $1,234.56".
std::u16string PlanChartPointText(std::u16string_view line, const PlanOutcome& outcome, int month);

// How far the chart's month axis runs: to the month the slowest strategy
// that ends is paid off. A strategy that never ends is drawn to there and
// cut, so that the ones that end are not pressed into the axis's first
// years; with none ending every line runs its whole length.
struct PlanChartSpan {
    int months = 1;
    bool cut = false;
};
PlanChartSpan PlanChartMonths(const PlanResults& results);
// The chart's title, with the note where lines are cut: "Total owed over
// time (Minimums only cut at month 52)".
std::u16string PlanChartTitle(const PlanResults& results, const PlanChartSpan& span);

// A number of months as years and months: "3 years 2 months", "1 year", "5 months".
std::u16string PlanDurationText(int months);

// The lines under a strategy's list: when the last debt is paid, the interest,
// and what the strategy saves against paying only the minimums.
std::u16string PlanFinishText(const PlanOutcome& outcome);
std::u16string PlanInterestText(const PlanOutcome& outcome);
std::u16string PlanSavedText(const PlanOutcome& outcome, const PlanOutcome& minimumsOnly);

// The strategies side by side: one row per strategy, minimums only last.
inline constexpr std::array<std::u16string_view, 4> kPlanComparisonHeadings = {
    u"Strategy", u"Months", u"Debt-free", u"Total interest"};
std::vector<std::vector<std::u16string>> PlanComparisonRows(const PlanResults& results);

// What the extra payments do for a strategy, with and without them: "Avalanche:
// the extra payments save 4 months (debt-free May 2027, not Sep 2027) and
// $12.34 of interest."
std::u16string PlanExtrasText(std::u16string_view strategy, const PlanOutcome& with,
                              const PlanOutcome& without);

// One sentence for each debt that still owes when its promotional rate ends:
// "Store card still owes $412.50 when its 0% ends in June 2027."
std::vector<std::u16string> PlanPromoWarnings(const std::vector<PlanDebt>& debts,
                                              const PlanOutcome& outcome);

// A strategy's list: one row per debt in the order extra money goes to it:
// position, name, the month it is paid off.
inline constexpr std::array<std::u16string_view, 3> kPlanOrderHeadings = {u"Order", u"Creditor",
                                                                          u"Paid Off"};
std::vector<std::vector<std::u16string>> PlanOrderRows(const std::vector<PlanDebt>& debts,
                                                       const PlanOutcome& outcome);

// The whole plan as one table, for print and export: a row per creditor in log
// order with its place and month under each strategy, then the budget, the
// month the last debt is paid, the interest and the savings.
inline constexpr std::array<std::u16string_view, 8> kPlanTableHeadings = {
    u"Creditor Name",  u"Account Number", u"Avalanche Order", u"Avalanche Month",
    u"Snowball Order", u"Snowball Month", u"Your Order",      u"Your Order Month"};
std::vector<std::vector<std::u16string>> PlanTableRows(const std::vector<PlanDebt>& debts,
                                                       const PlanResults& results);

// The table for a spreadsheet: amounts as plain numbers ("1234.56").
std::string PlanCsv(const std::vector<PlanDebt>& debts, const PlanResults& results);

// The table as printed: a strategy's place and month share one column
// ("Order 2, month 14 (Feb 2028)"), so that the headings fit the paper.
inline constexpr std::array<std::u16string_view, 5> kPlanPrintHeadings = {
    u"Creditor Name", u"Account Number", u"Avalanche", u"Snowball", u"Your Order"};
std::vector<std::vector<std::u16string>> PlanPrintRows(const std::vector<PlanDebt>& debts,
                                                       const PlanResults& results);

// What a print-out of the plan says before its tables: the title, then the
// budget, the first month and the day it was printed ("Printed 5 March 2027"),
// and the strategy where it is of one.
FlowPart PlanPrintHeading(std::u16string_view title, const PlanResults& results,
                          const CalendarDate& today, std::u16string_view strategy = {});

// The plan on paper of the printable size given (tenths of a millimetre): its
// heading, a row per creditor with its place and month under each strategy,
// the totals under the same three headings, the four ways of paying side by
// side, minimums only last, then what the window says under them of the
// strategy it shows month by month: the extra payments' effect and the
// promotional rates still owed on.
PrintLayout PlanPrintout(const std::vector<PlanDebt>& debts, const PlanResults& results,
                         const CalendarDate& today, int width, int depth,
                         const PrintMeasure& measure);

} // namespace tallivant::plan
