/*
 * Turns a score collection into the score list's rows under a bureau filter, and maps a list row
 * back to the record it shows. ShownRecords and RecordIndexFromRow walk the collection in the same
 * order with the same PassesBureauFilter test. Because of that, row r of FillScoreList's output is
 * the record that RecordIndexFromRow returns for r.
 */
#include "monitor/logic/ScoreList.h"

#include "common/logic/CreditBureaus.h"
#include "monitor/logic/ScoreOrder.h"
#include "monitor/logic/ScoreTable.h"

#include <cstddef>
#include <string>

namespace tallivant::monitor {

std::vector<std::u16string> BureauFilterTexts() {
    std::vector<std::u16string> texts{u"All"};
    // Item n + 1 is bureau n, the numbering that PassesBureauFilter tests with `record.bureau +
    // 1`.
    for (std::int32_t bureau = 0; bureau < kBureauCount; ++bureau) {
        texts.push_back(BureauText(bureau));
    }
    return texts;
}

bool PassesBureauFilter(const ScoreRecord& record, int filterSelection) {
    if (filterSelection == kAllBureausFilter) {
        return true;
    }
    // An unknown bureau number never matches a selection, because the known-bureau test comes
    // first. For example, selection 3 shows only bureau 2.
    return IsKnownBureau(record.bureau) && filterSelection == record.bureau + 1;
}

ScoreRowTexts ScoreRecordTexts(const ScoreRecord& record) {
    return RowTexts(ScoreTable(), record);
}

std::u16string ScoreCellText(const ScoreRecord& record, int column) {
    // A negative column gives empty text, so the cast to size_t only ever sees a column of 0 or
    // above.
    return column < 0 ? std::u16string()
                      : ColumnText(ScoreTable(), record, static_cast<std::size_t>(column));
}

std::vector<std::size_t> ShownRecords(const ScoreCollection& scores, int filterSelection) {
    std::vector<std::size_t> shown;
    if (filterSelection == kAllBureausFilter) {
        shown.resize(scores.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            shown[i] = i;
        }
        return shown;
    }
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (PassesBureauFilter(scores[i], filterSelection)) {
            shown.push_back(i);
        }
    }
    return shown;
}

std::vector<ScoreRowTexts> FillScoreList(const ScoreCollection& scores, int filterSelection) {
    std::vector<ScoreRowTexts> rows;
    for (const std::size_t index : ShownRecords(scores, filterSelection)) {
        rows.push_back(ScoreRecordTexts(scores[index]));
    }
    return rows;
}

int RecordIndexFromRow(const ScoreCollection& scores, int filterSelection, int row) {
    if (row < 0) {
        return -1;
    }
    if (filterSelection == kAllBureausFilter) {
        // Under "All", the row is the index. With 5 records, row 4 gives 4 and row 5 gives -1.
        return static_cast<std::size_t>(row) < scores.size() ? row : -1;
    }
    // Counts the passing records in collection order. Row 2 gives the index of the third record
    // that passes.
    int matches = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (PassesBureauFilter(scores[i], filterSelection)) {
            if (matches == row) {
                return static_cast<int>(i);
            }
            ++matches;
        }
    }
    return -1;
}

} // namespace tallivant::monitor
