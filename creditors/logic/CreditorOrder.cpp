#include "creditors/logic/CreditorOrder.h"

#include "core/StableOrder.h"

#include <string_view>

namespace tallivant::creditors {

// Ordering by name with equal names in collection order gives exactly the
// order of repeated passes of adjacent swaps of strictly out-of-order pairs:
// both end sorted by name, and neither ever moves one record past another with
// an equal name.
void SortCreditors(CreditorCollection& creditors) {
    SortStablyByText(
        creditors, [](const CreditorRecord& r) { return std::u16string_view(r.creditorName); },
        false);
}

} // namespace tallivant::creditors
