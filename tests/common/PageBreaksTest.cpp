/*
 * Checks that PageBreaks splits a row count into full pages of the given size and then the rest,
 * each page given as its first row and its row count.
 */
#include "common/logic/PageBreaks.h"

#include <gtest/gtest.h>

namespace tallivant::common {

using namespace test_support;

TEST(PageBreaksTest, FullPagesThenTheRestWithoutAnEmptyPage) {
    const struct {
        std::size_t rows;
        std::vector<PageRows> pages;
    } cases[] = {
        {0, {}},
        {1, {{0, 1}}},
        {25, {{0, 25}}},
        {26, {{0, 26}}},
        {27, {{0, 26}, {26, 1}}},
        {52, {{0, 26}, {26, 26}}},
        {53, {{0, 26}, {26, 26}, {52, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageBreaks(c.rows, 26), c.pages) << c.rows;
    }
    // A page size of zero yields no pages at all, even with rows to place.
    EXPECT_TRUE(PageBreaks(5, 0).empty());
}

} // namespace tallivant::common
