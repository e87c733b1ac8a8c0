/*
 * Reads dates that people type in one of three orders, with or without separators, and dates kept
 * as ISO text, checking each against the Gregorian calendar. partsOf cuts typed text into digit
 * runs. CouldBeTypedDate only bounds their count and lengths, so it accepts text still being
 * typed. ReadTypedDate also needs three whole parts, or one run that readWithoutSeparators reads
 * in a single way, and a date that exists. Before and DayNumber order dates and measure the
 * distance between them.
 */
#include "core/TypedDate.h"

#include <array>
#include <cstdio>
#include <tuple>
#include <vector>

namespace tallivant::core {

namespace {
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kDayOrMonthDigits = 2;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isSeparator(char16_t c) {
    return c == u'/' || c == u'.' || c == u'-' || c == u' ';
}

// Expects digits only; at most eight are ever passed, so the int cannot overflow.
int valueOf(std::u16string_view digits) {
    int value = 0;
    for (char16_t c : digits) {
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The parts of the text between separators, or nothing when a character is
// neither a digit nor a separator.
std::optional<std::vector<std::u16string_view>> partsOf(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    // Running i up to the size flushes the last part. Neighbouring separators give an empty part:
    // "3//2025" yields 3, an empty part and 2025.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text[i])) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    return parts;
}

// Where the year stands among the three parts.
std::size_t yearPlace(DateOrder order) {
    return order == DateOrder::YearMonthDay ? 0 : 2;
}

// CalendarDate is filled as year, month, day. Year/month/day order falls through to the same
// month-then-day reading that month/day/year uses.
CalendarDate dateOf(DateOrder order, int first, int second, int year) {
    // first and second are the two parts other than the year, in text order.
    switch (order) {
    case DateOrder::DayMonthYear:
        return {year, second, first};
    case DateOrder::MonthDayYear:
        return {year, first, second};
    case DateOrder::YearMonthDay:
        break;
    }
    return {year, first, second};
}

std::optional<CalendarDate> readWithoutSeparators(std::u16string_view digits, DateOrder order) {
    if (digits.size() < kYearDigits + 2 || digits.size() > kYearDigits + 2 * kDayOrMonthDigits) {
        return std::nullopt;
    }
    const bool yearFirst = yearPlace(order) == 0;
    const std::u16string_view year =
        yearFirst ? digits.substr(0, kYearDigits) : digits.substr(digits.size() - kYearDigits);
    const std::u16string_view rest =
        yearFirst ? digits.substr(kYearDigits) : digits.substr(0, digits.size() - kYearDigits);
    std::optional<CalendarDate> found;
    int readings = 0;
    // Every split of the remaining digits into two runs of one or two digits is tried; with eight
    // digits only the 2+2 split passes.
    for (std::size_t split = 1; split < rest.size(); ++split) {
        const std::u16string_view first = rest.substr(0, split);
        const std::u16string_view second = rest.substr(split);
        if (first.size() > kDayOrMonthDigits || second.size() > kDayOrMonthDigits) {
            continue;
        }
        const CalendarDate date = dateOf(order, valueOf(first), valueOf(second), valueOf(year));
        if (IsCalendarDate(date)) {
            found = date;
            ++readings;
        }
    }
    // In day/month/year order "3122025" splits as 3|12 and 31|2. Only 3 December exists, so it is
    // the date returned.
    return readings == 1 ? found : std::nullopt;
}
} // namespace

bool IsCalendarDate(const CalendarDate& date) {
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1) {
        return false;
    }
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years; 1900 is not (divisible by 100 but not by 400). The range test
    // above runs first so that the month can index the table.
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int days = kDays[static_cast<std::size_t>(date.month - 1)] + (leap && date.month == 2);
    return date.day <= days;
}

bool CouldBeTypedDate(std::u16string_view text, DateOrder order) {
    const auto parts = partsOf(text);
    if (!parts || parts->size() > 3) {
        return false;
    }
    // One run stands for typing without separators, so only its total length is bounded; empty
    // text passes as one empty run.
    if (parts->size() == 1) {
        return parts->front().size() <= kYearDigits + 2 * kDayOrMonthDigits;
    }
    // Parts may still be empty or missing, so a half-typed "12/" is accepted.
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const std::size_t longest = i == yearPlace(order) ? kYearDigits : kDayOrMonthDigits;
        if ((*parts)[i].size() > longest) {
            return false;
        }
    }
    return true;
}

std::optional<CalendarDate> ReadTypedDate(std::u16string_view text, DateOrder order) {
    if (!CouldBeTypedDate(text, order)) {
        return std::nullopt;
    }
    const std::vector<std::u16string_view> parts = *partsOf(text);
    if (parts.size() == 1) {
        return readWithoutSeparators(parts.front(), order);
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const std::size_t yearAt = yearPlace(order);
    std::array<int, 2> others{};
    std::size_t other = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool year = i == yearAt;
        // Day and month may be one or two digits, but the year must be exactly four, so "1/2/25"
        // is refused.
        if (parts[i].empty() || (year && parts[i].size() != kYearDigits)) {
            return std::nullopt;
        }
        if (!year) {
            others[other++] = valueOf(parts[i]);
        }
    }
    const CalendarDate date = dateOf(order, others[0], others[1], valueOf(parts[yearAt]));
    return IsCalendarDate(date) ? std::optional<CalendarDate>(date) : std::nullopt;
}

std::string IsoDateText(const CalendarDate& date) {
    // Room for fields a damaged file gave, so that they are written whole.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

std::optional<CalendarDate> ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // Any non-digit in either field clears digits; a value built from such characters is discarded
    // along with the date.
    bool digits = true;
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            digits = digits && text[i] >= '0' && text[i] <= '9';
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CalendarDate date = {number(0, 4), number(5, 2), number(8, 2)};
    if (!digits || !IsCalendarDate(date)) {
        return std::nullopt;
    }
    return date;
}

bool Before(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Shifts the year to start in March so that a leap day falls last. Counts whole 400-year eras of
// 146097 days, flooring for negative years, then offsets the result. For 1970-01-01: year 1969,
// era 4, year of era 369, day of year 306, day of era 135080, and 4 × 146097 + 135080 - 719468 =
// 0.
std::int64_t DayNumber(const CalendarDate& date) {
    std::int64_t year = date.year;
    const std::int64_t month = date.month;
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace tallivant::core
