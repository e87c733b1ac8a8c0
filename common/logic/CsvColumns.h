#pragma once

#include "core/Csv.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A row of an imported table that was not taken, and why, for the user.
struct CsvRefusal {
    // The row as a spreadsheet numbers it: the header is row 1.
    std::size_t row = 0;
    std::u16string reason;

    friend bool operator==(const CsvRefusal&, const CsvRefusal&) = default;
};

// Where each named column is in a header row, matched without regard to case
// and outer spaces; nothing for a column the header lacks.
std::vector<std::optional<std::size_t>> FindCsvColumns(const CsvRow& header,
                                                       const std::vector<std::string>& names);

// An imported table with its columns found, or why it cannot be used.
struct CsvImportTable {
    std::vector<CsvRow> rows; // the header first
    std::vector<std::optional<std::size_t>> columns;
    std::optional<std::u16string> error;
};

// Reads a table for import and finds the named columns in its first row; the
// columns at the required positions must be there.
CsvImportTable OpenCsvImport(std::string_view text, const std::vector<std::string>& names,
                             const std::vector<std::size_t>& required);

// A field of a row, empty when the row is shorter or the column is missing.
std::string CsvField(const CsvRow& row, std::optional<std::size_t> column);

// A field's UTF-8 as program text, lone line feeds (as spreadsheets write
// them) turned into the CR LF the program's boxes use.
std::u16string CsvText(const std::string& field);

// The field's value when it is a whole number from 0 to max with nothing but
// outer spaces around its digits.
std::optional<std::uint64_t> CsvWholeNumber(const std::string& field, std::uint64_t max);
