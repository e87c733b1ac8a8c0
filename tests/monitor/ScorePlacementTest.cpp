#include "monitor/logic/ScorePlacement.h"

#include "monitor/logic/ScoreOrder.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace tallivant::monitor {

using namespace test_support;

namespace {

// Small logs full of equal keys: few dates (one of them no date at all), few
// scores, names and notes that differ only in case, an unknown bureau now and
// then.
ScoreRecord RandomReading(std::mt19937& random) {
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    static const DateTime kDates[] = {Day(0, 0, 0), Day(2008, 3, 1), Day(2008, 3, 1, 12),
                                      Day(2008, 6, 1), Day(2009, 1, 1)};
    static const char16_t* const kTexts[] = {u"a", u"B", u"b"};
    ScoreRecord record;
    record.bureau = pick(9) == 0 ? 7 : pick(4);
    record.date = kDates[pick(5)];
    record.score = 600 + 10 * pick(3);
    record.progress = pick(3);
    record.name = kTexts[pick(3)];
    record.notes = kTexts[pick(3)];
    return record;
}

class ScorePlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "America/New_York", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

} // namespace

// Whatever the sort and the change, the log ends as appending (an edited entry
// taken out first), working out every progress and sorting the whole log leave
// it, with its time values beside it; and a list that follows the steps ends
// with the same records.
TEST_F(ScorePlacementTest, AChangeLeavesWhatAWholeSortLeavesAndItsStepsLeadThere) {
    enum Action { kAdd, kReplace, kRemove };
    std::mt19937 random(20);
    for (int column = 0; column < kScoreColumnCount; ++column) {
        for (const bool descending : {false, true}) {
            for (int trial = 0; trial < 60; ++trial) {
                const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 12)(random);
                ScoreCollection before(size);
                for (ScoreRecord& record : before) {
                    record = RandomReading(random);
                }
                // Loaded (by date), then sorted by some other column, then by this one:
                // the order of equal keys, and so the previous readings, vary.
                UpdateProgress(before);
                SortScores(before, kScoreDateColumn, false);
                SortScores(before, static_cast<int>(random() % kScoreColumnCount), random() % 2);
                SortScores(before, column, descending);

                const auto action = static_cast<Action>(random() % 3);
                const std::size_t at = random() % size;
                const ScoreRecord typed = RandomReading(random);
                ScoreCollection expected = before;
                if (action != kAdd) {
                    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                }
                if (action != kRemove) {
                    expected.push_back(typed);
                }
                UpdateProgress(expected);
                SortScores(expected, column, descending);

                ScoreCollection scores = before;
                std::vector<std::int64_t> timeValues = ScoreTimeValues(scores);
                ScoreCollection followed = scores;
                const ScoreStepSink sink = [&](const ScoreStep& step,
                                               const std::function<void()>& apply) {
                    const auto position = static_cast<std::ptrdiff_t>(step.position);
                    const ScoreRecord record = *step.record;
                    // What a step takes out or changes is named as it stood,
                    // so the steps can be taken back.
                    if (step.kind != ScoreStep::Kind::Insert) {
                        EXPECT_EQ(record, followed[step.position]);
                    }
                    apply();
                    switch (step.kind) {
                    case ScoreStep::Kind::Remove:
                        followed.erase(followed.begin() + position);
                        break;
                    case ScoreStep::Kind::Insert:
                        followed.insert(followed.begin() + position, record);
                        break;
                    case ScoreStep::Kind::Change:
                        followed[step.position] = scores[step.position];
                        break;
                    }
                };
                const PlacedScores log{scores, timeValues, column, descending};
                if (action == kAdd) {
                    AddScore(log, typed, sink);
                } else if (action == kReplace) {
                    ReplaceScore(log, at, typed, sink);
                } else {
                    RemoveScore(log, at, sink);
                }
                const std::string what =
                    "column " + std::to_string(column) + (descending ? " descending" : "") +
                    ", action " + std::to_string(action) + ", trial " + std::to_string(trial);
                ASSERT_EQ(scores, expected) << what;
                ASSERT_EQ(timeValues, ScoreTimeValues(scores)) << what;
                ASSERT_EQ(followed, scores) << what;
            }
        }
    }
}

} // namespace tallivant::monitor
