#include "plan/logic/PlanMatching.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
#include <utility>

namespace tallivant::plan {

namespace {
using PlanKey = std::pair<std::u16string_view, std::u16string_view>;

PlanKey PlanKeyOfRecord(const CreditorRecord& record) {
    return {record.creditorName, record.accountNumber};
}

PlanKey PlanKeyOfTerms(const CreditorPlanTerms& terms) {
    return {terms.name, terms.accountNumber};
}

// How many records before row of log have key: the record's place among the
// creditors of that name and account number.
std::size_t PlaceAmongAlike(const CreditorCollection& log, std::size_t row, const PlanKey& key) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(row),
                      [&key](const CreditorRecord& r) { return PlanKeyOfRecord(r) == key; }));
}

// The index of the place-th terms (from 0) of key, or none.
std::optional<std::size_t> NthTermsOf(const PlanSettings& settings, const PlanKey& key,
                                      std::size_t place) {
    for (std::size_t i = 0; i < settings.creditors.size(); ++i) {
        if (PlanKeyOfTerms(settings.creditors[i]) == key && place-- == 0) {
            return i;
        }
    }
    return std::nullopt;
}
} // namespace

std::vector<std::size_t> PlanCreditorOrder(const CreditorCollection& creditors) {
    std::vector<std::size_t> order(creditors.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // char16_t is unsigned, so the views compare code units as numbers.
    std::stable_sort(order.begin(), order.end(), [&creditors](std::size_t a, std::size_t b) {
        return PlanKeyOfRecord(creditors[a]) < PlanKeyOfRecord(creditors[b]);
    });
    return order;
}

std::vector<std::optional<std::size_t>> MatchPlanTerms(const CreditorCollection& creditors,
                                                       const PlanSettings& settings) {
    // Per name and account number: its terms in file order, and how many of
    // them the log's records have taken so far.
    std::map<PlanKey, std::pair<std::vector<std::size_t>, std::size_t>> terms;
    for (std::size_t i = 0; i < settings.creditors.size(); ++i) {
        terms[PlanKeyOfTerms(settings.creditors[i])].first.push_back(i);
    }
    std::vector<std::optional<std::size_t>> matched(creditors.size());
    for (std::size_t row = 0; row < creditors.size(); ++row) {
        const auto found = terms.find(PlanKeyOfRecord(creditors[row]));
        if (found == terms.end()) {
            continue;
        }
        auto& [indexes, taken] = found->second;
        if (taken < indexes.size()) {
            matched[row] = indexes[taken++];
        }
    }
    return matched;
}

PlanSettings WithPlanDebts(PlanSettings settings, const CreditorCollection& creditors,
                           const std::vector<PlanDebt>& debts) {
    const std::vector<std::size_t> order = PlanCreditorOrder(creditors);
    const std::vector<std::optional<std::size_t>> matched = MatchPlanTerms(creditors, settings);
    // Those without terms are the last of their name and account number in
    // the log, and go after the rest in the plan's order, which keeps the log's
    // order among them: each becomes the next of its name and account number.
    std::vector<CreditorPlanTerms> added;
    for (std::size_t k = 0; k < order.size() && k < debts.size(); ++k) {
        CreditorPlanTerms terms = PlanTermsOf(debts[k]);
        if (const std::optional<std::size_t> at = matched[order[k]]) {
            terms.otherKeys = std::move(settings.creditors[*at].otherKeys);
            settings.creditors[*at] = std::move(terms);
        } else {
            added.push_back(std::move(terms));
        }
    }
    settings.creditors.insert(settings.creditors.end(), std::make_move_iterator(added.begin()),
                              std::make_move_iterator(added.end()));
    return settings;
}

bool MovePlanTerms(PlanSettings& settings, const CreditorCollection& log, std::size_t row,
                   const CreditorRecord& was) {
    if (row >= log.size()) {
        return false;
    }
    const CreditorRecord& now = log[row];
    const PlanKey from = PlanKeyOfRecord(was);
    const PlanKey to = PlanKeyOfRecord(now);
    if (from == to) {
        return false;
    }
    const std::optional<std::size_t> at =
        NthTermsOf(settings, from, PlaceAmongAlike(log, row, from));
    if (!at) {
        return false;
    }
    CreditorPlanTerms moved = std::move(settings.creditors[*at]);
    settings.creditors.erase(settings.creditors.begin() + static_cast<std::ptrdiff_t>(*at));
    moved.name = now.creditorName;
    moved.accountNumber = now.accountNumber;
    // Its place among the creditors it is now alike with; those before it that
    // have no terms yet get empty ones, which is what they show, so that the
    // moved terms stay with this creditor.
    const std::size_t place = PlaceAmongAlike(log, row, to);
    if (const std::optional<std::size_t> next = NthTermsOf(settings, to, place)) {
        settings.creditors.insert(settings.creditors.begin() + static_cast<std::ptrdiff_t>(*next),
                                  std::move(moved));
        return true;
    }
    // Last of its likes: where it was, when they all come before that, so that
    // the file changes no more than the name; else after them all.
    std::size_t alike = 0;
    std::size_t after = 0;
    for (std::size_t i = 0; i < settings.creditors.size(); ++i) {
        if (PlanKeyOfTerms(settings.creditors[i]) == to) {
            ++alike;
            after = i + 1;
        }
    }
    if (alike == place && after <= *at) {
        settings.creditors.insert(settings.creditors.begin() + static_cast<std::ptrdiff_t>(*at),
                                  std::move(moved));
        return true;
    }
    for (; alike < place; ++alike) {
        settings.creditors.emplace_back(now.creditorName, now.accountNumber, 0, 0);
    }
    settings.creditors.push_back(std::move(moved));
    return true;
}

bool RemovePlanTerms(PlanSettings& settings, const CreditorCollection& log, std::size_t row,
                     const CreditorRecord& removed) {
    if (row > log.size()) {
        return false;
    }
    const PlanKey key = PlanKeyOfRecord(removed);
    const std::optional<std::size_t> at = NthTermsOf(settings, key, PlaceAmongAlike(log, row, key));
    if (!at) {
        return false;
    }
    settings.creditors.erase(settings.creditors.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
}

} // namespace tallivant::plan
