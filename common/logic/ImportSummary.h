#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"
#include "core/LogLimits.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::common {

// The sentence above an import preview: how many rows will be added and how
// many are refused.
std::u16string ImportSummaryText(std::size_t accepted, std::size_t refused);
// The same with the rows already in the log that are left out, those not
// ticked in; the ticked ones count among the added.
std::u16string ImportSummaryText(std::size_t accepted, std::size_t leftOut, std::size_t refused);

// The line of the preview that says how dates with slashes were read: the
// order and the date that settled it, or, when the table could not settle
// it, the question the order choice beside it answers. Empty when the table
// has no such dates.
std::u16string SlashDatesText(const SlashDates& dates);

// Why the rows cannot be added to a log of `existing` entries: the log would
// hold more entries than its file may (`most`; LogLimits.h for the logs of
// records), and would not load whole again. Nothing when they fit.
std::optional<std::u16string> ImportTooLargeText(std::size_t existing, std::size_t added,
                                                 std::size_t most = kMaxLogEntries);
// For an import whose rows, though within that number, would make a log file
// that is refused at the next start for the memory its entries take.
std::u16string ImportTooDenseText(std::size_t added);

// Why a file chosen for import was not read: it is larger than kMaxCsvImportBytes.
std::u16string ImportFileTooLargeText(const std::u16string& fileName);

// The refused rows as the preview lists them: the row number, then the reason;
// after the rows listed, a line saying how many more there are.
std::vector<std::vector<std::u16string>> RefusalRows(const CsvRefusals& refused);

} // namespace tallivant::common
