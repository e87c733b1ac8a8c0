#pragma once

#include "core/DateTime.h"
#include "core/Namespaces.h"

namespace tallivant::test_support {

// A moment of a calendar day, the way test logs date their readings; the day
// of the week is left at 0.
DateTime Day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace tallivant::test_support
