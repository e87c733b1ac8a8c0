/*
 * Tests `CalendarTicks`, which picks the month starts or year starts that fall within [`first`,
 * `last`] and labels them. It widens the step to quarters or to every other year when needed so
 * that no more than `maxTicks` are returned. The fixture fixes the time zone so that local
 * midnight can be checked across a clock change.
 */
#include "core/CalendarTicks.h"
#include "core/LocalTime.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tallivant::core {

using namespace test_support;

namespace {

class CalendarTicksTest : public testing::Test {
protected:
    void SetUp() override {
        // Midnight on a month's first day must be local midnight, with
        // daylight saving in force or not.
        setenv("TZ", "Europe/London", 1);
        // `tzset` makes the C library read the new `TZ` before any local-time conversion.
        tzset();
    }
};

// A local time value for the given date and hour.
std::int64_t At(int year, int month, int day, int hour = 0) {
    return TimeValueOfDate(Day(year, month, day, hour));
}

std::vector<std::u16string> Labels(const std::vector<CalendarTick>& ticks) {
    std::vector<std::u16string> labels;
    for (const CalendarTick& tick : ticks) {
        labels.push_back(tick.label);
    }
    return labels;
}

TEST_F(CalendarTicksTest, MonthStartsOrYearStartsWithinTheSpanAndTheBound) {
    const struct {
        const char* what;
        std::int64_t first;
        std::int64_t last;
        int maxTicks;
        std::vector<std::u16string> labels;
    } cases[] = {
        {"every month",
         At(2024, 1, 20),
         At(2024, 6, 2),
         8,
         {u"Feb 2024", u"Mar 2024", u"Apr 2024", u"May 2024", u"Jun 2024"}},
        {"every quarter",
         At(2024, 1, 20),
         At(2024, 12, 31),
         4,
         {u"Apr 2024", u"Jul 2024", u"Oct 2024"}},
        {"years",
         At(2019, 5, 1, 12),
         At(2024, 2, 1),
         6,
         {u"2020", u"2021", u"2022", u"2023", u"2024"}},
        {"every other year",
         At(2010, 3, 1),
         At(2021, 3, 1),
         6,
         {u"2012", u"2014", u"2016", u"2018", u"2020"}},
        {"a span inside one month", At(2024, 3, 2), At(2024, 3, 30), 6, {}},
        {"a start on its first midnight counts",
         At(2024, 4, 1),
         At(2024, 5, 1),
         6,
         {u"Apr 2024", u"May 2024"}},
        {"backwards", At(2024, 5, 1), At(2024, 1, 1), 6, {}},
    };
    for (const auto& c : cases) {
        const std::vector<CalendarTick> ticks = CalendarTicks(c.first, c.last, c.maxTicks);
        EXPECT_EQ(Labels(ticks), c.labels) << c.what;
        EXPECT_LE(ticks.size(), static_cast<std::size_t>(c.maxTicks)) << c.what;
    }
    // Each tick is local midnight of its first day, summer time or not.
    const std::vector<CalendarTick> ticks = CalendarTicks(At(2024, 2, 15), At(2024, 4, 15), 6);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].time, At(2024, 3, 1));
    EXPECT_EQ(ticks[1].time, At(2024, 4, 1));
    // March has 31 days, but London clocks go forward one hour in late March: 31*86400-3600 =
    // 2674800 seconds between the two midnights.
    EXPECT_EQ(ticks[1].time - ticks[0].time, 31 * 86400 - 3600);
}

} // namespace

} // namespace tallivant::core
