#pragma once

#include "common/logic/CsvColumns.h"
#include "common/logic/CsvDate.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallivant::common {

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

// How a log's import finds its columns in a table: the names it looks for
// (its table's headings), the places among them that must be there, and the
// places of the date columns whose slashes settle the order of day and month.
struct CsvImportColumns {
    std::vector<std::string> names;
    std::vector<std::size_t> required;
    std::vector<std::size_t> dates;
};

// Reads a table a row at a time into records. readRow(row, columns, order,
// record) fills record from a row whose fields stand at columns (by their
// place among the names), reading dates with slashes in order, or returns why
// the row is refused. Dates with slashes are read in the order the table
// settles, or in `unsettled` when it does not. A fault of the table drops
// every row read.
template <class Record, class ReadRow>
CsvImport<Record> ReadCsvRows(std::string_view text, const CsvImportColumns& columns,
                              SlashOrder unsettled, ReadRow readRow) {
    CsvImport<Record> result;
    CsvImportTable table = OpenCsvImport(text, columns.names, columns.required);
    if (table.error) {
        result.error = table.error;
        return result;
    }
    result.accepted.reserve(CsvRowsAtMost(text));
    result.slashDates = SlashDatesOf(text, columns.names, columns.required, columns.dates);
    const SlashOrder order =
        result.slashDates.kind == SlashDates::Kind::Settled ? result.slashDates.order : unsettled;
    for (std::size_t i = 1; table.NextRow(); ++i) {
        Record record;
        if (std::optional<std::u16string> refused =
                readRow(std::as_const(table.row), std::as_const(table.columns), order, record)) {
            result.refused.push_back({i + 1, std::move(*refused)});
            continue;
        }
        result.accepted.push_back(std::move(record));
    }
    if (table.error) {
        result = CsvImport<Record>{};
        result.error = table.error;
    }
    return result;
}

} // namespace tallivant::common
