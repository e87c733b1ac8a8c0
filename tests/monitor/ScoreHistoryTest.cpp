/*
 * Checks that score history turns dated readings of known bureaus into one time-ordered series per
 * bureau, applies the bureau filter, and renders each series as one line of summary text. The
 * fixture sets the zone to UTC so the dated readings convert the same way on any machine.
 */
#include "monitor/logic/ScoreHistory.h"
#include "monitor/logic/ScoreList.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tallivant::monitor {

using namespace test_support;

namespace {

class ScoreHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// Builds a reading with no progress and empty notes; the optional name is what the assertions use
// to tell points apart.
ScoreRecord Reading(int bureau, DateTime date, int score, std::u16string name = u"") {
    return ScoreRecord{bureau, date, std::move(name), score, 0, u""};
}

TEST_F(ScoreHistoryTest, OneLinePerBureauInTimeOrderTiesInLogOrder) {
    // Bureau 1's two readings of 1 March have the same time, so "late" stays ahead of "tie" as it
    // does in the log, and both follow the January point.
    const ScoreCollection scores = {
        Reading(1, Day(2020, 3, 1), 700, u"late"),
        Reading(1, Day(2020, 1, 1), 650, u"first"),
        Reading(7, Day(2020, 1, 1), 500),
        Reading(1, Day(2020, 3, 1), 710, u"tie"),
        Reading(3, DateTime{}, 800),
        Reading(3, Day(2021, 6, 1), 820),
    };
    const std::vector<BureauSeries> history = ScoreHistory(scores, kAllBureausFilter);
    ASSERT_EQ(history.size(), 2u); // Experian and FICO; bureau 7 and the undated reading left out
    EXPECT_EQ(history[0].bureau, 1);
    ASSERT_EQ(history[0].points.size(), 3u);
    EXPECT_EQ(history[0].points[0].name, u"first");
    EXPECT_EQ(history[0].points[1].name, u"late");
    EXPECT_EQ(history[0].points[2].name, u"tie");
    EXPECT_EQ(history[1].bureau, 3);
    EXPECT_EQ(history[1].points.size(), 1u);

    // The filter's second item is the second bureau.
    const std::vector<BureauSeries> filtered = ScoreHistory(scores, 2);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0].bureau, 1);
    // Filter 1 picks bureau 0, which has no readings here, so no series is left.
    EXPECT_TRUE(ScoreHistory(scores, 1).empty());
}

TEST_F(ScoreHistoryTest, TheTextSaysWhatTheChartShows) {
    const ScoreCollection scores = {
        Reading(0, Day(2008, 3, 5), 650), Reading(0, Day(2009, 1, 1), 700),
        Reading(2, Day(2010, 2, 3), 600), Reading(2, Day(2011, 2, 3), 580),
        Reading(2, Day(2012, 2, 3), 600), Reading(3, Day(2013, 4, 5), 810),
    };
    // A series of several readings gives its span and the change from first to last (700 - 650 is
    // up 50), a single reading gives its date and score, and lines are joined by newlines with
    // none after the last.
    EXPECT_EQ(ScoreHistoryText(ScoreHistory(scores, kAllBureausFilter)),
              u"Equifax: 2 readings from 05/03/2008 to 01/01/2009; latest score 700, up 50 since "
              u"the first.\n"
              u"Trans Union: 3 readings from 03/02/2010 to 03/02/2012; latest score 600, "
              u"unchanged since the first.\n"
              u"FICO: 1 reading, on 05/04/2013, score 810.");
    EXPECT_EQ(ScoreHistoryText(
                  ScoreHistory({Reading(1, Day(2010, 1, 1), 700), Reading(1, Day(2010, 2, 1), 690)},
                               kAllBureausFilter)),
              u"Experian: 2 readings from 01/01/2010 to 01/02/2010; latest score 690, down 10 "
              u"since the first.");
    EXPECT_EQ(ScoreHistoryText({}), kNoScoreHistory);
}

} // namespace

} // namespace tallivant::monitor
