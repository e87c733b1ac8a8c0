#pragma once

#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <optional>

namespace tallivant::disputes {

// Whether the day is one of the legal public holidays of the United States
// (5 U.S.C. 6103(a)) or the weekday it is observed on: a holiday on a Saturday
// is kept the Friday before, one on a Sunday the Monday after. Every holiday
// is counted in every year, also those before it was made one: a law that
// counts business days is then never read as ending sooner than it does.
bool IsFederalHoliday(const CalendarDate& date);

// Monday to Friday, holidays aside.
bool IsBusinessDay(const CalendarDate& date);

// The business day that is `count` business days after the date (the date
// itself not counted); none past 9999-12-31.
std::optional<CalendarDate> AddBusinessDays(const CalendarDate& date, int count);

} // namespace tallivant::disputes
