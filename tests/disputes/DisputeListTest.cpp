/*
 * Tests the dispute list's logic: the text of each cell in a row, including the notice worked out
 * against a fixed day; the filter and sort that pick which log rows show and in what order; and
 * the printout laid out on each test paper. One helper builds every record, so each test states
 * just the fields it varies. The same day is handed to every call, so due dates and notices do not
 * move with the clock.
 */
#include "disputes/logic/DisputeList.h"

#include "disputes/logic/DisputeDates.h"
#include "tests/support/PrintedBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

// The day these tests treat as today; against it a dispute sent on 2026-01-15 is expected to be
// overdue already.
const CalendarDate kListToday = {2026, 3, 10};

// Creditor and account number derive from the recipient, so rows differ in every text column:
// recipient u"Equifax" gives creditor u"Card Equifax" and account u"A-Equifax".
DisputeRecord Dispute(std::u16string recipient, DisputeStatus status,
                      std::optional<CalendarDate> sent, DisputeKind kind = DisputeKind::Other,
                      std::optional<CalendarDate> delinquent = std::nullopt) {
    DisputeRecord d;
    d.recipient = std::move(recipient);
    d.creditor = u"Card " + d.recipient;
    d.accountNumber = u"A-" + d.recipient;
    d.status = status;
    d.dateSent = sent;
    d.kind = kind;
    d.firstDelinquency = delinquent;
    return d;
}

TEST(DisputeListTest, CellTextsWithTheNoticesOfTheDay) {
    const DisputeRecord both = Dispute(u"Equifax", DisputeStatus::NoAnswer, {{2026, 1, 15}},
                                       DisputeKind::Inquiry, {{2024, 1, 2}});
    std::vector<std::u16string> cells;
    // Columns are plain indexes from 0 to kDisputeColumnCount - 1, and the DisputeColumn names are
    // used as the same indexes.
    for (std::size_t column = 0; column < kDisputeColumnCount; ++column) {
        cells.push_back(DisputeCellText(both, column, kListToday));
    }
    // The expected due date 2026-02-19 is 35 days after the 2026-01-15 sent date. The eighth cell,
    // 2026-01-02, is two years after the 2024-01-02 first delinquency. Both fall before
    // kListToday, and the notice names both conditions.
    EXPECT_EQ(cells,
              (std::vector<std::u16string>{u"Equifax", u"Card Equifax", u"A-Equifax", u"Inquiry",
                                           u"2026-01-15", u"2026-02-19", u"No answer",
                                           u"2026-01-02", u"overdue; past its reporting period"}));
    EXPECT_EQ(DisputeHeadings().size(), std::size_t{kDisputeColumnCount});
    // Sent on 2026-03-01, nine days before kListToday, this dispute is expected to carry no
    // notice.
    EXPECT_EQ(DisputeCellText(Dispute(u"x", DisputeStatus::Sent, {{2026, 3, 1}}),
                              DisputeColumn::Notice, kListToday),
              u"");
    // A Deleted dispute is expected to get no notice even though its dates lie far in the past.
    EXPECT_EQ(DisputeCellText(Dispute(u"x", DisputeStatus::Deleted, {{2026, 1, 1}},
                                      DisputeKind::Inquiry, {{2020, 1, 1}}),
                              DisputeColumn::Notice, kListToday),
              u"");
}

