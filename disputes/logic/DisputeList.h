#pragma once

#include "common/logic/PrintLayout.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The tracker's table: its columns, the text of a cell at a given today, the
// rows shown under a status filter in a column's order, and its print-out.
enum DisputeColumn : std::size_t {
    Recipient,
    Creditor,
    Account,
    ItemKind,
    Sent,
    Due,
    Status,
    LeavesReport,
    Notice,
    kDisputeColumnCount
};

const std::vector<std::u16string>& DisputeHeadings();

// A cell's text. The Notice column says "overdue", what ReportingNotice
// says, both joined by "; ", or nothing.
std::u16string DisputeCellText(const DisputeRecord& dispute, std::size_t column,
                               const CalendarDate& today);

// The indices of the disputes shown: those of the status (all without one),
// ordered by the column (dates as dates, none first; the status in the order
// of its choices; texts by code unit), disputes alike in it in log order.
std::vector<std::size_t> ShownDisputes(const DisputeCollection& disputes,
                                       std::optional<DisputeStatus> status, std::size_t column,
                                       bool ascending, const CalendarDate& today);

// The rows as a ruled table, 26 a page, the headings on each page.
PrintLayout DisputePrintout(const DisputeCollection& disputes, const std::vector<std::size_t>& rows,
                            const CalendarDate& today);
