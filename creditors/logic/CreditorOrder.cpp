#include "creditors/logic/CreditorOrder.h"

#include <algorithm>

// A stable sort gives exactly the order of repeated passes of adjacent swaps
// of strictly out-of-order pairs: both end sorted, and neither ever moves one
// record past another with an equal name.
void SortCreditors(CreditorCollection& creditors) {
    std::stable_sort(creditors.begin(), creditors.end(),
                     [](const CreditorRecord& a, const CreditorRecord& b) {
                         return a.creditorName < b.creditorName;
                     });
}
