#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanTarget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tallivant::test_support;

namespace {

// A plan of many creditors as a user might keep it: balances from $100 to
// $20,000, every fifth debt on a promotional rate for its first two years,
// priorities for half of them, minimums of a month's interest and one
// `share`th of the balance.
// - share 50: rates up to 30 %, a budget of the minimums; the strategies end in
//   about three years.
// - more: rates from 4 to 8 %, a budget $200 above the minimums, which pays
//   the debts off in about fifty years (what a budget pays beyond the
//   interest grows by the interest it saves, so a long plan needs low rates),
//   while the minimums alone reach the month limit.
std::vector<PlanDebt> Debts(int count, std::int64_t share, std::int64_t& budget) {
    const bool fiftyYears = share > 50;
    const std::int64_t lowestRate = fiftyYears ? 400 : 0;
    const std::int64_t highestRate = fiftyYears ? 800 : 3000;
    std::mt19937 random(15);
    std::vector<PlanDebt> debts;
    budget = fiftyYears ? 20000 : 0;
    const int first = CalendarMonth(2027, 1);
    for (int i = 0; i < count; ++i) {
        PlanDebt debt;
        debt.name = u"Creditor";
        debt.balanceCents = std::uniform_int_distribution<std::int64_t>(10000, 2000000)(random);
        debt.rateHundredths =
            std::uniform_int_distribution<std::int64_t>(lowestRate, highestRate)(random);
        debt.minimumCents = MonthlyInterestCents(debt.balanceCents, debt.rateHundredths) +
                            debt.balanceCents / share;
        if (i % 2 == 0) {
            debt.priority = i % 7;
        }
        if (i % 5 == 0) {
            // A long plan's promotions take a little off: a free one would
            // leave its minimum to pay others.
            debt.promoRateHundredths = fiftyYears ? debt.rateHundredths - 50 : 0;
            debt.promoEnds = first + 23;
        }
        budget += debt.minimumCents;
        debts.push_back(debt);
    }
    return debts;
}

// Twenty extra payments: ten single ones of $50 and ten of $1 that recur.
std::vector<ExtraPayment> Extras(int first) {
    std::vector<ExtraPayment> extras;
    for (int i = 0; i < 10; ++i) {
        extras.push_back({first + 1 + 12 * i, 5000, false});
        extras.push_back({first + 6 + 30 * i, 100, true});
    }
    return extras;
}

// The window's computation: the three strategies and minimums only, with the
// extra payments, the three again without them, one schedule kept. Target:
// under 20 ms for 100 creditors over 50 years.
void ComputeWholePlan(benchmark::State& state) {
    std::int64_t budget = 0;
    const std::vector<PlanDebt> debts =
        Debts(static_cast<int>(state.range(0)), state.range(1), budget);
    const int first = CalendarMonth(2027, 1);
    const PlanBudget plan(budget, first, Extras(first));
    if (PlanProblem(debts, plan)) {
        state.SkipWithError("the generated plan cannot start");
        return;
    }
    PlanResults results;
    for (auto _ : state) {
        results = ComputePlan(debts, plan);
        benchmark::DoNotOptimize(results);
    }
    state.counters["avalancheMonths"] = results.avalanche.months;
    state.counters["minimumsMonths"] = results.minimumsOnly.months;
}
BENCHMARK(ComputeWholePlan)
    ->Args({100, 50})
    ->Args({100, 1000000})
    ->Args({1000, 1000000})
    ->Unit(benchmark::kMillisecond);

// Find budget for a date 50 years on, with the extra payments. Target: under
// 200 ms for 100 creditors.
void FindBudgetIn50Years(benchmark::State& state) {
    std::int64_t budget = 0;
    const std::vector<PlanDebt> debts = Debts(static_cast<int>(state.range(0)), 1000000, budget);
    const int first = CalendarMonth(2027, 1);
    const PlanBudget plan(0, first, Extras(first));
    PlanTarget target;
    for (auto _ : state) {
        target = FindPlanBudget(debts, plan, PlanStrategy::Avalanche, first + 599);
        benchmark::DoNotOptimize(target);
    }
    if (!target.budgetCents) {
        state.SkipWithError("no budget found");
        return;
    }
    state.counters["budgetDollars"] = static_cast<double>(*target.budgetCents / 100);
}
BENCHMARK(FindBudgetIn50Years)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
