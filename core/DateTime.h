#pragma once

#include "core/CalendarDate.h"

namespace tallivant::core {

// A calendar date with a local time of day on it, as the score log keeps a
// reading (the clock's time when the entry was made, or the time a table
// gave). A file keeps it in the 16 bytes of eight 16-bit fields
// (ArchiveReader::ReadDateTime), and a save writes back every field as read.
struct DateTime : CalendarDate {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The day of the week the file holds beside the date, Sunday 0: worked out
    // when a date is chosen or imported, and never read by the program.
    int weekday = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace tallivant::core
