/*
 * Tests ReadTypedDate and CouldBeTypedDate. ReadTypedDate turns text typed into a date box into a
 * CalendarDate for the box's DateOrder, or gives nullopt. CouldBeTypedDate tells whether text
 * still being typed may yet become a date. Cases cover separators, digit runs without separators
 * that must allow a single reading, calendar validity, and text written in another order.
 */
#include "core/TypedDate.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallivant::core {

using namespace test_support;

namespace {
// Short names for the three orders, keeping each case row on one line.
constexpr auto kDmy = DateOrder::DayMonthYear;
constexpr auto kMdy = DateOrder::MonthDayYear;
constexpr auto kYmd = DateOrder::YearMonthDay;

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}
} // namespace

// Without separators, "3152025" in month-day-year can only be 3, 15, 2025, since 31 is no month.
// "1112025" reads as either 1/11 or 11/1 and is refused. A year needs four digits, 1900 is not a
// leap year and 2000 is.
TEST(TypedDateTest, ReadsADateTypedInTheBoxsOrderOrNone) {
    const struct {
        const char16_t* text;
        DateOrder order;
        std::optional<CalendarDate> date;
    } cases[] = {
        // One or two digits for day and month, any of the separators.
        {u"3/15/2025", kMdy, CalendarDate{2025, 3, 15}},
        {u"03/15/2025", kMdy, CalendarDate{2025, 3, 15}},
        {u"15/3/2025", kDmy, CalendarDate{2025, 3, 15}},
        {u"15.03.2025", kDmy, CalendarDate{2025, 3, 15}},
        {u"1-2-2025", kDmy, CalendarDate{2025, 2, 1}},
        {u"1 2 2025", kMdy, CalendarDate{2025, 1, 2}},
        {u"2025-03-15", kYmd, CalendarDate{2025, 3, 15}},
        {u"2025/3/5", kYmd, CalendarDate{2025, 3, 5}},
        // Without separators: the digits must allow one reading only.
        {u"03152025", kMdy, CalendarDate{2025, 3, 15}},
        {u"15032025", kDmy, CalendarDate{2025, 3, 15}},
        {u"3152025", kMdy, CalendarDate{2025, 3, 15}},
        {u"352025", kDmy, CalendarDate{2025, 5, 3}},
        {u"20250315", kYmd, CalendarDate{2025, 3, 15}},
        {u"1112025", kMdy, std::nullopt},
        {u"15032025", kMdy, std::nullopt},
        // Dates that do not exist are no date, never the next one.
        {u"2/29/2024", kMdy, CalendarDate{2024, 2, 29}},
        {u"29/2/2025", kDmy, std::nullopt},
        {u"31/2/2024", kDmy, std::nullopt},
        {u"2/29/1900", kMdy, std::nullopt},
        {u"29/2/2000", kDmy, CalendarDate{2000, 2, 29}},
        {u"31/4/2025", kDmy, std::nullopt},
        {u"13/13/2025", kDmy, std::nullopt},
        {u"0/1/2025", kDmy, std::nullopt},
        // Not whole, or not the box's order.
        {u"3/15", kMdy, std::nullopt},
        {u"3/15/25", kMdy, std::nullopt},
        {u"3/15/", kMdy, std::nullopt},
        {u"15/3/2025", kMdy, std::nullopt},
        {u"2025/3/15", kDmy, std::nullopt},
        {u"", kDmy, std::nullopt},
        {u"3/15/2025x", kMdy, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTypedDate(c.text, c.order), c.date) << Narrow(c.text);
    }
}

// The check is on shape, not on the calendar: "31/2/2025" may still pass. A fifth year digit, a
// three-digit part, a fourth part, a comma, nine undivided digits or a non-ASCII digit can never
// lead to a date.
TEST(TypedDateTest, RefusesWhileTypingOnlyWhatCanNeverBecomeADate) {
    const struct {
        const char16_t* text;
        DateOrder order;
        bool could;
    } cases[] = {
        {u"", kDmy, true},           {u"3", kMdy, true},           {u"3/", kMdy, true},
        {u"3/1", kMdy, true},        {u"31/2/2025", kDmy, true},   {u"0315202", kMdy, true},
        {u"2025-0", kYmd, true},     {u"3/15/2025a", kMdy, false}, {u"123/1/2025", kDmy, false},
        {u"1/1/20255", kDmy, false}, {u"2025/123", kYmd, false},   {u"1/1/2025/1", kDmy, false},
        {u"031520251", kMdy, false}, {u"3,15,2025", kMdy, false},  {u"\u0663/1/2025", kMdy, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CouldBeTypedDate(c.text, c.order), c.could) << Narrow(c.text);
    }
}

} // namespace tallivant::core
