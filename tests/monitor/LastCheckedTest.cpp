#include "monitor/logic/LastChecked.h"
#include "monitor/logic/ScoreOrder.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tallivant::monitor {

using namespace test_support;

namespace {

class LastCheckedTest : public testing::Test {
protected:
    void SetUp() override {
        // Daylight saving ends in this span: a day of 25 hours is still one day.
        setenv("TZ", "America/New_York", 1);
        tzset();
    }
};

ScoreRecord Reading(int bureau, DateTime date) {
    return ScoreRecord{bureau, date, u"", 700, 0, u""};
}

TEST_F(LastCheckedTest, TheLatestDatedReadingOfEachBureauWhateverTheOrder) {
    const ScoreCollection scores = {
        Reading(1, Day(2026, 11, 6)),    Reading(1, Day(2026, 3, 1)),
        Reading(1, Day(2026, 11, 6, 9)), // same day, later hour: the latest
        Reading(0, DateTime{}),          // no date: cannot be placed
        Reading(9, Day(2026, 12, 1)),    // an unknown bureau from a damaged file
        Reading(3, Day(2025, 1, 31)),
    };
    const std::vector<BureauCheck> checks = LatestReadings(scores);
    const std::vector<BureauCheck> expected = {
        {0, std::nullopt},
        {1, Day(2026, 11, 6, 9)},
        {2, std::nullopt},
        {3, Day(2025, 1, 31)},
    };
    EXPECT_EQ(checks, expected);
    // With the time values the page keeps for its order: the same answer.
    EXPECT_EQ(LatestReadings(scores, ScoreTimeValues(scores)), expected);
}

TEST_F(LastCheckedTest, SentencesCountCalendarDays) {
    const DateTime today = Day(2026, 12, 17, 0, 5);
    const struct {
        std::optional<DateTime> latest;
        std::u16string_view sentence;
    } cases[] = {
        {Day(2026, 12, 17, 23, 59), u"Experian: checked today, on 17/12/2026."},
        {Day(2026, 12, 16, 23, 59), u"Experian: checked 1 day ago, on 16/12/2026."},
        // Across the end of daylight saving, the month and a leap day.
        {Day(2026, 11, 6), u"Experian: checked 41 days ago, on 06/11/2026."},
        {Day(2024, 2, 29), u"Experian: checked 1022 days ago, on 29/02/2024."},
        {Day(2026, 12, 20), u"Experian: latest reading dated 3 days ahead, on 20/12/2026."},
        {Day(2026, 12, 18), u"Experian: latest reading dated 1 day ahead, on 18/12/2026."},
        {std::nullopt, u"Experian: not checked yet."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LastCheckedSentence({1, c.latest}, today), c.sentence);
    }
}

TEST_F(LastCheckedTest, ThePageLineAndTheTextNameEveryBureau) {
    const DateTime today = Day(2026, 12, 17);
    const std::vector<BureauCheck> checks = {
        {0, Day(2026, 11, 6)},
        {1, Day(2026, 12, 17)},
        {2, std::nullopt},
        {3, Day(2027, 1, 1)},
    };
    EXPECT_EQ(LastCheckedLine(checks, today),
              u"Last checked: Equifax 41 days ago, Experian today, Trans Union not yet, "
              u"FICO dated ahead");
    EXPECT_EQ(LastCheckedText(checks, today),
              u"Equifax: checked 41 days ago, on 06/11/2026.\n"
              u"Experian: checked today, on 17/12/2026.\n"
              u"Trans Union: not checked yet.\n"
              u"FICO: latest reading dated 15 days ahead, on 01/01/2027.");
}

} // namespace

} // namespace tallivant::monitor
