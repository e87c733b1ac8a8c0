#include "creditors/logic/CreditorOrder.h"

#include "core/StableOrder.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// Ordering by name with equal names in collection order gives exactly the
// order of repeated passes of adjacent swaps of strictly out-of-order pairs:
// both end sorted by name, and neither ever moves one record past another with
// an equal name.
void SortCreditors(CreditorCollection& creditors) {
    std::vector<std::u16string_view> names;
    names.reserve(creditors.size());
    for (const CreditorRecord& record : creditors) {
        names.push_back(record.creditorName);
    }
    const std::vector<std::size_t> order = StableOrderByText(names, false);
    CreditorCollection sorted;
    sorted.reserve(creditors.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(creditors[i]));
    }
    creditors.swap(sorted);
}
