#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Paying off several debts from one monthly budget, in whole cents.
//
// Each month every unpaid balance first grows by its interest (balance x the
// yearly rate in effect that month / 1200, rounded half away from zero to the
// cent); then every debt gets its minimum payment (never more than it owes);
// what is left of the budget, with the month's extra payments, goes to the
// first unpaid debt in the strategy's order (never more than it owes), and any
// rest to the next, in the same month. A debt that is paid off thus hands its
// minimum on to the others at once.

namespace tallivant::plan {

// One debt as the plan sees it.
struct PlanDebt {
    PlanDebt() = default;
    PlanDebt(std::u16string name, std::u16string accountNumber, std::int64_t balanceCents,
             std::int64_t rateHundredths, std::int64_t minimumCents);

    std::u16string name;
    std::u16string accountNumber;
    std::int64_t balanceCents = 0;
    // The yearly interest rate in hundredths of a percent: 1999 is 19.99 %.
    std::int64_t rateHundredths = 0;
    std::int64_t minimumCents = 0;
    // Where the user puts the debt in "Your order": lowest first, none after.
    std::optional<std::int64_t> priority;
    // A promotional rate in effect through the end of the calendar month
    // promoEnds (see PlanCalendar); the yearly rate from the next month on.
    std::optional<std::int64_t> promoRateHundredths;
    std::optional<int> promoEnds;
    // The credit limit, which the plan itself does not use: kept with the
    // other terms so that one table edits them all.
    std::optional<std::int64_t> limitCents;

    bool hasPromo() const { return promoRateHundredths.has_value() && promoEnds.has_value(); }
    // The yearly rate in effect in a calendar month.
    std::int64_t rateIn(int calendarMonth) const;

    friend bool operator==(const PlanDebt&, const PlanDebt&) = default;
};

// Money paid on top of the budget in a calendar month, or in every month from
// it on.
struct ExtraPayment {
    int month = 0;
    std::int64_t amountCents = 0;
    bool recurring = false;

    friend bool operator==(const ExtraPayment&, const ExtraPayment&) = default;
};

// What a plan has to spend, and from when.
struct PlanBudget {
    PlanBudget(std::int64_t budgetCents = 0, int firstMonth = 0,
               std::vector<ExtraPayment> extras = {});

    std::int64_t budgetCents = 0;
    // The calendar month of the plan's month 1.
    int firstMonth = 0;
    std::vector<ExtraPayment> extras;

    // The extra money of the plan's month (1 = the first).
    std::int64_t extraIn(int planMonth) const;
};

enum class PlanStrategy {
    Avalanche,    // highest rate in effect first
    Snowball,     // smallest amount owed first
    YourOrder,    // by the user's priority, lowest first, those without one after
    MinimumsOnly, // every debt gets its minimum and nothing more
};

// The most months a plan is followed before it counts as never finishing.
inline constexpr int kPlanMonthLimit = 1200;

inline constexpr std::u16string_view kPlanNeverPaidOff =
    u"At this budget the debts are never paid off.";

struct PlanOutcome {
    // False when the month limit came first.
    bool finished = false;
    // The month the last debt was paid off (0 when nothing was owed).
    int months = 0;
    // The calendar month of month 1.
    int firstMonth = 0;
    std::int64_t interestCents = 0;
    // The debts by index, in the order extra money goes to them in month 1.
    std::vector<std::size_t> order;
    // Per debt (in the given order): the month it was paid off, 0 when it owed
    // nothing, -1 when it was still owed at the limit.
    std::vector<int> paidOffMonth;
    // The total still owed at the start and after each month.
    std::vector<std::int64_t> totalOwed;
    // Per debt: what it still owed after the last month of its promotional
    // rate, when that month lies within the plan (otherwise 0).
    std::vector<std::int64_t> owedWhenPromoEnds;
    // When asked for: month by month (months x debts, month 1 first), what
    // each debt was paid and what it owed after the payment.
    std::vector<std::int64_t> paidByMonth;
    std::vector<std::int64_t> owedByMonth;
};

// One month's interest on a balance.
std::int64_t MonthlyInterestCents(std::int64_t balanceCents, std::int64_t rateHundredths);

// The order in which a strategy pays extra in a calendar month: ties keep the
// debts' own order.
std::vector<std::size_t> PlanOrder(const std::vector<PlanDebt>& debts, PlanStrategy strategy,
                                   int calendarMonth = 0);

// How a debt is named in a sentence: its name, or its row when it has none.
std::u16string PlanDebtName(const std::vector<PlanDebt>& debts, std::size_t index);

// Why a plan cannot start, as a sentence for the user; nothing when it can.
// The budget must cover the minimums, and each minimum its debt's first
// month of interest.
std::optional<std::u16string> PlanProblem(const std::vector<PlanDebt>& debts,
                                          const PlanBudget& budget);

// Follows a strategy month by month until every debt is paid or the limit;
// with schedule, keeps every month's payments and balances.
PlanOutcome RunPlan(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                    PlanStrategy strategy, bool schedule = false);

// An amount of cents as dollars: "$1,234.05", "-$0.50".
std::u16string CentsText(std::int64_t cents);

// The same amount as a table cell a spreadsheet reads as a number: "1234.05",
// "-0.50" (no sign of currency, no separators).
std::u16string PlainCentsText(std::int64_t cents);

} // namespace tallivant::plan
