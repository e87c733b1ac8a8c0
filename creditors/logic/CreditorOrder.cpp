#include "creditors/logic/CreditorOrder.h"

#include "platform/core/StableOrder.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// Ordering by name with equal names in collection order gives exactly the
// order of repeated passes of adjacent swaps of strictly out-of-order pairs:
// both end sorted by name, and neither ever moves one record past another with
// an equal name.
void SortCreditors(CreditorCollection& creditors) {
    std::vector<std::u16string_view> names(creditors.size());
    for (std::size_t i = 0; i < creditors.size(); ++i) {
        names[i] = creditors[i].creditorName;
    }
    const std::vector<std::size_t> order = StableOrderByText(names, false);
    // The records lie far apart in memory, so later ones are fetched while
    // earlier ones move.
    constexpr std::size_t kAhead = 8;
    CreditorCollection sorted;
    sorted.reserve(creditors.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + kAhead < order.size()) {
            __builtin_prefetch(&creditors[order[k + kAhead]]);
        }
        sorted.push_back(std::move(creditors[order[k]]));
    }
    creditors.swap(sorted);
}
