#include "monitor/logic/ScoreCsv.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/ImportDuplicates.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "monitor/logic/ScoreList.h"
#include "monitor/logic/ScoreOrder.h"
#include "monitor/logic/ScoreTable.h"

#include <algorithm>
#include <tuple>

namespace {
constexpr std::size_t kDate = kScoreDateColumn, kName = kScoreNameColumn,
                      kBureau = kScoreBureauColumn, kScore = kScoreScoreColumn,
                      kNotes = kScoreNotesColumn;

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

std::optional<std::int32_t> BureauOf(const std::string& field) {
    return BureauFromText(CsvText(field));
}

// What makes two readings the same: the day (not the time, which a table
// typed by hand leaves out), bureau, score and name.
auto ReadingKey(const ScoreRecord& record) {
    return std::tie(record.date.year, record.date.month, record.date.day, record.bureau,
                    record.score, record.name);
}
} // namespace

std::u16string ScoreCsvDateText(const DateTime& date) {
    std::u16string text = Utf8ToUtf16(IsoDateText(date)) + u' ';
    AppendNumber(text, date.hour, 2);
    text += u':';
    AppendNumber(text, date.minute, 2);
    text += u':';
    AppendNumber(text, date.second, 2);
    return text;
}

std::string ScoreCsv(const ScoreCollection& scores, int filterSelection) {
    return LogCsv<ScoreRecord>(ScoreTable(), scores, [filterSelection](const ScoreRecord& record) {
        return PassesBureauFilter(record, filterSelection);
    });
}

ScoreImport ImportScoreCsv(std::string_view text, SlashOrder unsettled) {
    ScoreImport result;
    CsvImportTable table = OpenCsvImport(text, CsvNames(ScoreTable()), {kDate, kBureau, kScore});
    if (table.error) {
        result.error = table.error;
        return result;
    }
    result.accepted.reserve(CsvRowsAtMost(text));
    const auto& columns = table.columns;
    const auto field = [&columns](const CsvRow& row, std::size_t column) {
        return CsvField(row, columns[column]);
    };
    result.slashDates =
        SlashDatesOf(text, CsvNames(ScoreTable()), {kDate, kBureau, kScore}, {columns[kDate]});
    const SlashOrder order =
        result.slashDates.kind == SlashDates::Kind::Settled ? result.slashDates.order : unsettled;
    for (std::size_t i = 1; table.NextRow(); ++i) {
        const CsvRow& row = table.row;
        const std::string dateField = field(row, kDate);
        const std::optional<DateTime> date = ParseCsvDate(dateField, order);
        if (!date) {
            result.refused.push_back({i + 1, u"Date \"" + CsvText(dateField) +
                                                 u"\" is not a possible date written as "
                                                 u"yyyy-mm-dd or " +
                                                 SlashOrderName(order) +
                                                 u", with or without a time."});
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

void SetAsideScoreDuplicates(ScoreImport& imported, const ScoreCollection& log) {
    SetAsideDuplicates(imported.accepted, imported.duplicates, log,
                       [](const ScoreRecord& record) { return ReadingKey(record); });
}
