/*
 * Builds the tracker's list of disputes: the text of each cell, which disputes show and in what
 * order, and the print-out. Each of the list's nine columns maps through kShownColumns to a column
 * of DisputeTable, except the last, Notice, which is worked out from today. ShownDisputes returns
 * indices into the log, which DisputePrintout then takes as its rows, so filtering and sorting
 * move indices, not records.
 */
#include "disputes/logic/DisputeList.h"

#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeLetter.h"
#include "disputes/logic/DisputeTable.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tallivant::disputes {

namespace {

// Only the three date columns have a date to sort by. Due and Leaves Report are computed by
// DueDate and LeaveReportDate on every call, so a sort repeats that work for each comparison.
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
            // A missing date orders before any date, and two missing dates tie. Only a missing and
            // b present gives true; b missing, or both missing, gives false.
            return !x && y;
        }
        return Before(*x, *y);
    }
    if (column == DisputeColumn::Status) {
        // Compares the enumerators' declared order, Draft first and NoAnswer last, not the text
        // shown.
        return a.status < b.status;
    }
    if (column == DisputeColumn::ItemKind) {
        // Orders by kind, then by chapter within a kind, so a chapter 7 public record precedes a
        // chapter 13 one.
        return std::tie(a.kind, a.bankruptcyChapter) < std::tie(b.kind, b.bankruptcyChapter);
    }
    // Any other column, Notice included, compares its shown text code unit by code unit. Uppercase
    // letters precede lowercase, and account numbers compare as text, so "10" precedes "9".
    return DisputeCellText(a, column, today) < DisputeCellText(b, column, today);
}

// The table's column each of the list's columns shows; the notice is the
// list's own, told anew each day.
constexpr std::size_t kShownColumns[] = {kRecipientColumn, kCreditorColumn,    kAccountColumn,
                                         kItemColumn,      kSentColumn,        kDueColumn,
                                         kStatusColumn,    kLeavesReportColumn};
constexpr char16_t kNoticeHeading[] = u"Notice";
// The recipient and creditor name a row wherever the table continues.
constexpr std::size_t kDisputeLabelColumns = 2;

} // namespace

const std::vector<std::u16string>& DisputeHeadings() {
    // Built once, on the first call. It holds kDisputeColumnCount headings in the order
    // DisputeCellText numbers the columns, with the Notice heading last.
    static const std::vector<std::u16string> headings = [] {
        std::vector<std::u16string> texts;
        for (std::size_t column : kShownColumns) {
            texts.push_back(DisputeTable().columns[column].heading);
        }
        texts.emplace_back(kNoticeHeading);
        return texts;
    }();
    return headings;
}

std::u16string DisputeCellText(const DisputeRecord& d, std::size_t column,
                               const CalendarDate& today) {
    // List columns 0 to 7 map through kShownColumns to the table's own text; for example, list
    // column 3 shows table column kItemColumn.
    if (column < std::size(kShownColumns)) {
        return DisputeTable().columns[kShownColumns[column]].text(d);
    }
    // Indices past Notice give an empty cell instead of reading past kShownColumns.
    if (column != DisputeColumn::Notice) {
        return {};
    }
    std::u16string notice;
    if (IsOverdue(d, today)) {
        notice = kOverdue;
    }
    // With both notices, the cell reads kOverdue, then "; ", then the reporting notice. With only
    // the reporting notice, no separator leads it.
    if (const std::u16string reporting = ReportingNotice(d, today); !reporting.empty()) {
        notice += notice.empty() ? u"" : u"; ";
        notice += reporting;
    }
    return notice;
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
    // stable_sort keeps disputes that tie in the column in log order. A descending sort swaps the
    // arguments rather than reversing the result, so ties stay in log order there too, and missing
    // dates go last.
    std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? Precedes(disputes[a], disputes[b], column, today)
                         : Precedes(disputes[b], disputes[a], column, today);
    });
    return rows;
}

// Each entry of rows indexes disputes and must be below disputes.size(). status only names the
// filter in the heading; it does not filter the rows again.
PrintLayout DisputePrintout(const DisputeCollection& disputes, const std::vector<std::size_t>& rows,
                            std::optional<DisputeStatus> status, const CalendarDate& today,
                            int width, int depth, const PrintMeasure& measure) {
    FlowPart heading;
    heading.heading = DisputeTable().printName;
    heading.lines.push_back(u"Printed " + DateText(today));
    heading.lines.push_back(u"Showing: " + (status ? StatusText(*status) : kAllStatuses));
    // The overdue line is left out when OverdueSentence gives nothing, so the heading part has two
    // or three lines.
    if (const std::u16string overdue = OverdueSentence(disputes, today); !overdue.empty()) {
        heading.lines.push_back(overdue);
    }
    FlowPart list;
    list.table.headings = DisputeHeadings();
    list.table.labelColumns = kDisputeLabelColumns;
    for (std::size_t row : rows) {
        std::vector<std::u16string>& cells = list.table.rows.emplace_back();
        // Every row gets all kDisputeColumnCount cells, so it lines up with DisputeHeadings,
        // Notice included.
        for (std::size_t column = 0; column < kDisputeColumnCount; ++column) {
            cells.push_back(DisputeCellText(disputes[row], column, today));
        }
    }
    FlowPart advice;
    advice.lines.emplace_back(kNotLegalAdvice);
    // The three parts flow in this order: the heading, the table, then the advice line.
    return FlowPrintout({DisputeTable().printName, {heading, list, advice}}, width, depth, measure);
}

} // namespace tallivant::disputes
