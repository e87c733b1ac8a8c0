/*
 * Reads the dates that spreadsheets write into a table, and works out from a column's dates with
 * slashes whether the day or the month comes first. Small readers over a string_view and a
 * position `at` take digits, single characters, a date and a time in turn, each moving `at` past
 * what it took. ParseCsvDate chains them and then checks the ranges. FindSlashOrder uses
 * SlashNumbers to look only at the first two numbers of each date, and its settled order is what
 * the import later passes to ParseCsvDate.
 */
#include "common/logic/CsvDate.h"

#include "core/TypedDate.h"

#include <charconv>

namespace tallivant::common {

namespace {

// 0 for Sunday, as the date picker reports the day of the week.
int DayOfWeek(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February are counted with the year before, so a leap day falls at the end of the
    // counted year and the year / 4 terms add it only to later dates.
    if (month < 3) {
        --year;
    }
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads from `fewest` to `most` digits at `at`, moving past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t fewest, std::size_t most,
            int& value) {
    std::size_t count = 0;
    // Stops at the first non-digit or after `most` digits, so "20245" read with most 4 takes
    // "2024" and leaves "5". With fewer than `fewest` digits, `at` stays where it was.
    while (at + count < text.size() && count < most && IsDigit(text[at + count])) {
        ++count;
    }
    if (count < fewest) {
        return false;
    }
    // Every call here allows at most four digits, so the value always fits an int.
    std::from_chars(text.data() + at, text.data() + at + count, value);
    at += count;
    return true;
}

bool Literal(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

std::string_view TrimmedOfSpaces(std::string_view text) {
    // Only the space character is trimmed here, not tabs.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "hh:mm" or "hh:mm:ss" to the end of the text; the hour may have one digit,
// as spreadsheets write 9:05.
bool Time(std::string_view text, std::size_t& at, Fields& fields) {
    // Seconds stay 0 when the text ends after the minutes. Example: "9:05" gives 9 and 5, "9:5"
    // fails because minutes need two digits, and "09:05:" fails because a colon needs two digits
    // after it.
    if (!Digits(text, at, 1, 2, fields.hour) || !Literal(text, at, ':') ||
        !Digits(text, at, 2, 2, fields.minute)) {
        return false;
    }
    if (Literal(text, at, ':') && !Digits(text, at, 2, 2, fields.second)) {
        return false;
    }
    return at == text.size();
}

bool IsoDate(std::string_view text, std::size_t& at, Fields& fields) {
    // Exactly four, two and two digits, so "2024-3-04" is refused, while dates with slashes allow
    // one digit.
    return Digits(text, at, 4, 4, fields.year) && Literal(text, at, '-') &&
           Digits(text, at, 2, 2, fields.month) && Literal(text, at, '-') &&
           Digits(text, at, 2, 2, fields.day);
}

// The two numbers before the year of "n/n/yyyy", in the order written.
bool SlashDate(std::string_view text, std::size_t& at, int& first, int& second, int& year) {
    // The year must have four digits, so "3/4/24" is no date here.
    return Digits(text, at, 1, 2, first) && Literal(text, at, '/') &&
           Digits(text, at, 1, 2, second) && Literal(text, at, '/') && Digits(text, at, 4, 4, year);
}

// The numbers of a date with slashes, also when they name no possible date.
bool SlashNumbers(std::string_view text, int& first, int& second) {
    text = TrimmedOfSpaces(text);
    std::size_t at = 0;
    int year = 0;
    // Text after a space, such as a time, is not checked here, so a date with a bad time still
    // counts toward the order.
    return SlashDate(text, at, first, second, year) && (at == text.size() || text[at] == ' ');
}

} // namespace

std::optional<DateTime> ParseCsvDate(std::string_view text, SlashOrder order) {
    text = TrimmedOfSpaces(text);
    Fields fields;
    std::size_t at = 0;
    bool timeMayFollowT = false;
    if (IsoDate(text, at, fields)) {
        timeMayFollowT = true;
    } else {
        // A failed ISO attempt may have moved `at`, so it is reset before the slash form is tried.
        at = 0;
        int first = 0, second = 0;
        if (!SlashDate(text, at, first, second, fields.year)) {
            return std::nullopt;
        }
        // Example: "3/4/2024" is 3 April under DayMonth and 4 March under MonthDay.
        fields.day = order == SlashOrder::DayMonth ? first : second;
        fields.month = order == SlashOrder::DayMonth ? second : first;
    }
    if (at < text.size()) {
        // A T introduces a time only after yyyy-mm-dd, so "3/4/2024T10:00" is refused.
        const bool separated = Literal(text, at, ' ') || (timeMayFollowT && Literal(text, at, 'T'));
        if (!separated || !Time(text, at, fields)) {
            return std::nullopt;
        }
    }
    // Both date forms take exactly four year digits, so after this check the year lies from 1900
    // to 9999. A well-formed but impossible time, such as 24:00 or 10:60, gives nothing.
    if (fields.year < 1900 || !IsCalendarDate({fields.year, fields.month, fields.day}) ||
        fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
        return std::nullopt;
    }
    DateTime date{{fields.year, fields.month, fields.day}};
    date.hour = fields.hour;
    date.minute = fields.minute;
    date.second = fields.second;
    date.weekday = DayOfWeek(fields.year, fields.month, fields.day);
    return date;
}

SlashDates FindSlashOrder(const std::vector<std::string>& fields, std::size_t firstRow) {
    std::vector<CsvDateField> placed;
    placed.reserve(fields.size());
    // Numbers the fields by consecutive rows from firstRow, then judges them like dates from
    // several columns.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        placed.push_back({fields[i], firstRow + i});
    }
    return FindSlashOrder(placed);
}

// Keeps three things: the first date with slashes, the first that can only be day/month, and the
// first that can only be month/day. Exactly one kind found settles the order. Both or neither
// leaves the order unsettled, with the first date as example, and no date with slashes gives
// Kind::None. Example: "13/02/2024" followed by "02/14/2024" finds both kinds, so the result is
// Unsettled.
SlashDates FindSlashOrder(const std::vector<CsvDateField>& fields) {
    SlashDates found;
    std::optional<SlashDates> dayFirst;
    std::optional<SlashDates> monthFirst;
    for (const CsvDateField& field : fields) {
        int first = 0, second = 0;
        if (!SlashNumbers(field.text, first, second)) {
            continue;
        }
        const SlashDates here{SlashDates::Kind::Settled, SlashOrder::DayMonth,
                              std::string(TrimmedOfSpaces(field.text)), field.row};
        // here is built as Settled. The copy kept as found is marked Unsettled, while the dayFirst
        // and monthFirst copies stay Settled.
        if (found.kind == SlashDates::Kind::None) {
            found = here;
            found.kind = SlashDates::Kind::Unsettled;
        }
        // Only a number that can be a day tells anything.
        if (first > 12 && first <= 31 && second <= 12 && !dayFirst) {
            dayFirst = here;
        } else if (second > 12 && second <= 31 && first <= 12 && !monthFirst) {
            monthFirst = here;
            monthFirst->order = SlashOrder::MonthDay;
        }
    }
    if (dayFirst && !monthFirst) {
        return *dayFirst;
    }
    if (monthFirst && !dayFirst) {
        return *monthFirst;
    }
    return found;
}

std::u16string SlashOrderName(SlashOrder order) {
    return order == SlashOrder::DayMonth ? u"day/month/year" : u"month/day/year";
}

} // namespace tallivant::common
