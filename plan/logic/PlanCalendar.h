#pragma once

#include "core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>

// Calendar months as the plan counts them: one number a month, year x 12 +
// (month - 1), so that month arithmetic is plain addition.

namespace tallivant::plan {

// The years a plan's months may fall in.
inline constexpr int kPlanFirstYear = 1900;
inline constexpr int kPlanLastYear = 9999;

// month: 1 to 12.
int CalendarMonth(int year, int month);
int YearOf(int calendarMonth);
// 1 to 12.
int MonthNumberOf(int calendarMonth);

// "Jul 2029", as the tables show a month.
std::u16string ShortMonthText(int calendarMonth);
// "July 2029", as sentences name a month.
std::u16string LongMonthText(int calendarMonth);
// "2029-07", as files keep a month.
std::string MonthKey(int calendarMonth);
// A month kept as "YYYY-MM"; nothing for anything else or a month that does
// not exist.
std::optional<int> ParseMonthKey(std::string_view text);
// A month as typed: "Jul 2029", "July 2029", "7/2029", "07/2029", "2029-07";
// nothing for anything else or a month that does not exist.
std::optional<int> ParseTypedMonth(std::u16string_view text);

} // namespace tallivant::plan
