/*
 * Tests the score history printout and its helpers: the time span the chart covers, the text for
 * one chart point, and the page of rules and texts built from bureau series, an optional paper
 * size and an optional goal. The fixture sets TZ to UTC so the results do not depend on the
 * machine's time zone.
 */
#include "monitor/logic/ScoreHistoryPrintout.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

namespace tallivant::monitor {

using namespace test_support;

namespace {
// Times in these tests count seconds, so this is one day.
constexpr std::int64_t kDay = 24 * 60 * 60;

class ScoreHistoryPrintoutTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// The date is fixed and kept apart from time: the span uses only time, while ScorePointText prints
// the date.
ScorePoint Point(std::int64_t time, std::int32_t score, std::int32_t change = 0,
                 std::u16string name = u"") {
    return {time, Day(2020, 1, 1), score, change, std::move(name)};
}

// The room at each end is a fortieth of the whole span, taken across all bureaus, but never less
// than a day. For example, 900 to 1300 days spans 400 days, giving 10 days each side, while a
// 10-day span still gets a full day.
TEST_F(ScoreHistoryPrintoutTest, TheTimeAxisSpansEveryBureausReadingsWithRoomAtTheEnds) {
    struct Case {
        std::vector<BureauSeries> history;
        ChartTimeSpan expected;
    };
    const Case cases[] = {
        // One moment: a day either side.
        {{{0, {Point(1000 * kDay, 700)}}}, {999 * kDay, 1001 * kDay}},
        // A fortieth of the span, the ends taken across bureaus.
        {{{0, {Point(1000 * kDay, 700), Point(1300 * kDay, 700)}}, {3, {Point(900 * kDay, 700)}}},
         {890 * kDay, 1310 * kDay}},
        // Short spans still get a day.
        {{{1, {Point(0, 700), Point(10 * kDay, 700)}}}, {-kDay, 11 * kDay}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreHistorySpan(c.history), c.expected);
    }
}

// A positive change gets a plus sign, and the Name line is left out when the name is empty.
TEST_F(ScoreHistoryPrintoutTest, APointTellsItsDateBureauScoreChangeAndName) {
    ScorePoint point = Point(0, 650, 12, u"Bank");
    point.date = Day(2008, 3, 5);
    EXPECT_EQ(ScorePointText(0, point),
              u"Date: 05/03/2008\nBureau: Equifax\nScore: 650\nChange: +12\nName: Bank");
    point.change = -5;
    point.name.clear();
    EXPECT_EQ(ScorePointText(2, point),
              u"Date: 05/03/2008\nBureau: Trans Union\nScore: 650\nChange: -5");
}

// On the page, x runs right from 0 and y runs down from 0 as negative numbers, so every rule end
// must lie within 0 to width and -depth to 0, and every text at least 50 above the bottom edge.
// Without a given size, the page is 1900 by 2770.
TEST_F(ScoreHistoryPrintoutTest, TheChartStaysOnThePaperWhicheverWayItIsTurned) {
    const std::vector<BureauSeries> history = {
        {0, {Point(1000 * kDay, 300), Point(1400 * kDay, 900)}},
        {3, {Point(1200 * kDay, 1000)}}, // beyond the axis: drawn at its top
    };
    struct Case {
        std::optional<int> width;
        std::optional<int> depth;
        int expectedWidth;
        int expectedDepth;
    };
    const Case cases[] = {
        {1900, 2770, 1900, 2770},
        {2770, 1900, 2770, 1900},
        {std::nullopt, std::nullopt, 1900, 2770},
    };
    for (const Case& c : cases) {
        const PrintLayout layout = ScoreHistoryPrintout(history, c.width, c.depth);
        ASSERT_EQ(layout.pages.size(), 1u);
        const PrintPage& page = layout.pages[0];
        for (const PrintRule& rule : page.rules) {
            for (const auto& [x, y] : {std::pair{rule.x1, rule.y1}, std::pair{rule.x2, rule.y2}}) {
                EXPECT_GE(x, 0);
                EXPECT_LE(x, c.expectedWidth);
                EXPECT_LE(y, 0);
                EXPECT_GE(y, -c.expectedDepth);
            }
        }
        std::vector<std::u16string> texts;
        for (const PrintText& text : page.texts) {
            EXPECT_GE(text.x, 0);
            EXPECT_LE(text.y, 0);
            EXPECT_GE(text.y, -c.expectedDepth + 50);
            texts.push_back(text.text);
        }
        for (const std::u16string_view expected :
             {u"Score History", u"300", u"900", u"Equifax", u"FICO"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
        }
        // The line from the lowest to the highest score runs from the bottom
        // rule to the top rule.
        const auto line =
            std::find_if(page.rules.begin(), page.rules.end(),
                         [](const PrintRule& r) { return r.x1 < r.x2 && r.y1 < r.y2 - 500; });
        ASSERT_NE(line, page.rules.end());
        // Counts the horizontal rules at one height; finding one at each end of the rising line
        // shows 300 and 900 land exactly on the axis's bottom and top rules.
        const auto across = [&page](int y) {
            return std::count_if(page.rules.begin(), page.rules.end(),
                                 [y](const PrintRule& r) { return r.y1 == y && r.y2 == y; });
        };
        EXPECT_GT(across(line->y1), 0);
        EXPECT_GT(across(line->y2), 0);
    }
}

// The paper names the bands, the goal and each bureau's way to it, and draws
// the goal as a dashed rule at its height.
TEST_F(ScoreHistoryPrintoutTest, TheGoalIsADashedRuleAndTheBandsAndGoalAreInWords) {
    const std::vector<BureauSeries> history = {{0, {Point(0, 600), Point(100 * kDay, 700)}}};
    // A dash is a horizontal rule exactly 30 units wide; the map counts them at each height.
    const auto dashes = [](const PrintLayout& layout) {
        std::map<int, int> across;
        for (const PrintRule& rule : layout.pages[0].rules) {
            if (rule.y1 == rule.y2 && rule.x2 - rule.x1 == 30) {
                ++across[rule.y1];
            }
        }
        return across;
    };
    const PrintLayout without = ScoreHistoryPrintout(history, 1900, 2770);
    const PrintLayout with = ScoreHistoryPrintout(history, 1900, 2770, 750);
    EXPECT_TRUE(dashes(without).empty());
    // Across the plot at the goal's height (and in the key's sample).
    const std::map<int, int> goal = dashes(with);
    ASSERT_FALSE(goal.empty());
    // The goal's height is the one holding the most dashes, and more than ten there means a dashed
    // run across the plot.
    int most = 0;
    for (const auto& [y, count] : goal) {
        most = std::max(most, count);
    }
    EXPECT_GT(most, 10);
    std::vector<std::u16string> texts;
    for (const PrintText& text : with.pages[0].texts) {
        texts.push_back(text.text);
    }
    for (const std::u16string_view expected :
         {u"Bands: 300-579 poor, 580-669 fair, 670-739 good, 740-799 very good, 800-850 "
          u"exceptional.",
          u"Goal: 750.", u"Equifax: latest 700, good; 50 points to the goal."}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
    }
}

// No rules at all are drawn, not even axes, and kNoScoreHistory is the second of two texts; the
// first is not checked here.
TEST_F(ScoreHistoryPrintoutTest, AnEmptyHistoryPrintsItsSentenceAlone) {
    const PrintLayout layout = ScoreHistoryPrintout({}, 1900, 2770);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_TRUE(layout.pages[0].rules.empty());
    ASSERT_EQ(layout.pages[0].texts.size(), 2u);
    EXPECT_EQ(layout.pages[0].texts[1].text, kNoScoreHistory);
}
} // namespace

} // namespace tallivant::monitor
