/*
 * Checks the layout of printed documents: WrapPrintText breaks a text into lines no wider than a
 * given width, and FlowPrintout lays a document of headings, lines and tables onto pages of each
 * paper size. The second test checks the finished layout with shared helpers, looking for
 * overlaps, text past the margins and cells that do not print whole, and finds words in the
 * result.
 */
#include "common/logic/FlowPrintout.h"
#include "tests/support/PrintedBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {
// Widens each byte of the decimal text into one code unit, which is exact because the text holds
// only ASCII digits.
std::u16string Digits(std::size_t value) {
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}
} // namespace

// With 17 units a character, "one two" is 7 × 17 = 119 and fits in 130, while adding " three"
// would pass it; in 60 only three letters fit (51, as four would be 68), so the space-less word is
// cut every three characters.
TEST(FlowPrintoutTest, TextWrapsAtSpacesAndBreaksOnlyAWordTooLongForALine) {
    const struct {
        std::u16string text;
        int width;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"fits", 200, {u"fits"}},
        // 17 units a character in the body font.
        {u"one two three", 130, {u"one two", u"three"}},
        {u"abcdefghij", 60, {u"abc", u"def", u"ghi", u"j"}},
        {u"a\nb c", 200, {u"a", u"b c"}},
        {u"", 100, {u""}},
    };
    // An empty text still gives one empty line, not none.
    for (const auto& c : cases) {
        EXPECT_EQ(WrapPrintText(c.text, c.width, PrintFont::Body, HalfCellWidth), c.lines)
            << c.width;
    }
}

// A table wider than any paper, with long headings, a long row label and more
// rows than a page holds: on every paper nothing passes the margins, nothing
// overlaps, every cell prints whole, and each group of columns repeats the
// row labels.
TEST(FlowPrintoutTest, AWideLongTableKeepsInsideTheMarginsInGroupsThatRepeatTheLabels) {
    FlowDocument document;
    document.documentName = u"Wide";
    FlowPart heading;
    heading.heading = u"A title";
    // The run of 200 "x" has no space, so it is wider than a line on every paper and must be
    // broken inside the word.
    heading.lines = {u"A line long enough to wrap on any paper: " + std::u16string(200, u'x')};
    document.parts.push_back(heading);
    FlowPart part;
    part.table.headings = {u"Row"};
    for (int c = 0; c < 14; ++c) {
        part.table.headings.push_back(u"A long heading number " +
                                      Digits(static_cast<std::size_t>(c)));
    }
    // Row 3 gets a label long enough to need more than one line in the label column.
    for (std::size_t r = 0; r < 70; ++r) {
        std::vector<std::u16string> row{r == 3 ? u"Months saved against minimums and more words"
                                               : u"Row " + Digits(r)};
        for (int c = 0; c < 14; ++c) {
            row.push_back(u"$1,234.56");
        }
        part.table.rows.push_back(std::move(row));
    }
    document.parts.push_back(part);
    // Each paper gets its own layout, since page width and depth decide both the column groups and
    // the page breaks.
    for (const PrintedPaper& paper : kPrintedPapers) {
        SCOPED_TRACE(paper.name);
        const PrintLayout layout = FlowPrintout(document, paper.width, paper.depth, HalfCellWidth);
        EXPECT_EQ(PrintedBoxProblems(layout, paper.width, paper.depth, 0, HalfCellWidth),
                  std::vector<std::string>{});
        // The first text on the first page is the heading, so nothing is placed above it.
        EXPECT_EQ(layout.pages[0].texts[0].text, u"A title");
        const std::u16string words = LayoutWords(layout);
        EXPECT_NE(words.find(u"Months saved against minimums and more words"),
                  std::u16string::npos);
        EXPECT_NE(words.find(u"A long heading number 13"), std::u16string::npos);
        std::size_t groups = 0;
        // "Row 69" is the last row's label; it prints once in each group of columns, so a count
        // above one shows the labels repeat.
        for (const std::u16string& text : LayoutTexts(layout)) {
            groups += text == u"Row 69" ? 1 : 0;
        }
        EXPECT_GT(groups, 1u);
    }
}

} // namespace tallivant::common
