#pragma once

#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::plan {

// The smallest monthly budget, in whole dollars, with which a strategy pays
// every debt by the end of a chosen calendar month, the extra payments
// counted; or why no budget can.
struct PlanTarget {
    std::optional<std::int64_t> budgetCents;
    // The answer as a sentence for the user.
    std::u16string text;

    friend bool operator==(const PlanTarget&, const PlanTarget&) = default;
};

// budget: the first month and the extra payments (its own budget is not used).
PlanTarget FindPlanBudget(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                          PlanStrategy strategy, int debtFreeBy);

} // namespace tallivant::plan
