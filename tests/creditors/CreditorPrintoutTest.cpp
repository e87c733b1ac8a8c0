/*
 * Tests the page layout CreditorPrintout builds for a creditor table: rule lines, heading and cell
 * texts, and the total row after the last row. Cells come from a callback that writes
 * "row,column", so each printed text shows which cell it came from. The y coordinate runs downward
 * as negative numbers. Each page holds at most 26 rows. When a printable depth is given and the
 * total would not fit under a full page, the total goes onto an extra page with headings and no
 * rows.
 */
#include "creditors/logic/CreditorPrintout.h"
#include "common/logic/PrintFonts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallivant::creditors {

using namespace test_support;

namespace {
// Each cell says where it comes from: "row,column".
std::u16string cellName(std::size_t row, std::size_t column) {
    // The text holds only ASCII digits and a comma, so copying each char into a char16_t keeps the
    // same characters.
    const std::string text = std::to_string(row) + "," + std::to_string(column);
    return std::u16string(text.begin(), text.end());
}

// The total text is always "12345". The depth is unknown unless a case passes one.
PrintLayout printout(std::size_t rows, std::optional<int> printableDepth = std::nullopt) {
    return CreditorPrintout(rows, cellName, u"12345", printableDepth);
}

// Paper depths below the printable area's top, with the toolkit's PDF margins
// of 10 points on every side.
constexpr int kA4Depth = 2899;
constexpr int kLetterDepth = 2723;
} // namespace

TEST(CreditorPrintoutTest, OneRowIsOneRuledPageWithTheTotalBelowIt) {
    const PrintLayout layout = printout(1);
    EXPECT_EQ(layout.documentName, u"Creditor");
    EXPECT_EQ(layout.bodyFont, BodyPrintFont());
    EXPECT_EQ(layout.titleFont, TitlePrintFont());
    ASSERT_EQ(layout.pages.size(), 1u);
    const PrintPage& page = layout.pages[0];
    // The top rule is at -100 and the heading rule at -195. Each row is 95 deep, so one row ends
    // at -195 - 95 = -290. The five verticals at x 100, 600, 1000, 1500 and 1800 run from the top
    // rule to that bottom.
    EXPECT_EQ(page.rules, (std::vector<PrintRule>{
                              {100, -100, 1800, -100},
                              {100, -100, 100, -290},
                              {600, -100, 600, -290},
                              {1000, -100, 1000, -290},
                              {1500, -100, 1500, -290},
                              {1800, -100, 1800, -290},
                              {100, -195, 1800, -195},
                              {100, -290, 1800, -290},
                          }));
    constexpr PrintFont T = PrintFont::Title;
    constexpr PrintFont B = PrintFont::Body;
    // Texts start 10 right of their column's rule. Headings sit at -135, and the first row's cells
    // at -230, which is 35 below the row's top at -195. The last field caps a cell's width at the
    // column width minus 20, e.g. 600 - 100 - 20 = 480 and 1800 - 1500 - 20 = 280. The total sits
    // 35 below the table at -325, with its label at x 1390.
    EXPECT_EQ(page.texts, (std::vector<PrintText>{
                              {110, -135, T, u"Creditor Name", {}},
                              {610, -135, T, u"Account Number", {}},
                              {1010, -135, T, u"Mailing Addresses", {}},
                              {1510, -135, T, u"Amount Owed", {}},
                              {110, -230, B, u"0,0", 480},
                              {610, -230, B, u"0,1", 380},
                              {1010, -230, B, u"0,2", 480},
                              {1510, -230, B, u"0,3", 280},
                              {1390, -325, T, u"Total:", {}},
                              {1510, -325, T, u"12345", 280},
                          }));
}

TEST(CreditorPrintoutTest, TwentySixRowsAPageAndTheTotalOnTheLastPageOnly) {
    struct PageShape {
        std::size_t firstRow;
        std::size_t rows;
    };
    struct Case {
        std::size_t rows;
        std::optional<int> depth;
        std::vector<PageShape> pages;
        int totalY;
    };
    // With 0 rows there are no pages, so totalY is never checked. 26 rows end at -195 - 95 × 26 =
    // -2665, putting the total at -2700. A page with 1 row puts it at -325. A page with no rows
    // ends at -195, putting it at -230. 25 rows put it at -2605.
    const Case cases[] = {
        {0, {}, {}, 0},
        {26, {}, {{0, 26}}, -2700},
        {27, {}, {{0, 26}, {26, 1}}, -325},
        {53, {}, {{0, 26}, {26, 26}, {52, 1}}, -325},
        // On A4 the total under a full page still fits; on Letter it would end
        // 274.5 mm down, below the printable area, so it moves to a page of
        // its own. One row fewer and it fits again.
        {26, kA4Depth, {{0, 26}}, -2700},
        {26, kLetterDepth, {{0, 26}, {26, 0}}, -230},
        {52, kLetterDepth, {{0, 26}, {26, 26}, {52, 0}}, -230},
        {25, kLetterDepth, {{0, 25}}, -2605},
        {27, kLetterDepth, {{0, 26}, {26, 1}}, -325},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.rows) + " rows, depth " +
                                  (c.depth ? std::to_string(*c.depth) : std::string("unknown"));
        const PrintLayout layout = printout(c.rows, c.depth);
        ASSERT_EQ(layout.pages.size(), c.pages.size()) << label;
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            const PrintPage& page = layout.pages[p];
            const PageShape& shape = c.pages[p];
            // The table bottom is the heading rule at -195 plus 95 for each row on the page.
            const int bottom = -195 - 95 * static_cast<int>(shape.rows);
            // Top rule, five verticals, the rule under the headings, one rule a row.
            ASSERT_EQ(page.rules.size(), 7 + shape.rows) << label << " page " << p;
            // rules[1] to rules[5] are the five verticals.
            for (std::size_t v = 1; v <= 5; ++v) {
                EXPECT_EQ(page.rules[v].y1, -100) << label;
                EXPECT_EQ(page.rules[v].y2, bottom) << label << " page " << p;
            }
            EXPECT_EQ(page.rules.back().y1, bottom) << label << " page " << p;

            const bool last = p + 1 == c.pages.size();
            // Four headings and four cells per row, plus the label and total on the last page
            // only.
            ASSERT_EQ(page.texts.size(), 4 + 4 * shape.rows + (last ? 2 : 0)) << label;
            EXPECT_EQ(page.texts[0].text, u"Creditor Name") << label << " page " << p;
            if (shape.rows > 0) {
                EXPECT_EQ(page.texts[4].text, cellName(shape.firstRow, 0)) << label;
                EXPECT_EQ(page.texts[4].y, -230) << label;
                // Headings take indexes 0 to 3, so the last cell of the page is at 3 + 4 × rows.
                const PrintText& lastCell = page.texts[3 + 4 * shape.rows];
                EXPECT_EQ(lastCell.text, cellName(shape.firstRow + shape.rows - 1, 3)) << label;
                EXPECT_EQ(lastCell.y, -230 - 95 * static_cast<int>(shape.rows - 1)) << label;
            }
            if (last) {
                const PrintText& totalLabel = page.texts[page.texts.size() - 2];
                const PrintText& total = page.texts.back();
                EXPECT_EQ(totalLabel, (PrintText{1390, c.totalY, PrintFont::Title, u"Total:", {}}))
                    << label;
                EXPECT_EQ(total, (PrintText{1510, c.totalY, PrintFont::Title, u"12345", 280}))
                    << label;
            }
        }
    }
}

} // namespace tallivant::creditors
