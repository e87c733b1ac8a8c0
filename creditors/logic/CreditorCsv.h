#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/CsvColumns.h"
#include "common/logic/CsvImport.h"
#include "common/logic/LogDescription.h"
#include "core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::creditors {

// The creditor log as a spreadsheet table: one row a creditor under the list's
// own column names, amounts as plain whole numbers.
std::string CreditorCsv(const CreditorCollection& creditors);

using CreditorImport = CsvImport<CreditorRecord>;

// Reads creditors from a table: a header row naming at least "Creditor Name"
// and "Amount Owed" (any case, any order), then a row a creditor. A row whose
// amount is not a whole number from 0 to 4294967295 is refused; one written
// with cents, a dollar sign or thousands separators is told the whole dollars
// it should say.
CreditorImport ImportCreditorCsv(std::string_view text);

// Moves the accepted rows that equal a creditor of the log (the same name,
// account and amount) to the duplicates, in their order.
void SetAsideCreditorDuplicates(CreditorImport& imported, const CreditorCollection& log);

// The Creditor Log for the code every log shares: its table and import.
const LogDescription<CreditorRecord>& CreditorLogDescription();

} // namespace tallivant::creditors
