#pragma once

#include "core/CalendarDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallivant::core {

// The order in which a date box takes day, month and year.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Whether a comes before b on the calendar.
bool Before(const CalendarDate& a, const CalendarDate& b);

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar
// (negative before it): counted on the calendar, so that daylight saving never
// makes a day of 23 hours, and dates are placed and counted by subtraction.
std::int64_t DayNumber(const CalendarDate& date);

// Whether text could still become a date typed in this order: digits, with
// '/', '.', '-' or a space between the parts, no part longer than it may be
// (day and month two digits, the year four, eight digits without separators).
bool CouldBeTypedDate(std::u16string_view text, DateOrder order);

// The date text names in this order, when it is whole and the date exists.
// Day and month take one or two digits and the year four; without separators
// the year's four digits stand at its end of the text, and the digits left are
// read only when a single reading of them is a date ("3152025" in month/day/year
// order is 15 March 2025, "1112025" is refused: 11 January or 1 November).
std::optional<CalendarDate> ReadTypedDate(std::u16string_view text, DateOrder order);

// Whether the date exists in the Gregorian calendar (years 1 to 9999).
bool IsCalendarDate(const CalendarDate& date);

// The date as files and exported tables keep it: "2026-03-07".
std::string IsoDateText(const CalendarDate& date);
// A date in exactly that form (ten characters) that exists, else nothing.
std::optional<CalendarDate> ReadIsoDate(std::string_view text);

} // namespace tallivant::core
