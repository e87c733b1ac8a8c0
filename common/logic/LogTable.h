#pragma once

#include "common/logic/RuledTablePrintout.h"
#include "core/Csv.h"
#include "core/Namespaces.h"
#include "core/TextConversion.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tallivant::common {

// One column of a log, described once for every place it shows: the list,
// its print-out, the CSV export and import, the import preview and the entry
// dialog. The heading is also the column's name in a CSV table (so a table
// exported opens again under the same names) and the accessible name of the
// entry dialog's box for it.
template <class Record> struct LogColumn {
    std::u16string heading;
    // The share of the list's width the column takes.
    double widthShare = 0;
    // Tenths of a millimetre from the rule on the column's left to the next.
    int printWidth = 0;
    // The text the list, the print-out and the import preview show.
    std::u16string (*text)(const Record&) = nullptr;
    // The cell the export writes.
    std::string (*csvCell)(const Record&) = nullptr;
    // Whether an import reads the column (and its preview shows it); one
    // that is always worked out anew is not.
    bool imported = true;
    // The entry dialog's box for the column, named after the heading; -1: none.
    int entryControl = -1;
};

// A log's table: its columns and the texts its buttons and files are named by.
template <class Record> struct LogTable {
    // What the log holds, as the Export and Import captions name it ("Scores").
    std::u16string recordsName;
    // The list's accessible name.
    std::u16string listName;
    // The name the export offers.
    std::u16string exportFileName;
    // The print job's document name.
    std::u16string printName;
    std::vector<LogColumn<Record>> columns;
};

// Where the print-out's first rule stands.
inline constexpr int kLogPrintLeft = 100;
// A cell's text starts this far right of its column's left rule and ends as
// far before the right one.
inline constexpr int kLogPrintMargin = 10;

template <class Record> std::vector<std::u16string> ColumnHeadings(const LogTable<Record>& table) {
    std::vector<std::u16string> headings;
    for (const LogColumn<Record>& column : table.columns) {
        headings.push_back(column.heading);
    }
    return headings;
}

// The columns' widths in pixels for a list whose client area is clientWidth
// wide, each cut to a whole pixel.
template <class Record>
std::vector<int> ColumnWidths(const LogTable<Record>& table, int clientWidth) {
    std::vector<int> widths;
    for (const LogColumn<Record>& column : table.columns) {
        widths.push_back(static_cast<int>(clientWidth * column.widthShare));
    }
    return widths;
}

// A cell's text; empty for a column the table does not have.
template <class Record>
std::u16string ColumnText(const LogTable<Record>& table, const Record& record, std::size_t column) {
    return column < table.columns.size() ? table.columns[column].text(record) : std::u16string();
}

template <class Record>
std::vector<std::u16string> RowTexts(const LogTable<Record>& table, const Record& record) {
    std::vector<std::u16string> texts;
    for (const LogColumn<Record>& column : table.columns) {
        texts.push_back(column.text(record));
    }
    return texts;
}

// The print-out's table: the columns side by side from kLogPrintLeft.
template <class Record> RuledTable PrintTable(const LogTable<Record>& table) {
    RuledTable printed{table.printName, {kLogPrintLeft}, {}};
    for (const LogColumn<Record>& column : table.columns) {
        const int left = printed.ruleXs.back();
        printed.columns.push_back(
            {column.heading, left + kLogPrintMargin, column.printWidth - 2 * kLogPrintMargin});
        printed.ruleXs.push_back(left + column.printWidth);
    }
    return printed;
}

// The names an import looks for in a table's header row.
template <class Record> std::vector<std::string> CsvNames(const LogTable<Record>& table) {
    std::vector<std::string> names;
    for (const LogColumn<Record>& column : table.columns) {
        names.push_back(Utf16ToUtf8(column.heading));
    }
    return names;
}

// The records shown as a CSV table under the column names, in their order.
template <class Record>
std::string LogCsv(const LogTable<Record>& table, const std::vector<Record>& records,
                   const std::function<bool(const Record&)>& shown = {}) {
    std::vector<CsvRow> rows;
    rows.reserve(records.size() + 1);
    rows.push_back(CsvNames(table));
    for (const Record& record : records) {
        if (shown && !shown(record)) {
            continue;
        }
        CsvRow& row = rows.emplace_back();
        for (const LogColumn<Record>& column : table.columns) {
            row.push_back(column.csvCell(record));
        }
    }
    return WriteCsv(rows);
}

// The columns an import preview shows, by their place in the table.
template <class Record> std::vector<std::size_t> ImportedColumns(const LogTable<Record>& table) {
    std::vector<std::size_t> imported;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        if (table.columns[column].imported) {
            imported.push_back(column);
        }
    }
    return imported;
}

} // namespace tallivant::common
