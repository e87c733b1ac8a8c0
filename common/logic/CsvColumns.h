#pragma once

#include "common/logic/CsvDate.h"
#include "core/Csv.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::common {

// A row of an imported table that was not taken, and why, for the user.
struct CsvRefusal {
    // The row as a spreadsheet numbers it: the header is row 1.
    std::size_t row = 0;
    std::u16string reason;

    friend bool operator==(const CsvRefusal&, const CsvRefusal&) = default;
};

// The largest table an import reads: sixteen times a century of daily
// readings, and small enough to be read in a second or two.
inline constexpr std::size_t kMaxCsvImportBytes = std::size_t{64} << 20;

// The rows an import refuses: the first kMaxListedRefusals with their
// reasons, the rest only counted, so that a table of nothing but bad rows
// costs no more memory than the file.
inline constexpr std::size_t kMaxListedRefusals = 1'000;

class CsvRefusals {
public:
    void push_back(CsvRefusal refusal);
    // Every row refused, listed or not.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const std::vector<CsvRefusal>& listed() const { return listed_; }

private:
    std::vector<CsvRefusal> listed_;
    std::size_t count_ = 0;
};

// Where each named column is in a header row, matched without regard to case
// and outer spaces; nothing for a column the header lacks.
std::vector<std::optional<std::size_t>> FindCsvColumns(const CsvRow& header,
                                                       const std::vector<std::string>& names);

// An imported table read a row at a time, with its columns found in the
// first row. The reading stops at a fault of the table, at a field or row
// beyond the bounds of core/Csv.h, or at more rows than a log can hold
// entries; error then says why, and whatever was taken from the rows read
// before must be dropped.
class CsvImportTable {
public:
    std::vector<std::optional<std::size_t>> columns;
    std::optional<std::u16string> error;
    // The row NextRow moved to.
    CsvRow row;

    // Moves to the next row after the header; false at the end or when the
    // reading stopped with an error.
    bool NextRow();

private:
    friend CsvImportTable OpenCsvImport(std::string_view, const std::vector<std::string>&,
                                        const std::vector<std::size_t>&);
    // Sets error from a fault of the reader.
    void StopAtFault();

    std::unique_ptr<CsvReader> reader_;
    std::size_t rows_ = 0;
};

// Reads a table's first row for import and finds the named columns in it; the
// columns at the required positions must be there. The text must outlive the
// table.
CsvImportTable OpenCsvImport(std::string_view text, const std::vector<std::string>& names,
                             const std::vector<std::size_t>& required);

// The most rows an import of the text can take: its line ends, up to the
// entries a log holds. Room made for them beforehand is only address space
// until rows fill it, and saves copying every row taken as the list grows.
std::size_t CsvRowsAtMost(std::string_view text);

// A field of a row, empty when the row is shorter or the column is missing.
std::string CsvField(const CsvRow& row, std::optional<std::size_t> column);

// A text of the program as an exported cell (see CsvTextCell in core/Csv.h).
std::string CsvTextCell(const std::u16string& text);

// A text field's UTF-8 as program text, without the apostrophe an export puts
// before a formula, lone line feeds (as spreadsheets write them) turned into
// the CR LF the program's boxes use.
std::u16string CsvText(const std::string& field);

// The field's value when it is a whole number from 0 to max with nothing but
// outer spaces around its digits.
std::optional<std::uint64_t> CsvWholeNumber(const std::string& field, std::uint64_t max);

// The order of a table's dates with slashes, read from the columns at
// dateColumns (places among names) ahead of an import that opens the table as
// OpenCsvImport does. A table without a slash anywhere (such as one this
// program exported) is not read twice.
SlashDates SlashDatesOf(std::string_view text, const std::vector<std::string>& names,
                        const std::vector<std::size_t>& required,
                        const std::vector<std::size_t>& dateColumns);

} // namespace tallivant::common
