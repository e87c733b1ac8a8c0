/*
 * Fills a DateTime's date and time fields from plain ints.
 */
#include "tests/support/Days.h"

#include <cstdint>

namespace tallivant::test_support {

DateTime Day(int year, int month, int day, int hour, int minute, int second) {
    DateTime date;
    // There is no range check: each value is cast to 16 bits, so -1 becomes 65535.
    date.year = static_cast<std::uint16_t>(year);
    date.month = static_cast<std::uint16_t>(month);
    date.day = static_cast<std::uint16_t>(day);
    date.hour = static_cast<std::uint16_t>(hour);
    date.minute = static_cast<std::uint16_t>(minute);
    date.second = static_cast<std::uint16_t>(second);
    return date;
}

} // namespace tallivant::test_support
