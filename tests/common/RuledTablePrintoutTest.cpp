/*
 * Checks the pages RuledTablePrintout builds. Each page holds up to 26 rows, with outer and column
 * rules, a heading band in the title font, and for each row a rule and one body text per column
 * cut to that column's fit width.
 */
#include "common/logic/RuledTablePrintout.h"
#include "common/logic/PrintFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {
// Column rules at x 100, 300 and 800; the headings' texts start at 110 and 310, with fit widths
// 180 and 480.
const RuledTable kTable{u"Doc", {100, 300, 800}, {{u"Left", 110, 180}, {u"Right", 310, 480}}};

// Gives a letter for the column and the row's last digit, so row 12 in column 1 is R2.
std::u16string cellText(std::size_t row, std::size_t column) {
    return std::u16string(column == 0 ? u"L" : u"R") + static_cast<char16_t>(u'0' + row % 10);
}
} // namespace

TEST(RuledTablePrintoutTest, PagesOfTwentySixRowsEachWithRulesAndHeadings) {
    const struct {
        std::size_t rows;
        std::vector<std::size_t> rowsPerPage;
    } cases[] = {{0, {}}, {1, {1}}, {26, {26}}, {27, {26, 1}}, {53, {26, 26, 1}}};
    for (const auto& c : cases) {
        const PrintLayout layout = RuledTablePrintout(kTable, c.rows, cellText);
        EXPECT_EQ(layout.documentName, u"Doc");
        EXPECT_EQ(layout.bodyFont, BodyPrintFont());
        EXPECT_EQ(layout.titleFont, TitlePrintFont());
        ASSERT_EQ(layout.pages.size(), c.rowsPerPage.size()) << c.rows;
        std::size_t firstRow = 0;
        for (std::size_t p = 0; p < layout.pages.size(); ++p) {
            const PrintPage& page = layout.pages[p];
            const int n = static_cast<int>(c.rowsPerPage[p]);
            // The heading band runs from -100 to -195 and each row takes 95 below it, so one row
            // ends at -290 and 26 rows end at -2665.
            const int bottom = -195 - 95 * n;
            std::vector<PrintRule> rules = {{100, -100, 800, -100},
                                            {100, -100, 100, bottom},
                                            {300, -100, 300, bottom},
                                            {800, -100, 800, bottom},
                                            {100, -195, 800, -195}};
            std::vector<PrintText> texts = {{110, -135, PrintFont::Title, u"Left", {}},
                                            {310, -135, PrintFont::Title, u"Right", {}}};
            for (int r = 0; r < n; ++r) {
                // Row texts start at -230 and step down by 95, with each row's rule 60 below its
                // text; RuledRowTextY(26) is -2700, one step past the last row of a full page.
                const int y = -230 - 95 * r;
                EXPECT_EQ(RuledRowTextY(static_cast<std::size_t>(r)), y);
                rules.push_back({100, y - 60, 800, y - 60});
                texts.push_back({110, y, PrintFont::Body, cellText(firstRow, 0), 180});
                texts.push_back({310, y, PrintFont::Body, cellText(firstRow, 1), 480});
                ++firstRow;
            }
            EXPECT_EQ(page.rules, rules) << c.rows << " rows, page " << p;
            EXPECT_EQ(page.texts, texts) << c.rows << " rows, page " << p;
        }
        EXPECT_EQ(firstRow, c.rows);
    }
    // Just below a full page: where a line after the last row goes.
    EXPECT_EQ(RuledRowTextY(26), -2700);
}

} // namespace tallivant::common
