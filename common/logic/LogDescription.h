#pragma once

#include "common/logic/CsvImport.h"
#include "common/logic/LogTable.h"
#include "core/Namespaces.h"

#include <string_view>
#include <vector>

namespace tallivant::common {

// A log as the code every log shares sees it: its columns, and how a CSV
// table is read into it. The table knows nothing of the import, whose reading
// uses the table's headings; this one description stands above both, so that
// neither includes the other.
template <class Record> struct LogDescription {
    const LogTable<Record>& table;
    // Reads a CSV table; dates with slashes in `unsettled` when the table
    // leaves their order open.
    CsvImport<Record> (*importCsv)(std::string_view text, SlashOrder unsettled) = nullptr;
    // Moves the accepted rows the log holds already to the duplicates.
    void (*setAsideDuplicates)(CsvImport<Record>& imported,
                               const std::vector<Record>& log) = nullptr;
};

} // namespace tallivant::common
