#include "tests/support/Days.h"

#include <cstdint>

namespace tallivant::test_support {

SystemTime Day(int year, int month, int day, int hour, int minute, int second) {
    SystemTime date;
    date.wYear = static_cast<std::uint16_t>(year);
    date.wMonth = static_cast<std::uint16_t>(month);
    date.wDay = static_cast<std::uint16_t>(day);
    date.wHour = static_cast<std::uint16_t>(hour);
    date.wMinute = static_cast<std::uint16_t>(minute);
    date.wSecond = static_cast<std::uint16_t>(second);
    return date;
}

} // namespace tallivant::test_support
