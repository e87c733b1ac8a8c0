// Feeds arbitrary text to the plan file's reader. Settings it takes must write
// and read again the same, and a plan on their terms must run within 64 bits
// (the sanitizer stops at any overflow).
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanSettings.h"

#include <cstdlib>
#include <string_view>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<PlanSettings> settings = ParsePlanSettings(text);
    if (!settings) {
        return 0;
    }
    if (ParsePlanSettings(PlanSettingsJson(*settings)) != settings) {
        std::abort();
    }
    // A log with the largest amount a creditor can owe under each kept name.
    CreditorCollection creditors;
    for (const CreditorPlanTerms& terms : settings->creditors) {
        creditors.push_back({terms.name, terms.accountNumber, u"", 0xFFFFFFFFu});
    }
    const std::vector<PlanDebt> debts = PlanDebtsOf(creditors, *settings);
    const PlanBudget budget(settings->budgetCents, settings->firstMonth.value_or(0),
                            settings->extraPayments);
    if (!PlanProblem(debts, budget)) {
        ComputePlan(debts, budget);
    }
    return 0;
}
