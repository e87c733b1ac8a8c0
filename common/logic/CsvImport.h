#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"

#include <optional>
#include <string>
#include <vector>

// What an import read from a table for a log of Records.
template <class Record> struct CsvImport {
    std::vector<Record> accepted;
    // Rows equal to a record the log holds, once set aside from the accepted.
    std::vector<Record> duplicates;
    // How the dates with slashes were read (nothing for a log without dates).
    SlashDates slashDates;
    CsvRefusals refused;
    // Set when the table as a whole cannot be used; nothing is accepted then.
    std::optional<std::u16string> error;
};
