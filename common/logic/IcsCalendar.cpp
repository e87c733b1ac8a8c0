/*
 * Turns a list of all-day events into iCalendar text. IcsCalendar gathers events through add, and
 * text writes the calendar header, then one VEVENT for each event whose date passes
 * IsCalendarDate, then the footer. Every content line goes through IcsFoldedLine, which folds it
 * and ends it with CR LF. Free texts are escaped by IcsText before folding, so an escape such as
 * \n is counted among the octets of the line it lands on.
 */
#include "common/logic/IcsCalendar.h"

#include "core/TextConversion.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace tallivant::common {

namespace {

// The CR LF that ends a line is not counted, because it is appended after the cut.
constexpr std::size_t kMaxLineOctets = 75;

std::string DateValue(const CalendarDate& date) {
    char buffer[16];
    // Zero-padded, so 2024-03-07 gives "20240307".
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
    return buffer;
}

std::string StampValue(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds{seconds}};
    // floor rounds toward the past, so a moment before 1970 still falls in its own day and its
    // time of day is never negative. For example, 90061 seconds gives 1970-01-02 01:01:01, written
    // "19700102T010101Z".
    const sys_days day = floor<days>(moment);
    const year_month_day ymd{day};
    const hh_mm_ss time{moment - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

CalendarDate NextDay(const CalendarDate& date) {
    using namespace std::chrono;
    // Going through sys_days lets month and year ends roll over. For example, 2023-12-31 gives
    // 2024-01-01 and 2024-02-28 gives 2024-02-29.
    const year_month_day next{
        sys_days{year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                                day{static_cast<unsigned>(date.day)}}} +
        days{1}};
    return {static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
            static_cast<int>(static_cast<unsigned>(next.day()))};
}

} // namespace

std::string IcsText(std::u16string_view text) {
    std::string escaped;
    const std::string utf8 = Utf16ToUtf8(text);
    // Works on UTF-8 bytes. Every byte of a multi-byte sequence is 0x80 or above, so none of them
    // matches a character tested here, and they are copied unchanged.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\r' || c == '\n') {
            escaped += "\\n";
            // A CR LF pair becomes a single \n, not two.
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                ++i;
            }
        } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
            continue;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string IcsFoldedLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxLineOctets;
    while (line.size() > room) {
        // Back to the start of a UTF-8 sequence, so that no character is split.
        std::size_t cut = room;
        // Continuation bytes have 10 as their top bits. For example, with room 75, if line[75]
        // continues a two-byte character that starts at 74, the cut moves to 74 and that character
        // begins the next line.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        // The space that starts a continuation line counts among its octets.
        room = kMaxLineOctets - 1;
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

IcsCalendar::IcsCalendar(std::string productId) : productId_(std::move(productId)) {}

void IcsCalendar::add(IcsEvent event) {
    events_.push_back(std::move(event));
}

std::string IcsCalendar::text(std::int64_t stampSeconds) const {
    // Made once, so every event carries the same DTSTAMP.
    const std::string stamp = StampValue(stampSeconds);
    std::string ics = IcsFoldedLine("BEGIN:VCALENDAR") + IcsFoldedLine("VERSION:2.0") +
                      IcsFoldedLine("PRODID:" + productId_) + IcsFoldedLine("CALSCALE:GREGORIAN");
    for (const IcsEvent& event : events_) {
        // DTSTART has four digits for the year.
        if (!IsCalendarDate(event.date)) {
            continue;
        }
        ics += IcsFoldedLine("BEGIN:VEVENT");
        // The uid is escaped like any other text; it is converted to UTF-16 first because that is
        // what IcsText takes.
        ics += IcsFoldedLine("UID:" + IcsText(Utf8ToUtf16(event.uid)));
        ics += IcsFoldedLine("DTSTAMP:" + stamp);
        ics += IcsFoldedLine("DTSTART;VALUE=DATE:" + DateValue(event.date));
        // The last day of the calendar has no day after it; an all-day event
        // without an end lasts its one day.
        if (const CalendarDate end = NextDay(event.date); IsCalendarDate(end)) {
            ics += IcsFoldedLine("DTEND;VALUE=DATE:" + DateValue(end));
        }
        ics += IcsFoldedLine("SUMMARY:" + IcsText(event.summary));
        if (!event.description.empty()) {
            ics += IcsFoldedLine("DESCRIPTION:" + IcsText(event.description));
        }
        // Marks the event as not taking up time, so it does not show the day as busy.
        ics += IcsFoldedLine("TRANSP:TRANSPARENT");
        ics += IcsFoldedLine("END:VEVENT");
    }
    ics += IcsFoldedLine("END:VCALENDAR");
    return ics;
}

} // namespace tallivant::common
