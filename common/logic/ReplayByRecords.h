#pragma once

#include "common/logic/LogSplice.h"
#include "core/Namespaces.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tallivant::common {

// Makes splices by their records instead of their places, for a log ordered
// anew since they were made: each record they take out is found by its key
// (keyOf: a text that tells records apart as exactly as the file does) and
// taken out, and the records they put in are appended, for the log's order to
// place. A record not found is left alone: nothing but what the splices name
// leaves the log. Linear in the log and the splices.
template <class Record, class KeyOf>
void ReplayByRecords(std::vector<Record>& log, const std::vector<LogSplice<Record>>& splices,
                     KeyOf keyOf) {
    std::unordered_map<std::string, std::size_t> wanted;
    std::vector<const Record*> puts;
    for (const LogSplice<Record>& splice : splices) {
        for (const Record& record : splice.taken) {
            ++wanted[keyOf(record)];
        }
        for (const Record& record : splice.put) {
            puts.push_back(&record);
        }
    }
    if (!wanted.empty()) {
        log.erase(std::remove_if(log.begin(), log.end(),
                                 [&](const Record& record) {
                                     const auto found = wanted.find(keyOf(record));
                                     if (found == wanted.end() || found->second == 0) {
                                         return false;
                                     }
                                     --found->second;
                                     return true;
                                 }),
                  log.end());
    }
    for (const Record* record : puts) {
        log.push_back(*record);
    }
}

} // namespace tallivant::common
