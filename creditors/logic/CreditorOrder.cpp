#include "creditors/logic/CreditorOrder.h"

#include "core/StableOrder.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Ordering by name with equal names in collection order gives exactly the
// order of repeated passes of adjacent swaps of strictly out-of-order pairs:
// both end sorted by name, and neither ever moves one record past another with
// an equal name.
void SortCreditors(CreditorCollection& creditors) {
    const std::vector<CreditorRecord>& records = creditors.slotRecords();
    creditors.reorder(StableOrderByText(
        records.size(), [&](std::size_t s) { return std::u16string_view(records[s].creditorName); },
        creditors.slots(), false));
}
