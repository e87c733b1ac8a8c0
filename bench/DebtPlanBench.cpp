#include "creditors/logic/PlanReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A plan of many creditors as a user might keep it: balances from $100 to
// $20,000, rates up to 30 %, minimums of 2 % of the balance (never below the
// first month's interest, so at the highest rates minimums alone never pay off
// and run to the month limit, the slowest case) and a budget $1,000 above the
// minimums. The target:
// the window's computation (both strategies and minimums only) under 50 ms for
// 100 creditors.
std::vector<PlanDebt> Debts(int count, std::int64_t& budget) {
    std::mt19937 random(15);
    std::vector<PlanDebt> debts;
    budget = 100000;
    for (int i = 0; i < count; ++i) {
        PlanDebt debt;
        debt.name = u"Creditor";
        debt.balanceCents = std::uniform_int_distribution<std::int64_t>(10000, 2000000)(random);
        debt.rateHundredths = std::uniform_int_distribution<std::int64_t>(0, 3000)(random);
        debt.minimumCents = std::max(debt.balanceCents / 50,
                                     MonthlyInterestCents(debt.balanceCents, debt.rateHundredths));
        budget += debt.minimumCents;
        debts.push_back(debt);
    }
    return debts;
}

void ComputeWholePlan(benchmark::State& state) {
    std::int64_t budget = 0;
    const std::vector<PlanDebt> debts = Debts(static_cast<int>(state.range(0)), budget);
    if (PlanProblem(debts, budget)) {
        state.SkipWithError("the generated plan cannot start");
        return;
    }
    int months = 0;
    for (auto _ : state) {
        const PlanResults results = ComputePlan(debts, budget);
        months = results.minimumsOnly.months;
        benchmark::DoNotOptimize(results);
    }
    state.counters["minimumsMonths"] = months;
}
BENCHMARK(ComputeWholePlan)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
