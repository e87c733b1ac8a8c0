#pragma once

#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::disputes {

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

// The status filter's choice that shows every dispute.
inline constexpr char16_t kAllStatuses[] = u"All statuses";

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

// What the tracker shows, laid out for paper of the printable width and depth
// given: a title, the day printed, the statuses shown, how many disputes wait
// past their due date, the rows in a table whose texts wrap (continued in
// groups of columns that repeat the recipient and creditor where the paper is
// too narrow), and that none of it is legal advice.
PrintLayout DisputePrintout(const DisputeCollection& disputes, const std::vector<std::size_t>& rows,
                            std::optional<DisputeStatus> status, const CalendarDate& today,
                            int width, int depth, const PrintMeasure& measure);

} // namespace tallivant::disputes
