#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanSettings.h"

#include <cstddef>
#include <optional>
#include <vector>

// Which terms of creditor-plan.json belong to which creditor of the log.
//
// A creditor is known by its name and account number. Creditors alike in both
// stay apart by their order: the n-th of them in the log has the n-th terms of
// that name and account number in the file. Their order in the log never
// changes, as records with equal names keep their order through every save,
// start-up sort, edit and import, and the file keeps its terms in its own
// order. Terms beyond the creditors of their name and account number belong to
// none for now: they are kept, and a creditor that comes into the log with that
// name and account number (by Add, Edit or Import) takes them up.

namespace tallivant::plan {

// The log's records in the order the plan shows them: by name, then account
// number (UTF-16 code units as numbers, as the log sorts names), records alike
// in both in log order. So nothing but the names and account numbers decides
// it: no restart, sort or import of the log changes it, and where a strategy
// finds two debts equal it follows this order.
std::vector<std::size_t> PlanCreditorOrder(const CreditorCollection& creditors);

// For each record of the log, the index of its terms in settings.creditors,
// or none.
std::vector<std::optional<std::size_t>> MatchPlanTerms(const CreditorCollection& creditors,
                                                       const PlanSettings& settings);

// settings with the terms of debts in place: debts as PlanDebtsOf(creditors,
// settings) gave them, edited since. A creditor's terms replace the ones it
// had, whose keys of other tools stay with them; a creditor without terms gets
// new ones after all others; terms that belong to no creditor are kept.
PlanSettings WithPlanDebts(PlanSettings settings, const CreditorCollection& creditors,
                           const std::vector<PlanDebt>& debts);

// The record at row of log was edited from was to what log holds there now:
// when its name or account number changed, its terms, keys of other tools and
// all, go with it, to the place among the terms of its new name and account
// number that its place in the log gives. True when the terms changed.
bool MovePlanTerms(PlanSettings& settings, const CreditorCollection& log, std::size_t row,
                   const CreditorRecord& was);

// The record removed was at row of log before it left, with the records
// before it as they are: its terms leave the plan. True when it had terms.
bool RemovePlanTerms(PlanSettings& settings, const CreditorCollection& log, std::size_t row,
                     const CreditorRecord& removed);

} // namespace tallivant::plan
