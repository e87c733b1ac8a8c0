/*
 * Finds the smallest whole-dollar monthly budget with which a strategy pays every debt off by a
 * target month. The search runs between a budget covering the minimums and one paying everything
 * in the first month. It checks PlanProblem once, then halves the range, running the whole plan
 * for each trial budget.
 */
#include "plan/logic/PlanTarget.h"

#include "plan/logic/PlanCalendar.h"

#include <algorithm>

namespace tallivant::plan {

namespace {
// MinimumsOnly, and any value outside the four, reach the final return.
std::u16string StrategyWords(PlanStrategy strategy) {
    switch (strategy) {
    case PlanStrategy::Avalanche:
        return u"the avalanche";
    case PlanStrategy::Snowball:
        return u"the snowball";
    case PlanStrategy::YourOrder:
        return u"your order";
    case PlanStrategy::MinimumsOnly:
        break;
    }
    return u"the minimums only";
}

// Drops the last three characters, the decimal point and cents, from a whole-dollar amount.
std::u16string DollarsText(std::int64_t dollars) {
    const std::u16string cents = CentsText(dollars * 100);
    return cents.substr(0, cents.size() - 3);
}
} // namespace

PlanTarget FindPlanBudget(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                          PlanStrategy strategy, int debtFreeBy) {
    const std::u16string by = LongMonthText(debtFreeBy);
    if (debtFreeBy < budget.firstMonth) {
        return {std::nullopt, u"No budget can pay the debts off by the end of " + by +
                                  u": it comes before the first month, " +
                                  LongMonthText(budget.firstMonth) + u"."};
    }
    // Counted inclusively: a target equal to the first month gives 1.
    const int months = debtFreeBy - budget.firstMonth + 1;
    std::int64_t minimums = 0;
    std::int64_t payAll = 0;
    for (const PlanDebt& debt : debts) {
        if (debt.balanceCents > 0) {
            // Only owed debts count; payAll adds one month's interest at the first month's rate.
            minimums += std::min(debt.minimumCents, debt.balanceCents);
            payAll += debt.balanceCents +
                      MonthlyInterestCents(debt.balanceCents, debt.rateIn(budget.firstMonth));
        }
    }
    if (payAll == 0) {
        return {0, u"Nothing is owed."};
    }
    // Whole dollars from the one that covers the minimums to the one that pays
    // everything in the first month.
    std::int64_t low = (minimums + 99) / 100;
    // Cents round up to dollars, so 12,345 cents of minimums gives low 124.
    std::int64_t high = std::max(low, (payAll + 99) / 100);
    PlanBudget trial = budget;
    trial.budgetCents = high * 100;
    // A minimum below its interest is refused whatever the budget.
    if (const auto problem = PlanProblem(debts, trial)) {
        return {std::nullopt, *problem + u" No budget can make up for that."};
    }
    const auto pays = [&](std::int64_t dollars) {
        trial.budgetCents = dollars * 100;
        const PlanOutcome outcome = RunPlan(debts, trial, strategy);
        return outcome.finished && outcome.months <= months;
    };
    // A bigger budget never pays off later, so the first that does is found
    // by halving.
    while (low < high) {
        // Low 100, high 103 tries 101; if it pays, high becomes 101, else low becomes 102. It ends
        // at the first amount that pays, or at high if none below does.
        const std::int64_t middle = low + (high - low) / 2;
        if (pays(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return {low * 100, u"The smallest monthly budget that pays every debt by the end of " + by +
                           u" with " + StrategyWords(strategy) + u" is " + DollarsText(low) + u"."};
}

} // namespace tallivant::plan
