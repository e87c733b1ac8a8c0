#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"
#include "common/logic/CsvImport.h"
#include "common/logic/LogDescription.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"
#include "monitor/logic/ScoreTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::monitor {

// The rows the score list shows under a bureau filter, in collection order, as
// a spreadsheet table: dates as yyyy-mm-dd hh:mm:ss, bureaus by name, scores
// and progress as plain whole numbers, notes with their line breaks.
std::string ScoreCsv(const ScoreCollection& scores, int filterSelection);

using ScoreImport = CsvImport<ScoreRecord>;

// Reads scores from a table: a header row naming at least "Date", "Bureau" and
// "Score" (any case, any order; "Name" and "Notes/Goals" are taken when there,
// "Progress" is always worked out anew), then a row a reading. A row with an
// impossible date, an unknown bureau or a score outside 300 to 900 is refused.
// Dates with slashes are read in the order the table settles, or in
// `unsettled` when it does not.
ScoreImport ImportScoreCsv(std::string_view text, SlashOrder unsettled = SlashOrder::DayMonth);

// Moves the accepted rows that equal a reading of the log (the same day,
// bureau, score and name) to the duplicates, in their order.
void SetAsideScoreDuplicates(ScoreImport& imported, const ScoreCollection& log);

// The Credit Monitor's log for the code every log shares: its table and import.
const LogDescription<ScoreRecord>& ScoreLogDescription();

} // namespace tallivant::monitor
