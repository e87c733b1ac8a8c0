#pragma once

#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A plan's dates as a calendar file (iCalendar, RFC 5545) that desktop
// calendars import: one all-day event on the first day of the month each debt
// is paid off in, and one for the month the last is, on common/logic/IcsCalendar;
// the events' UIDs stay the same when the file is made again, so a calendar
// updates what it imported before.

namespace tallivant::plan {

// stampUtc: the time the file is made, seconds since 1970 (UTC), for DTSTAMP.
std::string PlanCalendarIcs(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome,
                            std::u16string_view strategyName, std::int64_t stampUtc);

} // namespace tallivant::plan
