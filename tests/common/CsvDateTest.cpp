/*
 * Tests the reading of spreadsheet date texts. ParseCsvDate turns one field into a DateTime, given
 * whether slash dates put the day or the month first, and returns nullopt for any text it cannot
 * read as a real date. FindSlashOrder looks over a file's fields and reports whether their slash
 * dates settle that order. Moment copies the six date and time parts so optional results can be
 * compared and printed by GoogleTest.
 */
#include "common/logic/CsvDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {

constexpr SlashOrder kDM = SlashOrder::DayMonth;
constexpr SlashOrder kMD = SlashOrder::MonthDay;

struct Moment {
    int year, month, day, hour, minute, second;
};

// Drops every other DateTime field, such as the weekday, so the table compares only the date and
// time.
std::optional<Moment> MomentOf(const std::optional<DateTime>& date) {
    if (!date) {
        return std::nullopt;
    }
    return Moment{date->year, date->month, date->day, date->hour, date->minute, date->second};
}

// Needed by EXPECT_EQ on optional<Moment>; the stream operator below prints failing values.
bool operator==(const Moment& a, const Moment& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

std::ostream& operator<<(std::ostream& os, const Moment& m) {
    return os << m.year << '-' << m.month << '-' << m.day << ' ' << m.hour << ':' << m.minute << ':'
              << m.second;
}

TEST(CsvDateTest, ReadsTheDatesSpreadsheetsWriteAndNoImpossibleOne) {
    struct Case {
        const char* text;
        SlashOrder order;
        std::optional<Moment> expected;
    };
    // Accepted: year-month-day with a space or T before a time that has minutes and optional
    // seconds, and d/m/yyyy or m/d/yyyy by order. Rejected: impossible days or times, years before
    // 1900, 1900-02-29, and 3/15/2025 read day first, since 15 is no month.
    const Case cases[] = {
        {"2024-02-29 23:59:59", kDM, Moment{2024, 2, 29, 23, 59, 59}},
        {" 2024-01-05 ", kDM, Moment{2024, 1, 5, 0, 0, 0}},
        {"2024-01-05 9:05", kDM, Moment{2024, 1, 5, 9, 5, 0}},
        {"2024-01-05T14:30", kDM, Moment{2024, 1, 5, 14, 30, 0}},
        {"2024-01-05T14:30:15", kMD, Moment{2024, 1, 5, 14, 30, 15}},
        {"5/3/2024", kDM, Moment{2024, 3, 5, 0, 0, 0}},
        {"5/3/2024", kMD, Moment{2024, 5, 3, 0, 0, 0}},
        {"05/03/2024 14:30:15", kDM, Moment{2024, 3, 5, 14, 30, 15}},
        {"3/15/2025 9:05", kMD, Moment{2025, 3, 15, 9, 5, 0}},
        {"3/15/2025", kDM, std::nullopt},
        {"29/2/2023", kDM, std::nullopt},
        {"2023-02-29", kDM, std::nullopt},
        {"1900-02-29", kDM, std::nullopt},
        {"2024-04-31", kDM, std::nullopt},
        {"2024-01-01 24:00", kDM, std::nullopt},
        {"2024-01-01 10:60", kDM, std::nullopt},
        {"1899-12-31", kDM, std::nullopt},
        // A year in two digits names no century; yyyy/mm/dd is no slash date.
        {"3/15/25", kMD, std::nullopt},
        {"24-01-01", kDM, std::nullopt},
        {"2024/01/01", kDM, std::nullopt},
        {"2024-01-01T", kDM, std::nullopt},
        {"5/3/2024T10:00", kDM, std::nullopt},
        {"2024-01-01 10", kDM, std::nullopt},
        {"", kDM, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MomentOf(ParseCsvDate(c.text, c.order)), c.expected)
            << c.text << (c.order == kDM ? " day first" : " month first");
    }
    // The weekday is worked out, as the date picker would give it.
    EXPECT_EQ(ParseCsvDate("16/12/2026", kDM)->weekday, 3);
}

// A slash field readable only one way, such as 25/4/2024 or 4/25/2024, makes the result Settled in
// that order and names the field trimmed. Fields that fit both orders, or files holding both
// kinds, stay Unsettled with day first and the first slash field named. With no slash field at
// all, the kind is None.
TEST(CsvDateTest, TheFileSettlesTheOrderOfSlashDatesWhenItCan) {
    using Kind = SlashDates::Kind;
    struct Case {
        std::vector<std::string> fields;
        SlashDates expected;
    };
    const Case cases[] = {
        {{"2024-01-05", "", "x"}, {Kind::None, kDM, "", 0}},
        {{"2024-01-05", "3/4/2024", " 25/4/2024 10:00"},
         {Kind::Settled, kDM, "25/4/2024 10:00", 4}},
        {{"3/4/2024", "4/25/2024", "4/26/2024"}, {Kind::Settled, kMD, "4/25/2024", 3}},
        {{"3/4/2024", "5/6/2024"}, {Kind::Unsettled, kDM, "3/4/2024", 2}},
        // Both orders in one file: the user decides.
        {{"3/4/2024", "25/4/2024", "4/25/2024"}, {Kind::Unsettled, kDM, "3/4/2024", 2}},
        // Twelve can be a day or a month: readable both ways, no evidence either way.
        {{"12/05/2024"}, {Kind::Unsettled, kDM, "12/05/2024", 2}},
        {{"05/12/2024"}, {Kind::Unsettled, kDM, "05/12/2024", 2}},
        // A first number that can be no day settles nothing.
        {{"40/4/2024"}, {Kind::Unsettled, kDM, "40/4/2024", 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindSlashOrder(c.fields, 2), c.expected) << c.fields.back();
    }
}

} // namespace

} // namespace tallivant::common
