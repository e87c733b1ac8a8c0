#pragma once

#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <QString>

#include <optional>
#include <string>

namespace tallivant::disputes {

// Dates of the dispute log as the user types and reads them: in the order of
// the locale's short dates, with the locale's separator.
DateOrder LocaleDateOrder();
QString LocaleDateText(const std::optional<CalendarDate>& date);
// "month/day/year" and the like, to say what a box takes.
QString LocaleDateHint();
CalendarDate Today();
// A text of the dispute logic as the toolkit shows it.
QString Q(const std::u16string& text);

} // namespace tallivant::disputes
