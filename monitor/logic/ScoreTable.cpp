#include "monitor/logic/ScoreTable.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/CsvColumns.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "monitor/AddItemTemplate.h"
#include "monitor/logic/ScoreCsv.h"
#include "monitor/logic/ScoreList.h"

#include <string>

const LogTable<ScoreRecord>& ScoreTable() {
    using Record = const ScoreRecord&;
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
    static const LogTable<ScoreRecord> kTable{
        u"Scores", u"Credit scores", u"Credit Scores.csv", u"CredMon", kColumns,
        // Dates with slashes are read in the order the table settles or the user picks.
        &ImportScoreCsv, &SetAsideScoreDuplicates};
    return kTable;
}
