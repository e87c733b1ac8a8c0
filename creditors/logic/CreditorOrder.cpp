#include "creditors/logic/CreditorOrder.h"

#include "platform/core/StableOrder.h"

#include <cstddef>
#include <string_view>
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
    ApplyOrder(creditors, order);
}
