/*
 * Checks TimeValueOfDate, which turns a local DateTime into seconds since the epoch in the zone
 * set by TZ. It is checked against known values, against the C library's own normalisation, and
 * against converting the result back to local time. The fixture lets each test switch zones and
 * puts the caller's TZ back afterwards, so no result depends on the machine's zone.
 */
#include "core/LocalTime.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>

namespace tallivant::core {

using namespace test_support;

namespace {

// Every test names its zone; the machine's own never shows.
class LocalTimeTest : public ::testing::Test {
protected:
    // tzset makes the C library reread TZ, without which a new zone may not take effect.
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Only a TZ that was set is saved, so that TearDown can tell "unset" from "set to something".
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
    }
    // An unset TZ is unset again rather than set to an empty value.
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// expected is in seconds since the epoch; what labels a failure.
struct Case {
    const char* zone;
    DateTime date;
    std::int64_t expected;
    const char* what;
};

TEST_F(LocalTimeTest, KnownValues) {
    // Dates before 1900 give 0. The 1900 case is 25567 days of 86400 seconds before the epoch,
    // that is 70 years with 17 leap days. Skipped 02:30 in New York is read at the five-hour
    // standard offset and lands at 07:30 UTC. Repeated 01:30 takes the four-hour daylight offset
    // and lands at 05:30 UTC, the earlier of its two instants. Month 13 and day 0 carry over to
    // the next and previous month.
    const Case cases[] = {
        {"UTC", Day(1970, 1, 1), 0, "the epoch"},
        {"UTC", Day(2008, 3, 5), 1204675200, "a plain date"},
        {"UTC", Day(0, 0, 0), 0, "a new entry with no date"},
        {"UTC", Day(1, 6, 15, 12), 0, "year 1"},
        {"UTC", Day(1899, 12, 31, 23, 59, 59), 0, "the last second before 1900"},
        {"UTC", Day(1900, 1, 1), -2208988800, "1900 counts, before 1970"},
        {"UTC", Day(1950, 1, 1), -631152000, "before 1970"},
        {"UTC", Day(3001, 1, 1), 32535216000, "after 3000"},
        {"UTC", Day(9999, 12, 31, 23, 59, 59), 253402300799, "far future"},
        {"America/New_York", Day(2008, 7, 1, 12), 1214928000, "daylight saving time"},
        {"America/New_York", Day(2008, 1, 1, 12), 1199206800, "standard time"},
        {"America/New_York", Day(1950, 6, 1, 12), -618048000, "summer 1950"},
        {"America/New_York", Day(3001, 7, 1, 12), 32550912000, "summer 3001"},
        {"America/New_York", Day(2008, 11, 2, 1, 30), 1225603800,
         "repeated hour: the earlier instant"},
        {"America/New_York", Day(2008, 3, 9, 2, 30), 1205047800,
         "skipped hour: read with the offset before the skip"},
        {"Europe/London", Day(2008, 10, 26, 1, 30), 1224981000, "repeated hour in London"},
        {"Europe/Moscow", Day(2014, 10, 26, 1, 30), 1414272600,
         "repeated hour with no daylight saving either side"},
        {"Europe/Moscow", Day(2011, 3, 27, 2, 30), 1301182200, "skipped hour in Moscow"},
        {"Australia/Lord_Howe", Day(2008, 4, 6, 1, 45), 1207406700, "half-hour shift"},
        {"Pacific/Apia", Day(2011, 12, 30, 12), 1325282400, "a skipped day"},
        {"America/New_York", Day(2008, 13, 5), 1231131600, "month 13 is next January"},
        {"America/New_York", Day(2008, 1, 0), 1199077200, "day 0 is the day before the 1st"},
    };
    for (const Case& c : cases) {
        UseZone(c.zone);
        EXPECT_EQ(TimeValueOfDate(c.date), c.expected) << c.zone << ": " << c.what;
    }
}

// Weekday and millisecond are not inputs to the result.
TEST_F(LocalTimeTest, DayOfWeekAndMillisecondsPlayNoPart) {
    UseZone("America/New_York");
    DateTime date = Day(2008, 3, 5, 9, 15, 30);
    const std::int64_t plain = TimeValueOfDate(date);
    date.weekday = 6;
    date.millisecond = 999;
    EXPECT_EQ(TimeValueOfDate(date), plain);
}

// glibc's mktime answers a repeated or skipped reading from a guess left by
// its previous call; our value must not depend on what was converted before.
TEST_F(LocalTimeTest, SameValueWhateverWasConvertedBefore) {
    struct Tricky {
        const char* zone;
        DateTime date;
    };
    const Tricky tricky[] = {
        {"America/New_York", Day(2008, 11, 2, 1, 30)},
        {"America/New_York", Day(2008, 3, 9, 2, 30)},
        {"Europe/Moscow", Day(2011, 3, 27, 2, 30)},
        {"Europe/Moscow", Day(2014, 10, 26, 1, 30)},
        {"Pacific/Apia", Day(2011, 12, 30, 12)},
        {"Antarctica/Troll", Day(2008, 10, 26, 1, 30)},
    };
    // Each primer leaves mktime's internal guess in a different state, both through
    // TimeValueOfDate and through a direct mktime with tm_isdst -1.
    const DateTime primers[] = {Day(2008, 7, 1, 12), Day(2008, 1, 1, 12), Day(1950, 1, 1),
                                Day(3500, 7, 1), Day(2014, 10, 26, 0, 30)};
    for (const Tricky& t : tricky) {
        UseZone(t.zone);
        const std::int64_t first = TimeValueOfDate(t.date);
        for (const DateTime& primer : primers) {
            TimeValueOfDate(primer);
            std::tm fields{};
            fields.tm_year = primer.year - 1900;
            fields.tm_mon = primer.month - 1;
            fields.tm_mday = primer.day;
            fields.tm_hour = primer.hour;
            fields.tm_isdst = -1;
            std::mktime(&fields);
            EXPECT_EQ(TimeValueOfDate(t.date), first) << t.zone;
        }
    }
}

// Out-of-range fields from a damaged file carry over exactly as the C
// library's own normalisation does; in UTC timegm is that normalisation.
TEST_F(LocalTimeTest, FieldsOutOfRangeCarryOverLikeTheCLibrary) {
    UseZone("UTC");
    // month - 1 makes month 0 the previous December, and the all-65535 date checks carry over at
    // the extreme. A second of 60 rolls into the next minute.
    const DateTime dates[] = {Day(2008, 0, 15), Day(2008, 14, 40, 25, 61, 61),
                              Day(1900, 0, 0),  Day(65535, 65535, 65535, 65535, 65535, 65535),
                              Day(1999, 2, 29), Day(3000, 12, 31, 23, 59, 60)};
    for (const DateTime& date : dates) {
        std::tm fields{};
        fields.tm_year = date.year - 1900;
        fields.tm_mon = date.month - 1;
        fields.tm_mday = date.day;
        fields.tm_hour = date.hour;
        fields.tm_min = date.minute;
        fields.tm_sec = date.second;
        EXPECT_EQ(TimeValueOfDate(date), static_cast<std::int64_t>(timegm(&fields)))
            << date.year << "-" << date.month << "-" << date.day;
    }
}

// Across the whole range of years, the value shows the same local reading
// again, except for readings the clock skipped.
TEST_F(LocalTimeTest, ValueShowsTheSameLocalReading) {
    // The fixed seed makes each run draw the same dates. Days stop at 28 so that every month has
    // them.
    std::mt19937 random(20080305);
    for (const char* zone : {"America/New_York", "Europe/London", "Australia/Lord_Howe"}) {
        UseZone(zone);
        for (int i = 0; i < 3000; ++i) {
            const int year = std::uniform_int_distribution<int>(1900, 4000)(random);
            const DateTime date = Day(year, std::uniform_int_distribution<int>(1, 12)(random),
                                      std::uniform_int_distribution<int>(1, 28)(random),
                                      std::uniform_int_distribution<int>(0, 23)(random),
                                      std::uniform_int_distribution<int>(0, 59)(random),
                                      std::uniform_int_distribution<int>(0, 59)(random));
            const std::time_t value = static_cast<std::time_t>(TimeValueOfDate(date));
            std::tm shown{};
            ASSERT_NE(localtime_r(&value, &shown), nullptr);
            const bool same = shown.tm_year + 1900 == date.year && shown.tm_mon + 1 == date.month &&
                              shown.tm_mday == date.day && shown.tm_hour == date.hour &&
                              shown.tm_min == date.minute && shown.tm_sec == date.second;
            // mktime with tm_isdst -1 normalises a skipped reading to another hour or minute, so
            // an unchanged hour and minute means a reading that really exists came back wrong.
            if (!same) {
                // Only a skipped reading may show differently: then no
                // instant shows it, so mktime also lands elsewhere.
                std::tm fields{};
                fields.tm_year = date.year - 1900;
                fields.tm_mon = date.month - 1;
                fields.tm_mday = date.day;
                fields.tm_hour = date.hour;
                fields.tm_min = date.minute;
                fields.tm_sec = date.second;
                fields.tm_isdst = -1;
                std::mktime(&fields);
                EXPECT_NE(fields.tm_hour * 60 + fields.tm_min, date.hour * 60 + date.minute)
                    << zone << " " << date.year << "-" << date.month << "-" << date.day << " "
                    << date.hour << ":" << date.minute;
            }
        }
    }
}

} // namespace

} // namespace tallivant::core
