/*
 * Converts between the plan's one-number calendar months and the text forms that tables,
 * sentences, files and typed input use. Every parser ends in Month, which rejects years outside
 * kPlanFirstYear to kPlanLastYear and months outside 1 to 12 before forming the number. The
 * formatters use division and remainder by 12, which give the right answer for the non-negative
 * numbers those years produce.
 */
#include "plan/logic/PlanCalendar.h"

#include "core/TextConversion.h"

#include <array>

namespace tallivant::plan {

namespace {
constexpr std::array<std::u16string_view, 12> kMonthNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};

std::optional<int> Month(int year, int month) {
    if (year < kPlanFirstYear || year > kPlanLastYear || month < 1 || month > 12) {
        return std::nullopt;
    }
    return CalendarMonth(year, month);
}

// A run of 1 to 4 ASCII digits as a number; nothing for anything else.
std::optional<int> Digits(std::u16string_view text, std::size_t most) {
    // most bounds the length, so the value stays within 9999 and cannot overflow; empty text
    // fails.
    if (text.empty() || text.size() > most) {
        return std::nullopt;
    }
    int value = 0;
    for (char16_t c : text) {
        // Any sign, space or other non-digit rejects the whole run.
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

char16_t Lower(char16_t c) {
    // Only ASCII letters change case; every other character passes through as it is.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// A month's name in full or by its first three letters, in any case.
std::optional<int> MonthByName(std::u16string_view word) {
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        const std::u16string_view name = kMonthNames[i];
        // A three-letter word is compared with the name's first three letters, and a word of any
        // other length only with the whole name. An empty word matches nothing.
        if (word.size() != 3 && word.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t c = 0; c < word.size() && same; ++c) {
            same = Lower(word[c]) == Lower(name[c]);
        }
        if (same) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}
} // namespace

int CalendarMonth(int year, int month) {
    // Example: July 2029 is 2029 x 12 + 6 = 24354.
    return year * 12 + (month - 1);
}

int YearOf(int calendarMonth) {
    return calendarMonth / 12;
}

int MonthNumberOf(int calendarMonth) {
    // For 24354, the remainder 6 gives month 7, and YearOf's division gives 2029.
    return calendarMonth % 12 + 1;
}

std::u16string ShortMonthText(int calendarMonth) {
    // The first three letters of the full name make the short form, so May reads the same both
    // ways.
    return std::u16string(kMonthNames[static_cast<std::size_t>(calendarMonth % 12)].substr(0, 3)) +
           u" " + Utf8ToUtf16(std::to_string(YearOf(calendarMonth)));
}

std::u16string LongMonthText(int calendarMonth) {
    return std::u16string(kMonthNames[static_cast<std::size_t>(calendarMonth % 12)]) + u" " +
           Utf8ToUtf16(std::to_string(YearOf(calendarMonth)));
}

std::string MonthKey(int calendarMonth) {
    const int month = MonthNumberOf(calendarMonth);
    // Months under 10 get a leading zero, giving the fixed seven characters that ParseMonthKey
    // requires.
    return std::to_string(YearOf(calendarMonth)) + (month < 10 ? "-0" : "-") +
           std::to_string(month);
}

std::optional<int> ParseMonthKey(std::string_view text) {
    if (text.size() != 7 || text[4] != '-') {
        return std::nullopt;
    }
    // Widening the text lets the same Digits check the four year and two month characters.
    const std::u16string wide = Utf8ToUtf16(text);
    const auto year = Digits(std::u16string_view(wide).substr(0, 4), 4);
    const auto month = Digits(std::u16string_view(wide).substr(5, 2), 2);
    return year && month ? Month(*year, *month) : std::nullopt;
}

std::optional<int> ParseTypedMonth(std::u16string_view text) {
    // Only spaces are trimmed, at both ends.
    while (!text.empty() && text.front() == u' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u' ') {
        text.remove_suffix(1);
    }
    // find returns the first dash, so this form needs exactly four characters before it. The month
    // may be one or two digits, so "2029-7" also passes.
    if (const std::size_t dash = text.find(u'-'); dash == 4) {
        const auto year = Digits(text.substr(0, 4), 4);
        const auto month = Digits(text.substr(5), 2);
        return year && month ? Month(*year, *month) : std::nullopt;
    }
    if (const std::size_t slash = text.find(u'/'); slash != std::u16string_view::npos) {
        const auto month = Digits(text.substr(0, slash), 2);
        const auto year = Digits(text.substr(slash + 1), 4);
        // The year must be exactly four digits and the month one or two, so "7/2029" and "07/2029"
        // both pass.
        return year && month && text.size() - slash - 1 == 4 ? Month(*year, *month) : std::nullopt;
    }
    // Otherwise the text must be a month name, then one or more spaces, then a four-digit year.
    const std::size_t space = text.find(u' ');
    if (space == std::u16string_view::npos) {
        return std::nullopt;
    }
    const auto month = MonthByName(text.substr(0, space));
    std::u16string_view rest = text.substr(space);
    while (!rest.empty() && rest.front() == u' ') {
        rest.remove_prefix(1);
    }
    const auto year = rest.size() == 4 ? Digits(rest, 4) : std::nullopt;
    return year && month ? Month(*year, *month) : std::nullopt;
}

} // namespace tallivant::plan
