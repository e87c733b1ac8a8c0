#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::core {

// Where a time axis is ticked: on the starts of months, or of years when the
// span is long, so that a tick means a date a reader can name.
struct CalendarTick {
    std::int64_t time = 0; // the time value of local midnight on the first day
    std::u16string label;  // "Mar 2024" at a month start, "2024" at a year start

    friend bool operator==(const CalendarTick&, const CalendarTick&) = default;
};

// The month or year starts from first to last (time values), every one or
// every few of them, so that at most maxTicks are given; at least one step of
// a month. Nothing when last is before first.
std::vector<CalendarTick> CalendarTicks(std::int64_t first, std::int64_t last, int maxTicks);

} // namespace tallivant::core
