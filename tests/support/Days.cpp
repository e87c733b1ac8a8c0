#include "tests/support/Days.h"

#include <cstdint>

SystemTime Day(int year, int month, int day) {
    SystemTime date;
    date.wYear = static_cast<std::uint16_t>(year);
    date.wMonth = static_cast<std::uint16_t>(month);
    date.wDay = static_cast<std::uint16_t>(day);
    return date;
}
