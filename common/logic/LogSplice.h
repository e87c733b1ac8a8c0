#pragma once

#include "core/Namespaces.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace tallivant::common {

// One exact step of a change of a log: the records taken out at a position
// and those put in there, positions counting the log as it stands before the
// step. A change is a list of them made in order, so it can be made again or
// taken back record for record, whatever order the log keeps.
template <class Record> struct LogSplice {
    std::size_t at = 0;
    std::vector<Record> taken;
    std::vector<Record> put;
};

// Whether log holds, at the splice's position, the records it takes out.
template <class Record>
bool SpliceFits(const std::vector<Record>& log, const LogSplice<Record>& splice) {
    return splice.at <= log.size() && splice.taken.size() <= log.size() - splice.at &&
           std::equal(splice.taken.begin(), splice.taken.end(),
                      log.begin() + static_cast<std::ptrdiff_t>(splice.at));
}

template <class Record> void MakeSplice(std::vector<Record>& log, const LogSplice<Record>& splice) {
    const auto at = log.begin() + static_cast<std::ptrdiff_t>(splice.at);
    const auto end = log.erase(at, at + static_cast<std::ptrdiff_t>(splice.taken.size()));
    log.insert(end, splice.put.begin(), splice.put.end());
}

// The splices that take back splices: the last first, what it put in taken out.
template <class Record>
std::vector<LogSplice<Record>> InverseSplices(const std::vector<LogSplice<Record>>& splices) {
    std::vector<LogSplice<Record>> inverse;
    inverse.reserve(splices.size());
    for (auto each = splices.rbegin(); each != splices.rend(); ++each) {
        inverse.push_back({each->at, each->put, each->taken});
    }
    return inverse;
}

// The one splice that makes after of before: the records between their common
// beginning and common end. A change that ordered the whole log is kept this way.
template <class Record>
LogSplice<Record> SpliceBetween(const std::vector<Record>& before,
                                const std::vector<Record>& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const auto part = [head, tail](const std::vector<Record>& whole) {
        return std::vector<Record>(whole.begin() + static_cast<std::ptrdiff_t>(head),
                                   whole.end() - static_cast<std::ptrdiff_t>(tail));
    };
    return {head, part(before), part(after)};
}

// Makes splices in order, each only where log holds what it takes out; true
// when all were made. Otherwise log is left as it was.
template <class Record>
bool MakeSplicesWhereTheyFit(std::vector<Record>& log,
                             const std::vector<LogSplice<Record>>& splices) {
    for (std::size_t made = 0; made < splices.size(); ++made) {
        if (!SpliceFits(log, splices[made])) {
            const std::vector<LogSplice<Record>> back =
                InverseSplices(std::vector<LogSplice<Record>>(
                    splices.begin(), splices.begin() + static_cast<std::ptrdiff_t>(made)));
            for (const LogSplice<Record>& splice : back) {
                MakeSplice(log, splice);
            }
            return false;
        }
        MakeSplice(log, splices[made]);
    }
    return true;
}

} // namespace tallivant::common
