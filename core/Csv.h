#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::core {

// Comma-separated values as spreadsheets exchange them (RFC 4180). Fields are
// UTF-8 text; a field holding the separator, a quote, a line break or an outer
// space is quoted, its quotes doubled; records end with CR LF.
using CsvRow = std::vector<std::string>;

// A text cell as exported. Spreadsheets take a cell that starts with =, +, -,
// @, a tab or a carriage return for a formula and run it, so such a cell is
// written with an apostrophe in front, which they show as a mark of text and
// nothing more. Apostrophes already in front of such a character get one more,
// so that taking one off on import gives every text back as it was. Numbers
// are not passed through this: a negative amount stays a number.
std::string CsvTextCell(std::string text);

// An imported text cell without the apostrophe CsvTextCell put in front of it.
std::string_view CsvTextCellValue(std::string_view cell);

// The text of a whole table, starting with a UTF-8 byte-order mark so that
// spreadsheets do not take the text for a local code page.
std::string WriteCsv(const std::vector<CsvRow>& rows);

// What a table may hold, so that reading one takes memory and time in
// proportion to its size: a field of more bytes, or a record of more fields,
// stops the reading. No text of a log comes near 64 KiB, and a spreadsheet
// row has at most 16,384 columns.
inline constexpr std::size_t kMaxCsvFieldBytes = 64 * 1024;
inline constexpr std::size_t kMaxCsvFields = 16'384;

enum class CsvFault {
    None,
    NotCsv,        // an unclosed quote, a quote inside an unquoted field
    FieldTooLong,  // a field of more than kMaxCsvFieldBytes
    TooManyFields, // a record of more than kMaxCsvFields
};

// Reads a table written by this program or a spreadsheet record by record, so
// that only the record at hand is in memory: with or without a byte-order
// mark, separated by commas or, as many locales write them, by semicolons
// (whichever the first record holds more of outside quotes). Line breaks
// inside quotes stay in the field as they were; empty lines are no records.
// The text must outlive the reader.
class CsvReader {
public:
    explicit CsvReader(std::string_view text);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; false at the end of the text or at a fault. The records
    // before a fault are all given.
    bool Next(CsvRow& row);

    // The separator found: ',' or ';'.
    char Separator() const;
    CsvFault Fault() const;
    // The record the fault is in, 1 for the first.
    std::size_t FaultRecord() const;
    // What the parser says of a NotCsv fault.
    const std::string& FaultText() const;

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

struct CsvTable {
    std::vector<CsvRow> rows;
    // Set when the text is not valid CSV (an unclosed quote) or goes beyond
    // the bounds above; rows then hold what came before the fault.
    std::optional<std::string> error;
    // The separator found: ',' or ';'.
    char separator = ',';
};

// A whole table read as CsvReader reads it.
CsvTable ReadCsv(std::string_view text);

} // namespace tallivant::core