// Dates order as dates with the empty ones first, the status in its choices'
// order, texts by code unit; alike rows keep log order either way; the filter
// keeps one status.
TEST(DisputeListTest, FilterAndOrderByAnyColumn) {
    // The rows are built to tie: rows 0 and 3 share the sent date 2026-02-01, rows 1 and 3 share
    // recipient "a", and row 1 has no sent date.
    const DisputeCollection disputes = {
        Dispute(u"b", DisputeStatus::Sent, {{2026, 2, 1}}),
        Dispute(u"a", DisputeStatus::Draft, std::nullopt),
        Dispute(u"C", DisputeStatus::Sent, {{2025, 12, 31}}),
        Dispute(u"a", DisputeStatus::Verified, {{2026, 2, 1}}),
    };
    struct Case {
        std::optional<DisputeStatus> status;
        std::size_t column;
        bool ascending;
        std::vector<std::size_t> rows;
    };
    // By sent date ascending, the empty row 1 leads, then row 2 (2025-12-31), then the tied rows 0
    // and 3 in log order; descending keeps 0 before 3 as well. "C" (code unit 0x43) sorts before
    // "a" (0x61). Status descending gives Verified, Sent, Sent, Draft. The Sent filter keeps rows
    // 0 and 2 and orders them "C" then "b". No row is Frivolous, so that case expects no rows.
    const std::vector<Case> cases = {
        {std::nullopt, DisputeColumn::Sent, true, {1, 2, 0, 3}},
        {std::nullopt, DisputeColumn::Sent, false, {0, 3, 2, 1}},
        {std::nullopt, DisputeColumn::Due, true, {1, 2, 0, 3}},
        {std::nullopt, DisputeColumn::Recipient, true, {2, 1, 3, 0}},
        {std::nullopt, DisputeColumn::Status, false, {3, 0, 2, 1}},
        {std::nullopt, DisputeColumn::Creditor, false, {0, 1, 3, 2}},
        {DisputeStatus::Sent, DisputeColumn::Recipient, true, {2, 0}},
        {DisputeStatus::Frivolous, DisputeColumn::Recipient, true, {}},
    };
    for (const Case& c : cases) {
        // The column and direction go into the failure message, so a failing case can be found
        // among the others.
        EXPECT_EQ(ShownDisputes(disputes, c.status, c.column, c.ascending, kListToday), c.rows)
            << c.column << " " << c.ascending;
    }
}

// On every paper the print-out holds what the window shows: each heading and
// cell whole however it wraps, nothing past the margins, no two texts on one
// another, the pages headed by the title, the day, the statuses shown and
// how many disputes wait.
TEST(DisputeListTest, ThePrintoutHoldsTheListWholeOnEveryPaper) {
    DisputeCollection disputes;
    // Forty rows are expected to fill at least two pages on each paper. Recipient letters repeat
    // after 26, rows 0, 3, 6 and so on are NoAnswer, and the long creditor text makes its cell
    // wrap.
    for (int i = 0; i < 40; ++i) {
        DisputeRecord& d = disputes.emplace_back(
            Dispute(u"Trans Union " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)),
                    i % 3 == 0 ? DisputeStatus::NoAnswer : DisputeStatus::Sent, {{2026, 1, 15}},
                    DisputeKind::Inquiry, {{2024, 1, 2}}));
        d.creditor = u"Department store card services of the north east";
        d.accountNumber =
            u"4000-1234-5678-" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
    }
    // The identity order shows every record in log order.
    std::vector<std::size_t> rows(disputes.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = i;
    }
    for (const PrintedPaper& paper : kPrintedPapers) {
        SCOPED_TRACE(paper.name);
        const PrintLayout layout = DisputePrintout(disputes, rows, std::nullopt, kListToday,
                                                   paper.width, paper.depth, HalfCellWidth);
        EXPECT_GE(layout.pages.size(), 2u);
        EXPECT_EQ(PrintedBoxProblems(layout, paper.width, paper.depth, kFlowMargin, HalfCellWidth),
                  std::vector<std::string>{});
        const std::u16string words = LayoutWords(layout);
        std::vector<std::u16string> wanted = {u"Disputes", u"Printed 2026-03-10",
                                              u"Showing: All statuses",
                                              OverdueSentence(disputes, kListToday)};
        wanted.insert(wanted.end(), DisputeHeadings().begin(), DisputeHeadings().end());
        // Checking the first, second and last rows covers cells on a later page as well as on the
        // first.
        for (std::size_t row : {std::size_t{0}, std::size_t{1}, rows.size() - 1}) {
            for (std::size_t column = 0; column < kDisputeColumnCount; ++column) {
                wanted.push_back(DisputeCellText(disputes[row], column, kListToday));
            }
        }
        for (const std::u16string& whole : wanted) {
            // The message turns each UTF-16 code unit into one char, which is enough for these
            // ASCII texts.
            EXPECT_NE(words.find(whole), std::u16string::npos)
                << std::string(whole.begin(), whole.end());
        }
    }
    // A single row under the Sent filter, on a 1900 by 2770 page, checks that the heading names
    // the chosen status rather than all statuses.
    const PrintLayout sentOnly =
        DisputePrintout(disputes, {1}, DisputeStatus::Sent, kListToday, 1900, 2770, HalfCellWidth);
    EXPECT_NE(LayoutWords(sentOnly).find(u"Showing: Sent"), std::u16string::npos);
}

} // namespace

} // namespace tallivant::disputes
