/*
 * Checks the score-band helpers: the band name one score falls in, the vertical axis range fitted
 * to readings and a goal, and the plain-text summary of bands, goal and each bureau's latest
 * score. The Series helper builds bureau histories whose point times climb by one from a fixed
 * start, so only the order of the scores matters.
 */
#include "monitor/logic/ScoreBands.h"

#include <gtest/gtest.h>

namespace tallivant::monitor {

using namespace test_support;

namespace {

// Times start at 1,000,000 and rise by one per score, keeping the points in the order given; each
// point's date stays default, its change zero and its name empty.
BureauSeries Series(std::int32_t bureau, std::vector<std::int32_t> scores) {
    BureauSeries series{bureau, {}};
    std::int64_t time = 1'000'000;
    for (std::int32_t score : scores) {
        series.points.push_back({time++, {}, score, 0, u""});
    }
    return series;
}

// Both ends of every band are tried, plus 250 and 900, which lie outside the printed 300 to 850
// bands and still get the nearest band's name.
TEST(ScoreBandsTest, EachBandTakesInBothItsEnds) {
    const struct {
        std::int32_t score;
        std::u16string_view band;
    } cases[] = {{250, u"poor"},        {579, u"poor"},       {580, u"fair"},
                 {669, u"fair"},        {670, u"good"},       {739, u"good"},
                 {740, u"very good"},   {799, u"very good"},  {800, u"exceptional"},
                 {850, u"exceptional"}, {900, u"exceptional"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreBandName(c.score), c.band) << c.score;
    }
}

// Every expected range sits on multiples of 50 with room beyond the readings. For example,
// readings from 612 to 701 fit 600 to 750, a goal of 780 lifts the top to 800, a reading of 700 on
// a step still gets 750 above it, and a flat 705 widens to 650 to 750 around it.
TEST(ScoreBandsTest, TheAxisFitsTheReadingsAndTheGoal) {
    const struct {
        const char* what;
        std::vector<BureauSeries> history;
        std::optional<std::int32_t> goal;
        ScoreAxisRange range;
    } cases[] = {
        {"nothing to fit", {}, std::nullopt, {300, 900}},
        {"readings with room", {Series(0, {612, 655}), Series(2, {701})}, std::nullopt, {600, 750}},
        {"a goal above them", {Series(0, {612, 655})}, 780, {600, 800}},
        {"a reading on a step keeps room", {Series(1, {650, 700})}, std::nullopt, {600, 750}},
        {"flat, widened to 100", {Series(1, {705, 705})}, std::nullopt, {650, 750}},
        {"flat at the floor", {Series(1, {300})}, std::nullopt, {300, 400}},
        {"flat at the top", {Series(1, {900})}, std::nullopt, {800, 900}},
        {"a goal alone", {}, 720, {650, 750}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FittedScoreRange(c.history, c.goal), c.range) << c.what;
    }
}

// The distance to the goal uses each series' last score: 700 is 20 short of 720, 719 is 1 short
// and takes the singular "point", and 760 is past it, so "goal reached". Without a goal, no
// distance is given.
TEST(ScoreBandsTest, TheWordsNameTheBandsTheGoalAndEachBureausWayToIt) {
    const std::vector<BureauSeries> history = {Series(0, {640, 700}), Series(1, {719}),
                                               Series(3, {760})};
    EXPECT_EQ(ScoreBandsText(history, 720),
              u"Bands: 300-579 poor, 580-669 fair, 670-739 good, 740-799 very good, 800-850 "
              u"exceptional.\n"
              u"Goal: 720.\n"
              u"Equifax: latest 700, good; 20 points to the goal.\n"
              u"Experian: latest 719, good; 1 point to the goal.\n"
              u"FICO: latest 760, very good; goal reached.");
    EXPECT_EQ(ScoreBandsText({Series(2, {560})}, std::nullopt),
              u"Bands: 300-579 poor, 580-669 fair, 670-739 good, 740-799 very good, 800-850 "
              u"exceptional.\n"
              u"No goal set.\n"
              u"Trans Union: latest 560, poor.");
}

} // namespace

} // namespace tallivant::monitor
