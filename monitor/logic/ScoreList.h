#pragma once

#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"
#include "monitor/logic/ScoreTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tallivant::monitor {

// The texts of one list row, one per column.
using ScoreRowTexts = std::vector<std::u16string>;

// Selections of the bureau filter: 0 shows every bureau, 1 to 4 bureau 0 to 3.
inline constexpr int kAllBureausFilter = 0;

// The filter's items in order: "All", then the four bureau names.
std::vector<std::u16string> BureauFilterTexts();

// Whether a record shows under a filter selection. A record of an unknown
// bureau shows only under "All"; an unknown selection shows nothing.
bool PassesBureauFilter(const ScoreRecord& record, int filterSelection);

// The six column texts of a record: date, name, bureau, score, progress, notes.
ScoreRowTexts ScoreRecordTexts(const ScoreRecord& record);
// One of them; an unknown column has no text.
std::u16string ScoreCellText(const ScoreRecord& record, int column);

// The records the list shows, by their index in `scores`: those that pass
// the filter, in collection order.
std::vector<std::size_t> ShownRecords(const ScoreCollection& scores, int filterSelection);

// The list's rows: the texts of the records shown.
std::vector<ScoreRowTexts> FillScoreList(const ScoreCollection& scores, int filterSelection);

// The index in `scores` of the record shown in list row `row` under the
// filter, or -1 when no row `row` exists.
int RecordIndexFromRow(const ScoreCollection& scores, int filterSelection, int row);

} // namespace tallivant::monitor
