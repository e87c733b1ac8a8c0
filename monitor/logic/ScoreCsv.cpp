#include "monitor/logic/ScoreCsv.h"

#include "core/TextConversion.h"
#include "monitor/logic/Bureau.h"
#include "monitor/logic/ScoreList.h"

#include <charconv>

namespace {
const std::vector<std::string> kColumns = {"Date",  "Name",     "Bureau",
                                           "Score", "Progress", "Notes/Goals"};
enum Column { kDate, kName, kBureau, kScore, kProgress, kNotes };

constexpr std::int32_t kLowestScore = 300;
constexpr std::int32_t kHighestScore = 900;

void AppendNumber(std::u16string& text, unsigned value, int digits) {
    std::u16string part;
    for (int i = 0; i < digits || value > 0; ++i) {
        part.insert(part.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    }
    text += part;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// 0 for Sunday, as the date picker reports the day of the week.
int DayOfWeek(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) {
        --year;
    }
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

// Reads exactly `width` digits at `at`, moving past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t width, int& value) {
    if (at + width > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    for (std::size_t i = 0; i < width; ++i) {
        if (first[i] < '0' || first[i] > '9') {
            return false;
        }
    }
    std::from_chars(first, first + width, value);
    at += width;
    return true;
}

bool Literal(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

std::optional<std::int32_t> BureauOf(const std::string& field) {
    const std::u16string typed = CsvText(field);
    for (std::int32_t bureau = 0; bureau < kBureauCount; ++bureau) {
        if (SameIgnoringAsciiCase(typed, BureauText(bureau))) {
            return bureau;
        }
    }
    return std::nullopt;
}
} // namespace

std::u16string ScoreCsvDateText(const SystemTime& date) {
    std::u16string text;
    AppendNumber(text, date.wYear, 4);
    text += u'-';
    AppendNumber(text, date.wMonth, 2);
    text += u'-';
    AppendNumber(text, date.wDay, 2);
    text += u' ';
    AppendNumber(text, date.wHour, 2);
    text += u':';
    AppendNumber(text, date.wMinute, 2);
    text += u':';
    AppendNumber(text, date.wSecond, 2);
    return text;
}

std::optional<SystemTime> ParseScoreCsvDate(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Literal(text, at, '-') || !Digits(text, at, 2, month) ||
        !Literal(text, at, '-') || !Digits(text, at, 2, day)) {
        return std::nullopt;
    }
    if (at < text.size()) {
        if (!Literal(text, at, ' ') || !Digits(text, at, 2, hour) || !Literal(text, at, ':') ||
            !Digits(text, at, 2, minute)) {
            return std::nullopt;
        }
        if (at < text.size() && (!Literal(text, at, ':') || !Digits(text, at, 2, second))) {
            return std::nullopt;
        }
        if (at != text.size()) {
            return std::nullopt;
        }
    }
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    SystemTime date;
    date.wYear = static_cast<std::uint16_t>(year);
    date.wMonth = static_cast<std::uint16_t>(month);
    date.wDayOfWeek = static_cast<std::uint16_t>(DayOfWeek(year, month, day));
    date.wDay = static_cast<std::uint16_t>(day);
    date.wHour = static_cast<std::uint16_t>(hour);
    date.wMinute = static_cast<std::uint16_t>(minute);
    date.wSecond = static_cast<std::uint16_t>(second);
    return date;
}

std::string ScoreCsv(const ScoreCollection& scores, int filterSelection) {
    std::vector<CsvRow> rows;
    rows.push_back(kColumns);
    for (const ScoreRecord& record : scores) {
        if (!PassesBureauFilter(record, filterSelection)) {
            continue;
        }
        rows.push_back(
            {Utf16ToUtf8(ScoreCsvDateText(record.date)), CsvTextCell(Utf16ToUtf8(record.name)),
             CsvTextCell(Utf16ToUtf8(BureauText(record.bureau))), std::to_string(record.score),
             std::to_string(record.progress), CsvTextCell(Utf16ToUtf8(record.notes))});
    }
    return WriteCsv(rows);
}

ScoreImport ImportScoreCsv(std::string_view text) {
    ScoreImport result;
    CsvImportTable table = OpenCsvImport(text, kColumns, {kDate, kBureau, kScore});
    if (table.error) {
        result.error = table.error;
        return result;
    }
    result.accepted.reserve(CsvRowsAtMost(text));
    const auto& columns = table.columns;
    const auto field = [&columns](const CsvRow& row, Column column) {
        return CsvField(row, columns[static_cast<std::size_t>(column)]);
    };
    for (std::size_t i = 1; table.NextRow(); ++i) {
        const CsvRow& row = table.row;
        const std::string dateField = field(row, kDate);
        const std::optional<SystemTime> date = ParseScoreCsvDate(dateField);
        if (!date) {
            result.refused.push_back({i + 1, u"Date \"" + CsvText(dateField) +
                                                 u"\" is not a possible date written as "
                                                 u"yyyy-mm-dd hh:mm:ss."});
            continue;
        }
        const std::string bureauField = field(row, kBureau);
        const std::optional<std::int32_t> bureau = BureauOf(bureauField);
        if (!bureau) {
            result.refused.push_back({i + 1, u"Bureau \"" + CsvText(bureauField) +
                                                 u"\" is not Equifax, Experian, Trans Union or "
                                                 u"FICO."});
            continue;
        }
        const std::string scoreField = field(row, kScore);
        const auto score = CsvWholeNumber(scoreField, kHighestScore);
        if (!score || *score < kLowestScore) {
            result.refused.push_back({i + 1, u"Score \"" + CsvText(scoreField) +
                                                 u"\" is not a whole number from 300 to 900."});
            continue;
        }
        ScoreRecord record;
        record.bureau = *bureau;
        record.date = *date;
        record.name = CsvText(field(row, kName));
        record.score = static_cast<std::int32_t>(*score);
        record.notes = CsvText(field(row, kNotes));
        result.accepted.push_back(std::move(record));
    }
    if (table.error) {
        result = ScoreImport{};
        result.error = table.error;
    }
    return result;
}
