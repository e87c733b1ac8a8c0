#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string>

namespace tallivant::core {

// The time value of a logged date: the seconds from 1970-01-01 00:00:00 UTC to
// the local civil time in `date`, with the process's time-zone rules deciding
// which UTC offset (daylight saving or not) applies. Dates compare through it.
//
// - year below 1900 gives 0 ("no date").
// - weekday and millisecond play no part.
// - Every other input has a value: years 1900 to 1969 give negative values,
//   years after 3000 their plain 64-bit value, and fields out of range (from a
//   damaged file) carry over as in the C library (month 13 is January of the
//   next year, day 0 the last day of the month before).
// - A reading shown twice by the clock (the hour repeated when daylight saving
//   ends) is its earlier instant. A reading the clock skipped is taken with the
//   offset in force before the skip, so 02:30 on a spring-forward night is the
//   instant the clock shows as 03:30.
//
// The result depends only on the date and the time-zone rules, never on
// earlier conversions. The rules are the ones the C library holds: it reads
// them on first use; after changing TZ, call tzset() before converting (the
// log operations do so themselves).
std::int64_t TimeValueOfDate(const DateTime& date);
// The same for the start of a calendar day.
std::int64_t TimeValueOfDate(const CalendarDate& date);

// The first year a logged date has a time value in, so that it can be
// compared and placed on a time axis.
inline constexpr int kFirstYearWithTimeValue = 1900;

// What tells the C library's time-zone rules apart, read after tzset(): TZ,
// the zone's names and its standard offset. Time values kept from an earlier
// conversion hold while it stays the same.
std::string TimeZoneStamp();

} // namespace tallivant::core
