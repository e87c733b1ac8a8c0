#pragma once

#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::common {

// One all-day event of a calendar file.
struct IcsEvent {
    // Unique and the same at every export, so that a calendar program that
    // reads the file again updates the event instead of adding it twice.
    std::string uid;
    CalendarDate date;
    std::u16string summary;
    // Left out when empty.
    std::u16string description;
};

// A calendar file (iCalendar, RFC 5545) of all-day events: a VCALENDAR with
// VERSION and PRODID, each event a VEVENT with UID, DTSTAMP, DTSTART and DTEND
// as dates (no DTEND for the last day, 9999-12-31; an event past it is left
// out), SUMMARY and DESCRIPTION. Texts are escaped, lines end in CR LF and
// are folded to at most 75 octets, never inside a UTF-8 sequence.
class IcsCalendar {
public:
    // productId: who made the file, as "-//Maker//Product//EN".
    explicit IcsCalendar(std::string productId);

    void add(IcsEvent event);
    const std::vector<IcsEvent>& events() const { return events_; }

    // The file's bytes; stampSeconds, the seconds since 1970 in UTC, is the
    // moment the file is made (each event's DTSTAMP).
    std::string text(std::int64_t stampSeconds) const;

private:
    std::string productId_;
    std::vector<IcsEvent> events_;
};

// A TEXT value: backslash, semicolon and comma escaped, a line break (CR LF,
// LF or CR) as \n, other control characters but the tab left out.
std::string IcsText(std::u16string_view text);

// One content line folded: at most 75 octets a line, each further line
// starting with a space, every line ended by CR LF.
std::string IcsFoldedLine(std::string_view line);

} // namespace tallivant::common
