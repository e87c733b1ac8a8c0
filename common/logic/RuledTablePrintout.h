#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The print-out of a log's list: a ruled table of 26 rows a page with the column
// headings repeated on every page. Rules run from the first to the last vertical
// rule; headings are in the title font, cells in the body font, each cell cut to
// its column's fit width.

namespace tallivant::common {

inline constexpr std::size_t kRuledRowsPerPage = 26;

struct RuledColumn {
    std::u16string heading;
    int x = 0;        // where the heading and the cell texts start
    int fitWidth = 0; // the widest a cell text may print
};

struct RuledTable {
    std::u16string documentName;
    std::vector<int> ruleXs; // the vertical rules, left to right
    std::vector<RuledColumn> columns;
};

// The text of one cell, by row of the whole list and column.
using RuledCellText = std::function<std::u16string(std::size_t row, std::size_t column)>;

// One page for every 26 rows (none for an empty list); page k holds rows 26k to
// 26k + 25. The vertical rules end on the rule under the page's last row.
PrintLayout RuledTablePrintout(const RuledTable& table, std::size_t rowCount,
                               const RuledCellText& cell);

// A page of the table before its rows: the top rule, the vertical rules down to
// where the rule under its rowCount-th row goes, the rule under the headings,
// and the headings. With no rows it is the table's head alone, for a page that
// carries only what follows the list.
PrintPage RuledTableFrame(const RuledTable& table, std::size_t rowCount);

// Where the texts of the r-th row of a page stand (r may be 26, just below a
// full page's last row).
int RuledRowTextY(std::size_t rowOnPage);

} // namespace tallivant::common
