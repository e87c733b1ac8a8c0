#pragma once

namespace tallivant::core {

// A day of the calendar: the one date type of the program. Every log keeps
// its dates as one (the score log with a time of day, DateTime), and every
// window, print-out and CSV text is made from one. Fields out of range come
// only from a damaged file and are kept as read.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

} // namespace tallivant::core
