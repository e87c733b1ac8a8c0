#pragma once

#include "core/Namespaces.h"

#include <algorithm>
#include <vector>

namespace tallivant::common {

// Moves the imported records equal to one of the log's, by key, from accepted
// to duplicates, each list keeping its order. The log is sorted once by
// pointer, so that a long table against a long log stays quick.
template <class Record, class Key>
void SetAsideDuplicates(std::vector<Record>& accepted, std::vector<Record>& duplicates,
                        const std::vector<Record>& log, Key key) {
    std::vector<const Record*> sorted;
    sorted.reserve(log.size());
    for (const Record& record : log) {
        sorted.push_back(&record);
    }
    const auto before = [&key](const Record* a, const Record* b) { return key(*a) < key(*b); };
    std::sort(sorted.begin(), sorted.end(), before);
    std::vector<Record> kept;
    for (Record& record : accepted) {
        const bool inLog = std::binary_search(sorted.begin(), sorted.end(), &record, before);
        (inLog ? duplicates : kept).push_back(std::move(record));
    }
    accepted = std::move(kept);
}

} // namespace tallivant::common
