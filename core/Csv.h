#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets exchange them (RFC 4180). Fields are
// UTF-8 text; a field holding the separator, a quote, a line break or an outer
// space is quoted, its quotes doubled; records end with CR LF.
using CsvRow = std::vector<std::string>;

// The text of a whole table, starting with a UTF-8 byte-order mark so that
// spreadsheets do not take the text for a local code page.
std::string WriteCsv(const std::vector<CsvRow>& rows);

struct CsvTable {
    std::vector<CsvRow> rows;
    // Set when the text is not valid CSV (an unclosed quote); rows then hold
    // what came before the fault.
    std::optional<std::string> error;
    // The separator found: ',' or ';'.
    char separator = ',';
};

// Reads a table written by this program or a spreadsheet: with or without a
// byte-order mark, separated by commas or, as many locales write them, by
// semicolons (whichever the first record holds more of outside quotes). Line
// breaks inside quotes stay in the field as they were; empty lines are no
// records.
CsvTable ReadCsv(std::string_view text);
