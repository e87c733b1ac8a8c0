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
