#pragma once

#include "common/logic/CsvColumns.h"
#include "creditors/logic/CreditorRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The creditor log as a spreadsheet table: one row a creditor under the list's
// own column names, amounts as plain whole numbers.
std::string CreditorCsv(const CreditorCollection& creditors);

struct CreditorImport {
    std::vector<CreditorRecord> accepted;
    CsvRefusals refused;
    // Set when the table as a whole cannot be used; nothing is accepted then.
    std::optional<std::u16string> error;
};

// Reads creditors from a table: a header row naming at least "Creditor Name"
// and "Amount Owed" (any case, any order), then a row a creditor. A row whose
// amount is not a whole number from 0 to 4294967295 is refused.
CreditorImport ImportCreditorCsv(std::string_view text);
