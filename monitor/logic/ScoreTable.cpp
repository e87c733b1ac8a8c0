/*
 * Formats score records for display and for the CSV export, and builds the one column table that
 * the score pages share. Each column pairs a shown UTF-16 text with a CSV text in a narrow string.
 * The table and its columns are function-local statics: they are built on the first call and
 * returned by reference after that.
 */
#include "monitor/logic/ScoreTable.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/CsvColumns.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "monitor/AddItemTemplate.h"

#include <cstddef>
#include <string>

namespace tallivant::monitor {

namespace {

// "0%d/" below 10, "%d/" otherwise.
std::u16string TwoDigitsAndSlash(unsigned value) {
    // For example, 5 gives "05/" and 12 gives "12/".
    return (value < 10 ? u"0" : u"") + FormatUnsigned(value) + u"/";
}

void AppendNumber(std::u16string& text, unsigned value, int digits) {
    std::u16string part;
    // Runs at least `digits` times, and longer while digits remain. With 2 digits, 7 gives "07", 0
    // gives "00" and 123 gives "123".
    for (int i = 0; i < digits || value > 0; ++i) {
        part.insert(part.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    }
    text += part;
}

} // namespace

std::u16string ScoreDateText(const CalendarDate& date) {
    // The year is not padded. Day 5, month 3, year 2008 gives "05/03/2008".
    return TwoDigitsAndSlash(date.day) + TwoDigitsAndSlash(date.month) + FormatUnsigned(date.year);
}

// Replacements never bring in a CR, so one pass from the start finds the same
// CRs as searching again from the start after each replacement.
std::u16string ScoreNotesText(const std::u16string& notes) {
    std::u16string text;
    text.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == u'\r') {
            text.push_back(u' ');
            // Skipping here makes "a\r\nb" become "a b". For a CR at the end, i passes the size
            // and the loop ends.
            ++i; // the character after the CR goes with it
        } else {
            text.push_back(notes[i]);
        }
    }
    return text;
}

std::u16string ScoreCsvDateText(const DateTime& date) {
    // The ISO date, a space, then hours, minutes and seconds, each given at least two digits:
    // 2008-03-05 14:30:15.
    std::u16string text = Utf8ToUtf16(IsoDateText(date)) + u' ';
    AppendNumber(text, date.hour, 2);
    text += u':';
    AppendNumber(text, date.minute, 2);
    text += u':';
    AppendNumber(text, date.second, 2);
    return text;
}

const LogTable<ScoreRecord>& ScoreTable() {
    using Record = const ScoreRecord&;
    // Initialised once on the first call, and the language makes that initialisation thread-safe.
    // Each entry gives the heading, a share, a number, the shown text, the CSV text, a flag and
    // the entry dialog's item.
    static const std::vector<LogColumn<ScoreRecord>> kColumns = {
        {u"Date", 0.15, 200, [](Record r) { return ScoreDateText(r.date); },
         [](Record r) { return Utf16ToUtf8(ScoreCsvDateText(r.date)); }, true, AddItemId::Date},
        {u"Name", 0.175, 400, [](Record r) { return r.name; },
         [](Record r) { return CsvTextCell(r.name); }, true, AddItemId::Name},
        {u"Bureau", 0.175, 200, [](Record r) { return BureauText(r.bureau); },
         [](Record r) { return CsvTextCell(BureauText(r.bureau)); }, true, AddItemId::Bureau},
        {u"Score", 0.1, 200, [](Record r) { return FormatInt(r.score); },
         [](Record r) { return std::to_string(r.score); }, true, AddItemId::Score},
        // Worked out anew from the order of the log, never taken from a table.
        {u"Progress", 0.15, 200, [](Record r) { return FormatInt(r.progress); },
         [](Record r) { return std::to_string(r.progress); }, false},
        {u"Notes/Goals", 0.25, 500, [](Record r) { return ScoreNotesText(r.notes); },
         [](Record r) { return CsvTextCell(r.notes); }, true, AddItemId::Notes},
    };
    // Refers to kColumns, which is also static, so the columns live as long as the table.
    static const LogTable<ScoreRecord> kTable{u"Scores", u"Credit scores", u"Credit Scores.csv",
                                              u"CredMon", kColumns};
    return kTable;
}

} // namespace tallivant::monitor
