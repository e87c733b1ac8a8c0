#include "disputes/logic/DisputeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const CalendarDate kToday = {2026, 3, 10};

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
    for (std::size_t column = 0; column < kDisputeColumnCount; ++column) {
        cells.push_back(DisputeCellText(both, column, kToday));
    }
    EXPECT_EQ(cells,
              (std::vector<std::u16string>{u"Equifax", u"Card Equifax", u"A-Equifax", u"Inquiry",
                                           u"2026-01-15", u"2026-02-19", u"No answer",
                                           u"2026-01-02", u"overdue; past its reporting period"}));
    EXPECT_EQ(DisputeHeadings().size(), std::size_t{kDisputeColumnCount});
    EXPECT_EQ(DisputeCellText(Dispute(u"x", DisputeStatus::Sent, {{2026, 3, 1}}),
                              DisputeColumn::Notice, kToday),
              u"");
    EXPECT_EQ(DisputeCellText(Dispute(u"x", DisputeStatus::Deleted, {{2026, 1, 1}},
                                      DisputeKind::Inquiry, {{2020, 1, 1}}),
                              DisputeColumn::Notice, kToday),
              u"");
}

// Dates order as dates with the empty ones first, the status in its choices'
// order, texts by code unit; alike rows keep log order either way; the filter
// keeps one status.
TEST(DisputeListTest, FilterAndOrderByAnyColumn) {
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
        EXPECT_EQ(ShownDisputes(disputes, c.status, c.column, c.ascending, kToday), c.rows)
            << c.column << " " << c.ascending;
    }

    const PrintLayout layout = DisputePrintout(disputes, {2, 0}, kToday);
    ASSERT_EQ(layout.pages.size(), 1u);
    std::vector<std::u16string> texts;
    for (const PrintText& text : layout.pages[0].texts) {
        texts.push_back(text.text);
    }
    const std::vector<std::u16string> firstRow = {
        u"C", u"Card C", u"A-C", u"Other", u"2025-12-31", u"2026-02-04", u"Sent", u"", u"overdue"};
    const auto headings = static_cast<std::ptrdiff_t>(DisputeHeadings().size());
    ASSERT_EQ(firstRow.size(), DisputeHeadings().size());
    ASSERT_GE(texts.size(), 2 * firstRow.size());
    EXPECT_EQ(std::vector<std::u16string>(texts.begin(), texts.begin() + headings),
              DisputeHeadings());
    EXPECT_EQ(std::vector<std::u16string>(texts.begin() + headings, texts.begin() + 2 * headings),
              firstRow);
}

} // namespace
