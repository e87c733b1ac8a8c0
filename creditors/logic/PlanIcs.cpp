/*
 * Writes a debt plan's payoff months as iCalendar text. There is one all-day event on the first of
 * each month a debt is paid off, and one for the month the whole plan ends. Every line goes
 * through FoldIcsLine, which breaks it past the octet limit and ends it with CRLF, and every free
 * text goes through IcsText for escaping. Each UID joins a per-debt or debt-free part with the
 * strategy's word and the plan's first month, so the same plan gives the same UIDs; DTSTAMP is the
 * given time in UTC.
 */
#include "creditors/logic/PlanIcs.h"

#include "core/TextConversion.h"
#include "creditors/logic/PlanCalendar.h"
#include "creditors/logic/PlanReport.h"

#include <cstdio>
#include <ctime>

namespace {
// Octets allowed on one line before it is folded; a continuation line's leading space counts
// toward it.
constexpr std::size_t kMaxOctets = 75;

// The value is always the first day of the month, written as year, month and day in eight digits.
std::string DateValue(int calendarMonth) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d01", YearOf(calendarMonth),
                  MonthNumberOf(calendarMonth));
    return text;
}

std::string StampValue(std::int64_t stampUtc) {
    // stampUtc is taken as seconds since the epoch; gmtime_r gives UTC, which the trailing Z
    // states.
    const std::time_t time = static_cast<std::time_t>(stampUtc);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The strategy's name as a UID takes it: lower case, words joined by dashes.
std::string UidWord(std::u16string_view name) {
    // Example: "Pay  Minimums" gives "pay-minimums": a run of other characters becomes one dash,
    // none leads, and characters outside ASCII letters and digits count as separators.
    std::string word;
    for (char16_t c : name) {
        if (c >= u'A' && c <= u'Z') {
            word += static_cast<char>(c - u'A' + 'a');
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            word += static_cast<char>(c);
        } else if (!word.empty() && word.back() != '-') {
            word += '-';
        }
    }
    return word;
}
} // namespace

// An octet whose top two bits are 10 continues a UTF-8 character, so the scan groups a lead octet
// with its followers. A fold goes in before any character that would pass the limit.
std::string FoldIcsLine(std::string_view line) {
    std::string folded;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        // A UTF-8 character's octets stay on one line.
        std::size_t length = 1;
        while (i + length < line.size() &&
               (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        // The new line opens with a space, which is why width restarts at 1.
        if (width + length > kMaxOctets) {
            folded += "\r\n ";
            width = 1;
        }
        folded.append(line.substr(i, length));
        width += length;
        i += length;
    }
    // The result always ends in CRLF, even for an empty line.
    return folded + "\r\n";
}

// Backslash, semicolon and comma get a backslash, a newline becomes backslash-n, and carriage
// returns are dropped, so a CRLF break becomes a single backslash-n.
std::string IcsText(std::u16string_view text) {
    std::string escaped;
    for (const char c : Utf16ToUtf8(text)) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case ';':
            escaped += "\\;";
            break;
        case ',':
            escaped += "\\,";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string PlanCalendarIcs(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome,
                            std::u16string_view strategyName, std::int64_t stampUtc) {
    std::string ics;
    const auto line = [&ics](std::string_view text) { ics += FoldIcsLine(text); };
    const std::string stamp = StampValue(stampUtc);
    const std::string plan = UidWord(strategyName) + "-" + DateValue(outcome.firstMonth);
    const auto event = [&](const std::string& uid, int month, std::u16string_view summary,
                           std::u16string_view description) {
        // month counts from 1 at outcome.firstMonth, so month 1 is the plan's first calendar
        // month.
        const int calendarMonth = outcome.firstMonth + month - 1;
        line("BEGIN:VEVENT");
        line("UID:" + uid + "-" + plan + "@tallivant.invalid");
        line("DTSTAMP:" + stamp);
        line("DTSTART;VALUE=DATE:" + DateValue(calendarMonth));
        line("SUMMARY:" + IcsText(summary));
        line("DESCRIPTION:" + IcsText(description));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tallivant//Debt Plan//EN");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    // Only debts with a payoff month above zero get an event: 0 means nothing was owed at the
    // start and -1 that the plan never paid the debt off.
    for (std::size_t i = 0; i < debts.size() && i < outcome.paidOffMonth.size(); ++i) {
        const int month = outcome.paidOffMonth[i];
        if (month <= 0) {
            continue;
        }
        const std::u16string name = PlanDebtName(debts, i);
        event("debt-" + std::to_string(i + 1), month, name + u" paid off",
              u"The last payment to " + name + u" in " + PlanMonthText(outcome, month) + u" of " +
                  std::u16string(strategyName) + u", the debt plan.");
    }
    // The debt-free event appears only when the plan ended with nothing owed, and falls in its
    // last simulated month.
    if (outcome.finished && outcome.months > 0) {
        event("debt-free", outcome.months, u"Debt-free",
              u"The last debt is paid in " + PlanMonthText(outcome, outcome.months) + u" of " +
                  std::u16string(strategyName) + u", the debt plan.");
    }
    line("END:VCALENDAR");
    return ics;
}
