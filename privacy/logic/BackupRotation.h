#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallivant::privacy {

// When a backup was made: its instant, and the calendar month it fell in on
// the user's clock (year * 12 + month - 1).
struct BackupStamp {
    std::int64_t seconds = 0;
    int month = 0;
};

inline constexpr std::size_t kNewestBackupsKept = 10;
inline constexpr int kMonthsOfBackupsKept = 12;

// Which backups stay: the newest kNewestBackupsKept, and the first of each
// month of the year up to and including currentMonth (that month and the
// eleven before it). The first of a month stays the same all month long, so a
// month's backup is not replaced by each newer one. Backups of months after
// currentMonth (a clock set back) count as newest only. One flag per stamp, in
// the order given.
std::vector<bool> BackupsToKeep(const std::vector<BackupStamp>& stamps, int currentMonth);

// The calendar month of seconds (since 1970 UTC) on the user's clock, as
// BackupStamp counts it.
int LocalMonthOf(std::int64_t seconds);
// Whether a and b fall on one day on the user's clock.
bool SameLocalDay(std::int64_t a, std::int64_t b);

} // namespace tallivant::privacy
