/*
 * Tests BackupsToKeep, which takes backup stamps in any order and the current month. It returns,
 * in input order, whether each backup is kept. The ten newest are kept, plus the first backup of
 * each month from the current month back eleven months. Each case lists backups with the expected
 * answer worked by hand, and the test compares the whole vector.
 */
#include "privacy/logic/BackupRotation.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace tallivant::privacy {

using namespace test_support;

namespace {

struct KeptBackup {
    int year, month, day, hour;
    bool kept;
};

// Builds a stamp from two values. The first is seconds since the epoch, from timegm, which reads
// the fields as UTC so the local time zone cannot shift them. The second is a month key, year × 12
// + month − 1. For example, December 2026 gives 2026 × 12 + 11.
BackupStamp RotationStamp(const KeptBackup& backup) {
    std::tm utc{};
    utc.tm_year = backup.year - 1900;
    utc.tm_mon = backup.month - 1;
    utc.tm_mday = backup.day;
    utc.tm_hour = backup.hour;
    return {static_cast<std::int64_t>(timegm(&utc)), backup.year * 12 + backup.month - 1};
}

struct RotationCase {
    std::string name;
    int currentYear, currentMonth;
    std::vector<KeptBackup> backups;
};

// Worked by hand: the newest ten, then the first backup of each month from
// the current one back eleven months; every other goes.
const std::vector<RotationCase> kRotationCases = {
    {"a year of backups in December 2026",
     2026,
     12,
     {{2026, 12, 20, 9, true},
      {2026, 12, 19, 9, true},
      {2026, 12, 18, 9, true},
      {2026, 12, 17, 9, true},
      {2026, 12, 16, 9, true},
      {2026, 12, 15, 9, true},
      {2026, 12, 14, 9, true},
      {2026, 12, 13, 9, true},
      {2026, 12, 12, 9, true},
      {2026, 12, 11, 9, true},
      {2026, 12, 10, 9, false},
      {2026, 12, 2, 9, true},
      {2026, 11, 28, 9, false},
      {2026, 11, 3, 9, true},
      {2026, 1, 31, 9, false},
      {2026, 1, 5, 9, true},
      {2025, 12, 1, 9, false},
      {2025, 6, 15, 9, false}}},
    {"twelve on one day keep the ten newest and the month's first",
     2026,
     3,
     {{2026, 3, 1, 1, true},
      {2026, 3, 1, 2, false},
      {2026, 3, 1, 3, true},
      {2026, 3, 1, 4, true},
      {2026, 3, 1, 5, true},
      {2026, 3, 1, 6, true},
      {2026, 3, 1, 7, true},
      {2026, 3, 1, 8, true},
      {2026, 3, 1, 9, true},
      {2026, 3, 1, 10, true},
      {2026, 3, 1, 11, true},
      {2026, 3, 1, 12, true}}},
    {"the order on disk plays no part; months across a new year",
     2027,
     2,
     {{2026, 2, 10, 0, false},
      {2027, 2, 6, 0, true},
      {2026, 3, 4, 0, true},
      {2027, 2, 2, 0, true},
      {2026, 3, 9, 0, false},
      {2027, 2, 11, 0, true},
      {2026, 12, 31, 23, true},
      {2027, 2, 3, 0, true},
      {2027, 1, 1, 0, true},
      {2027, 2, 4, 0, true},
      {2027, 2, 5, 0, true},
      {2027, 2, 1, 0, true},
      {2027, 2, 7, 0, true},
      {2027, 2, 8, 0, true},
      {2027, 2, 9, 0, true},
      {2027, 2, 10, 0, true},
      {2027, 1, 15, 0, false}}},
    {"a backup dated after the clock (set back) takes one of the newest places only",
     2026,
     5,
     {{2026, 7, 1, 0, true},
      {2026, 5, 19, 0, true},
      {2026, 5, 18, 0, true},
      {2026, 5, 17, 0, true},
      {2026, 5, 16, 0, true},
      {2026, 5, 15, 0, true},
      {2026, 5, 14, 0, true},
      {2026, 5, 13, 0, true},
      {2026, 5, 12, 0, true},
      {2026, 5, 11, 0, true},
      {2026, 5, 10, 0, false},
      {2026, 5, 2, 0, true},
      {2026, 4, 2, 0, true}}},
};

TEST(BackupRotationTest, KeepsTheNewestTenAndTheFirstOfEachMonthForAYear) {
    for (const RotationCase& rotation : kRotationCases) {
        SCOPED_TRACE(rotation.name);
        std::vector<BackupStamp> stamps;
        std::vector<bool> expected;
        for (const KeptBackup& backup : rotation.backups) {
            stamps.push_back(RotationStamp(backup));
            expected.push_back(backup.kept);
        }
        // The current month goes in as a key built the same way as the stamps' month keys.
        EXPECT_EQ(BackupsToKeep(stamps, rotation.currentYear * 12 + rotation.currentMonth - 1),
                  expected);
    }
}

} // namespace

} // namespace tallivant::privacy
