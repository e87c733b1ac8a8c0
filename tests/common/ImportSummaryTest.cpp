#include "common/logic/ImportSummary.h"
#include "core/LogLimits.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportSummaryTest, SaysHowManyRowsAreAddedAndRefused) {
    struct Case {
        std::size_t accepted;
        std::size_t refused;
        std::u16string expected;
    };
    const Case cases[] = {
        {1, 0, u"1 row will be added."},
        {12, 1, u"12 rows will be added; 1 row is refused."},
        {0, 3, u"No row can be added; 3 rows are refused."},
        {0, 0, u"No row can be added."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportSummaryText(c.accepted, c.refused), c.expected);
    }
}

TEST(ImportSummaryTest, SaysHowManyRowsTheLogHoldsAlreadyAreLeftOut) {
    EXPECT_EQ(ImportSummaryText(3, 2, 1),
              u"3 rows will be added; 2 rows already in the log are left out unless ticked; 1 row "
              u"is refused.");
    EXPECT_EQ(ImportSummaryText(0, 1, 0),
              u"No row will be added; 1 row already in the log is left out unless ticked.");
}

TEST(ImportSummaryTest, SaysHowDatesWithSlashesAreRead) {
    using Kind = SlashDates::Kind;
    EXPECT_EQ(SlashDatesText({Kind::None, SlashOrder::DayMonth, "", 0}), u"");
    EXPECT_EQ(SlashDatesText({Kind::Settled, SlashOrder::MonthDay, "4/25/2024", 3}),
              u"Dates with slashes are read as month/day/year, as \"4/25/2024\" in row 3 shows.");
    EXPECT_EQ(SlashDatesText({Kind::Settled, SlashOrder::DayMonth, "25/4/2024", 7}),
              u"Dates with slashes are read as day/month/year, as \"25/4/2024\" in row 7 shows.");
    EXPECT_EQ(SlashDatesText({Kind::Unsettled, SlashOrder::DayMonth, "3/4/2024", 2}),
              u"Dates with slashes, such as \"3/4/2024\" in row 2, are read as:");
}

TEST(ImportSummaryTest, RowsThatWouldMakeTheLogTooLargeToLoadAreNotAdded) {
    EXPECT_EQ(ImportTooLargeText(kMaxLogEntries - 2, 2), std::nullopt);
    EXPECT_EQ(ImportTooLargeText(0, kMaxLogEntries), std::nullopt);
    EXPECT_EQ(ImportTooLargeText(kMaxLogEntries - 2, 3),
              u"With 3 rows more the log would hold more than 1000000 entries, more than a log "
              u"can keep. Nothing was added.");
    EXPECT_NE(ImportTooLargeText(5, kMaxLogEntries), std::nullopt);
}

TEST(ImportSummaryTest, RefusedRowsListTheirNumberAndReason) {
    EXPECT_EQ(
        RefusalRows({{3, u"Bad date."}, {10, u"Bad score."}}),
        (std::vector<std::vector<std::u16string>>{{u"3", u"Bad date."}, {u"10", u"Bad score."}}));
}
} // namespace
