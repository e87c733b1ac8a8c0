/*
 * Checks the sentences shown before rows are imported: how many rows will be added, are already in
 * the log or are refused, how dates with slashes are read, and when an import would make the log
 * too large to load. It also checks the list of refused rows, which lists only the first
 * kMaxListedRefusals while the summary still counts them all.
 */
#include "common/logic/ImportSummary.h"
#include "core/LogLimits.h"

#include <gtest/gtest.h>

namespace tallivant::common {

using namespace test_support;

namespace {

TEST(ImportSummaryTest, SaysHowManyRowsAreAddedAndRefused) {
    struct Case {
        std::size_t accepted;
        std::size_t refused;
        std::u16string expected;
    };
    // One row is singular; with no row accepted the sentence starts "No row can be added".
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
    // The middle count is rows already in the log; with none added but such rows present the
    // wording is "will" rather than "can".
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
    // An unsettled order ends in a colon, as the choice of order follows it.
    EXPECT_EQ(SlashDatesText({Kind::Unsettled, SlashOrder::DayMonth, "3/4/2024", 2}),
              u"Dates with slashes, such as \"3/4/2024\" in row 2, are read as:");
}

TEST(ImportSummaryTest, RowsThatWouldMakeTheLogTooLargeToLoadAreNotAdded) {
    // A total of exactly kMaxLogEntries is still allowed; one row more gives the message, which
    // shows the bound as 1000000.
    EXPECT_EQ(ImportTooLargeText(kMaxLogEntries - 2, 2), std::nullopt);
    EXPECT_EQ(ImportTooLargeText(0, kMaxLogEntries), std::nullopt);
    EXPECT_EQ(ImportTooLargeText(kMaxLogEntries - 2, 3),
              u"With 3 rows more the log would hold more than 1000000 entries, more than a log "
              u"can keep. Nothing was added.");
    EXPECT_NE(ImportTooLargeText(5, kMaxLogEntries), std::nullopt);
}

TEST(ImportSummaryTest, RefusedRowsListTheirNumberAndReason) {
    CsvRefusals refused;
    refused.push_back({3, u"Bad date."});
    refused.push_back({10, u"Bad score."});
    EXPECT_EQ(RefusalRows(refused), (std::vector<std::vector<std::u16string>>{
                                        {u"3", u"Bad date."}, {u"10", u"Bad score."}}));
}

TEST(ImportSummaryTest, RefusedRowsPastTheFirstThousandAreOnlyCounted) {
    CsvRefusals refused;
    // Row numbers start at 2, so 1002 refusals run from row 2 to row 1003.
    for (std::size_t row = 2; row < 2 + kMaxListedRefusals + 2; ++row) {
        refused.push_back({row, u"Bad score."});
    }
    EXPECT_EQ(refused.size(), kMaxListedRefusals + 2);
    ASSERT_EQ(refused.listed().size(), kMaxListedRefusals);
    // The last listed refusal is the thousandth, row 2 + 999 = 1001.
    EXPECT_EQ(refused.listed().back().row, kMaxListedRefusals + 1);
    const auto rows = RefusalRows(refused);
    // One more row follows the listed ones, with an empty number and a sentence counting the 2
    // left out.
    ASSERT_EQ(rows.size(), kMaxListedRefusals + 1);
    EXPECT_EQ(rows.back(), (std::vector<std::u16string>{
                               u"", u"2 more rows are refused; only the first 1000 are listed."}));
    EXPECT_EQ(ImportSummaryText(0, refused.size()), u"No row can be added; 1002 rows are refused.");
}
} // namespace

} // namespace tallivant::common
