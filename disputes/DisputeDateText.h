#pragma once

#include "core/TypedDate.h"

#include <QString>

#include <optional>

// Dates of the dispute log as the user types and reads them: in the order of
// the locale's short dates, with the locale's separator.
DateOrder LocaleDateOrder();
QString LocaleDateText(const std::optional<CalendarDate>& date);
// "month/day/year" and the like, to say what a box takes.
QString LocaleDateHint();
CalendarDate Today();
