/*
 * Decides which of a folder's backups survive rotation, and turns instants into the local month
 * and day that these rules go by. Backup names carry UTC instants, so the user's clock comes in
 * only here.
 */
#include "privacy/logic/BackupRotation.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <numeric>

namespace tallivant::privacy {

std::vector<bool> BackupsToKeep(const std::vector<BackupStamp>& stamps, int currentMonth) {
    // Indices are sorted rather than the stamps themselves, so the keep flags can be filled in the
    // caller's order.
    std::vector<std::size_t> order(stamps.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Newest first; two of the same second by their place in the list.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stamps[a].seconds > stamps[b].seconds;
    });
    std::vector<bool> keep(stamps.size(), false);
    // With fewer than kNewestBackupsKept stamps, all of them are kept.
    for (std::size_t i = 0; i < order.size() && i < kNewestBackupsKept; ++i) {
        keep[order[i]] = true;
    }
    std::map<int, std::size_t> firstOfMonth;
    for (std::size_t index : order) {
        const int month = stamps[index].month;
        // The window is currentMonth and the eleven months before it: for currentMonth M, months
        // M-11 to M count, while a month after M is outside it.
        if (month <= currentMonth && currentMonth - month < kMonthsOfBackupsKept) {
            // Walking from the newest, the last one seen is the month's first.
            firstOfMonth[month] = index;
        }
    }
    for (const auto& [month, index] : firstOfMonth) {
        keep[index] = true;
    }
    return keep;
}

namespace {
std::tm BackupLocalTime(std::int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}
} // namespace

int LocalMonthOf(std::int64_t seconds) {
    const std::tm local = BackupLocalTime(seconds);
    // The year times twelve plus the month counted from 0, so January of year Y is Y*12 and
    // December is Y*12+11; months that follow each other differ by one, even across a year's end.
    return (local.tm_year + 1900) * 12 + local.tm_mon;
}

bool SameLocalDay(std::int64_t a, std::int64_t b) {
    const std::tm first = BackupLocalTime(a);
    const std::tm second = BackupLocalTime(b);
    // Comparing the year and the day of the year gives one calendar day on the local clock.
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

} // namespace tallivant::privacy
