#include "disputes/logic/DisputeList.h"

#include "common/logic/RuledTablePrintout.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

std::optional<CalendarDate> DateInColumn(const DisputeRecord& d, std::size_t column) {
    switch (column) {
    case DisputeColumn::Sent:
        return d.dateSent;
    case DisputeColumn::Due:
        return DueDate(d);
    case DisputeColumn::LeavesReport:
        return LeaveReportDate(d);
    default:
        return std::nullopt;
    }
}

bool IsDateColumn(std::size_t column) {
    return column == DisputeColumn::Sent || column == DisputeColumn::Due ||
           column == DisputeColumn::LeavesReport;
}

// Whether a orders before b in the column.
bool Precedes(const DisputeRecord& a, const DisputeRecord& b, std::size_t column,
              const CalendarDate& today) {
    if (IsDateColumn(column)) {
        const std::optional<CalendarDate> x = DateInColumn(a, column);
        const std::optional<CalendarDate> y = DateInColumn(b, column);
        if (!x || !y) {
            return !x && y;
        }
        return Before(*x, *y);
    }
    if (column == DisputeColumn::Status) {
        return a.status < b.status;
    }
    if (column == DisputeColumn::ItemKind) {
        return std::tie(a.kind, a.bankruptcyChapter) < std::tie(b.kind, b.bankruptcyChapter);
    }
    return DisputeCellText(a, column, today) < DisputeCellText(b, column, today);
}

const RuledTable kTable{u"Disputes",
                        {60, 330, 560, 770, 950, 1130, 1400, 1580, 1900},
                        {
                            {u"Recipient", 70, 250},
                            {u"Account Number", 340, 210},
                            {u"Item", 570, 190},
                            {u"Sent", 780, 160},
                            {u"Due", 960, 160},
                            {u"Status", 1140, 250},
                            {u"Leaves Report", 1410, 160},
                            {u"Notice", 1590, 300},
                        }};

} // namespace

const std::vector<std::u16string>& DisputeHeadings() {
    static const std::vector<std::u16string> headings = [] {
        std::vector<std::u16string> texts;
        for (const RuledColumn& column : kTable.columns) {
            texts.push_back(column.heading);
        }
        return texts;
    }();
    return headings;
}

std::u16string DisputeCellText(const DisputeRecord& d, std::size_t column,
                               const CalendarDate& today) {
    switch (column) {
    case DisputeColumn::Recipient:
        return d.recipient;
    case DisputeColumn::Account:
        return d.accountNumber;
    case DisputeColumn::ItemKind:
        return ItemText(d);
    case DisputeColumn::Sent:
    case DisputeColumn::Due:
    case DisputeColumn::LeavesReport:
        return DateText(DateInColumn(d, column));
    case DisputeColumn::Status:
        return StatusText(d.status);
    case DisputeColumn::Notice: {
        std::u16string notice;
        if (IsOverdue(d, today)) {
            notice = kOverdue;
        }
        if (IsPastReportingPeriod(d, today)) {
            notice += notice.empty() ? u"" : u"; ";
            notice += kPastReportingPeriod;
        }
        return notice;
    }
    default:
        return {};
    }
}

std::vector<std::size_t> ShownDisputes(const DisputeCollection& disputes,
                                       std::optional<DisputeStatus> status, std::size_t column,
                                       bool ascending, const CalendarDate& today) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < disputes.size(); ++i) {
        if (!status || disputes[i].status == *status) {
            rows.push_back(i);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? Precedes(disputes[a], disputes[b], column, today)
                         : Precedes(disputes[b], disputes[a], column, today);
    });
    return rows;
}

PrintLayout DisputePrintout(const DisputeCollection& disputes, const std::vector<std::size_t>& rows,
                            const CalendarDate& today) {
    return RuledTablePrintout(kTable, rows.size(), [&](std::size_t row, std::size_t column) {
        return DisputeCellText(disputes[rows[row]], column, today);
    });
}
