#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"
#include "common/logic/CsvImport.h"
#include "common/logic/LogDescription.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::disputes {

// The disputes at `rows`, in that order, as a spreadsheet table under the
// table's column names: dates as yyyy-mm-dd, choices as the tracker shows
// them, the ticks as Yes or No, texts with their line breaks.
std::string DisputeCsv(const DisputeCollection& disputes, const std::vector<std::size_t>& rows);

using DisputeImport = CsvImport<DisputeRecord>;

// Reads disputes from a table: a header row naming at least "Recipient" (any
// case, any order; the other columns are taken when there, "Leaves Report" is
// always worked out anew), then a row a dispute. A row is refused, naming the
// column, for a date that is not a possible one, an item, status or way of
// sending the tracker does not offer, a chapter or tick it cannot read, or a
// date the entry window refuses at `today`. A due date equal to the one counted
// from the dates is taken as counted, so that it follows a later change of
// them. Dates with slashes are read in the order the table settles, or in
// `unsettled` when it does not.
DisputeImport ImportDisputeCsv(std::string_view text, SlashOrder unsettled,
                               const CalendarDate& today);

// Moves the accepted rows that equal a dispute of the log (the same
// recipient, account, item, what is wrong and date sent) to the duplicates,
// in their order.
void SetAsideDisputeDuplicates(DisputeImport& imported, const DisputeCollection& log);

// The dispute log for the code every log shares: its table and import, dates
// checked against the day of the import.
const LogDescription<DisputeRecord>& DisputeLogDescription();

} // namespace tallivant::disputes
