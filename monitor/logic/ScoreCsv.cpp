/*
 * Writes the score log as a spreadsheet table and reads such a table back into records, then moves
 * imported rows already in the log to the duplicates. Export and import both use ScoreTable's
 * columns, through the shared LogCsv and ReadCsvRows helpers. ScoreLogDescription bundles the
 * table, the import and the duplicate step for the code every log shares. Import checks each row's
 * date, then bureau, then score, and the first failure becomes that row's message.
 */
#include "monitor/logic/ScoreCsv.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/ImportDuplicates.h"
#include "core/TextConversion.h"
#include "monitor/logic/ScoreList.h"
#include "monitor/logic/ScoreOrder.h"
#include "monitor/logic/ScoreTable.h"

#include <algorithm>
#include <tuple>

namespace tallivant::monitor {

namespace {
// Short names for the table's column numbers, used to pick a row's fields.
constexpr std::size_t kDate = kScoreDateColumn, kName = kScoreNameColumn,
                      kBureau = kScoreBureauColumn, kScore = kScoreScoreColumn,
                      kNotes = kScoreNotesColumn;

// The same range the refusal message names.
constexpr std::int32_t kLowestScore = 300;
constexpr std::int32_t kHighestScore = 900;

std::optional<std::int32_t> BureauOf(const std::string& field) {
    return BureauFromText(CsvText(field));
}

// What makes two readings the same: the day (not the time, which a table
// typed by hand leaves out), bureau, score and name.
auto ReadingKey(const ScoreRecord& record) {
    // std::tie yields a tuple of references, so keys compare field by field in place; the time of
    // day is left out, so 9:00 and 17:00 on one day with the same bureau, score and name match.
    return std::tie(record.date.year, record.date.month, record.date.day, record.bureau,
                    record.score, record.name);
}
} // namespace

std::string ScoreCsv(const ScoreCollection& scores, int filterSelection) {
    // Only rows that pass the list's bureau filter are written.
    return LogCsv<ScoreRecord>(ScoreTable(), scores, [filterSelection](const ScoreRecord& record) {
        return PassesBureauFilter(record, filterSelection);
    });
}

ScoreImport ImportScoreCsv(std::string_view text, SlashOrder unsettled) {
    const auto readRow =
        [](const CsvRow& row, const std::vector<std::optional<std::size_t>>& columns,
           SlashOrder order, ScoreRecord& record) -> std::optional<std::u16string> {
        // columns is indexed by the table's column numbers and gives each column's place in this
        // file's rows.
        const auto field = [&](std::size_t column) { return CsvField(row, columns[column]); };
        const std::string dateField = field(kDate);
        const std::optional<DateTime> date = ParseCsvDate(dateField, order);
        if (!date) {
            return u"Date \"" + CsvText(dateField) +
                   u"\" is not a possible date written as yyyy-mm-dd or " + SlashOrderName(order) +
                   u", with or without a time.";
        }
        const std::string bureauField = field(kBureau);
        const std::optional<std::int32_t> bureau = BureauOf(bureauField);
        if (!bureau) {
            return u"Bureau \"" + CsvText(bureauField) +
                   u"\" is not Equifax, Experian, Trans Union or FICO.";
        }
        const std::string scoreField = field(kScore);
        // The upper bound goes to CsvWholeNumber and the lower one is checked here; 250 and 950
        // both get the same message.
        const auto score = CsvWholeNumber(scoreField, kHighestScore);
        if (!score || *score < kLowestScore) {
            return u"Score \"" + CsvText(scoreField) + u"\" is not a whole number from 300 to 900.";
        }
        // Fields are stored only once every check has passed, so a refused row leaves record as
        // this lambda found it.
        record.bureau = *bureau;
        record.date = *date;
        record.name = CsvText(field(kName));
        record.score = static_cast<std::int32_t>(*score);
        record.notes = CsvText(field(kNotes));
        return std::nullopt;
    };
    return ReadCsvRows<ScoreRecord>(
        text, {CsvNames(ScoreTable()), {kDate, kBureau, kScore}, {kDate}}, unsettled, readRow);
}

void SetAsideScoreDuplicates(ScoreImport& imported, const ScoreCollection& log) {
    // Rows are compared by ReadingKey, the day, bureau, score and name.
    SetAsideDuplicates(imported.accepted, imported.duplicates, log,
                       [](const ScoreRecord& record) { return ReadingKey(record); });
}

const LogDescription<ScoreRecord>& ScoreLogDescription() {
    // Dates with slashes are read in the order the table settles or the user picks.
    static const LogDescription<ScoreRecord> kDescription{ScoreTable(), &ImportScoreCsv,
                                                          &SetAsideScoreDuplicates};
    return kDescription;
}

} // namespace tallivant::monitor
