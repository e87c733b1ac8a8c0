/*
 * Checks PrintedChart, which is built on a PrintPage and adds its lines to that page's rules. The
 * tests cover where the plot's edges fall for a given paper, how times and values map to positions
 * and are clamped, and how stroke splits a line into dashes under the chart's rounding.
 */
#include "common/logic/PrintedChart.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {
PrintRule ChartTestRule(int x1, int y1, int x2, int y2) {
    return {x1, y1, x2, y2};
}

// On A4 upright: labels 100 wide, nothing at the right, one key row and two
// word lines below; times 0 to 100 and values 0 to 10 across the plot.
PrintedChart ChartOn(PrintPage& page, ChartRounding rounding,
                     const ChartPaper& paper = ChartPaperOf(std::nullopt, std::nullopt)) {
    return PrintedChart(page, u"Title", paper, {100, 0, 1, 2}, {0, 100, 0, 10, rounding});
}
} // namespace

TEST(PrintedChartTest, ThePlotKeepsItsShapeUnlessThePaperIsTooShort) {
    const struct {
        ChartPaper paper;
        int left;
        int right;
        int bottom;
    } cases[] = {
        // Two thirds as deep as wide.
        {{1900, 2770}, 200, 1800, -200 - 1066},
        // What goes below (dates, one key row, two lines of words) keeps its room.
        {{2770, 1900}, 200, 2670, -200 - 1250},
        // Never less than 2 cm, however short the paper.
        {{1900, 800}, 200, 1800, -200 - 200},
    };
    for (const auto& c : cases) {
        PrintPage page;
        // On A4 upright the plot runs from 200 to 1800, 1600 wide, and two thirds of that, 1066,
        // is its depth below the top at -200.
        const PrintedChart chart = ChartOn(page, ChartRounding::Nearest, c.paper);
        EXPECT_EQ(chart.left(), c.left) << c.paper.width;
        EXPECT_EQ(chart.right(), c.right) << c.paper.width;
        EXPECT_EQ(chart.bottom(), c.bottom) << c.paper.width;
    }
    // Without known sizes, the paper has the usual printable width.
    EXPECT_EQ(ChartPaperOf(std::nullopt, std::nullopt).width, kUsualPrintableWidth);
    EXPECT_EQ(ChartPaperOf(500, 12000).width, 800);
}

// Positions are clamped: a value below 0 stands at the bottom, and one above 10 stands at the top,
// which sits at -200.
TEST(PrintedChartTest, ValuesOutsideTheAxisStandAtItsEnds) {
    PrintPage page;
    const PrintedChart chart = ChartOn(page, ChartRounding::Nearest);
    EXPECT_EQ(chart.xOf(0), chart.left());
    EXPECT_EQ(chart.xOf(100), chart.right());
    EXPECT_EQ(chart.yOf(-5), chart.bottom());
    EXPECT_EQ(chart.yOf(0), chart.bottom());
    EXPECT_EQ(chart.yOf(25), chart.yOf(10));
    EXPECT_EQ(chart.yOf(10), -200);
}

TEST(PrintedChartTest, DashesFollowTheirPatternAndTheChartsRounding) {
    const ChartLook even = {{30, 30}, std::nullopt};
    // One dash, then a gap past the end.
    const ChartLook steep = {{20, 40}, std::nullopt};
    const struct {
        const char* what;
        ChartRounding rounding;
        ChartLook look;
        PrintRule from;
        std::vector<PrintRule> rules;
    } cases[] = {
        {"whole",
         ChartRounding::Nearest,
         {},
         ChartTestRule(0, 0, 100, 0),
         {ChartTestRule(0, 0, 100, 0)}},
        {"ending in a gap",
         ChartRounding::Nearest,
         even,
         ChartTestRule(0, 0, 100, 0),
         {ChartTestRule(0, 0, 30, 0), ChartTestRule(60, 0, 90, 0)}},
        {"the last dash cut at the end",
         ChartRounding::Nearest,
         even,
         ChartTestRule(0, 0, 80, 0),
         {ChartTestRule(0, 0, 30, 0), ChartTestRule(60, 0, 80, 0)}},
        {"dash, dot and their gaps",
         ChartRounding::Nearest,
         {{40, 16, 8, 16}, std::nullopt},
         ChartTestRule(0, 0, 100, 0),
         {ChartTestRule(0, 0, 40, 0), ChartTestRule(56, 0, 64, 0), ChartTestRule(80, 0, 100, 0)}},
        {"a point is drawn as one",
         ChartRounding::Nearest,
         even,
         ChartTestRule(5, 5, 5, 5),
         {ChartTestRule(5, 5, 5, 5)}},
        {"down to the left, to the nearest",
         ChartRounding::Nearest,
         steep,
         ChartTestRule(0, 0, -45, -16),
         {ChartTestRule(0, 0, -19, -7)}},
        {"down to the left, toward zero",
         ChartRounding::TowardZero,
         steep,
         ChartTestRule(0, 0, -45, -16),
         {ChartTestRule(0, 0, -18, -6)}},
    };
    // An empty look draws the rule whole. For the dash and dot look, the dash runs to 40, a gap
    // runs to 56, the dot to 64 and a gap to 80, and the next dash is cut at 100. The steep line
    // is about 47.8 long, so its first 20 ends near (-18.8, -6.7): Nearest gives (-19, -7) and
    // TowardZero gives (-18, -6).
    for (const auto& c : cases) {
        PrintPage page;
        PrintedChart chart = ChartOn(page, c.rounding);
        // Drop whatever the chart put on the page when it was built, so only the stroke's rules
        // are compared.
        page.rules.clear();
        chart.stroke(c.look, c.from.x1, c.from.y1, c.from.x2, c.from.y2);
        EXPECT_EQ(page.rules, c.rules) << c.what;
    }
}

} // namespace tallivant::common
