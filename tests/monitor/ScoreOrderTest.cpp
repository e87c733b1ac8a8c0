/*
 * Tests the ordering side of the score log. UpdateProgress sets each reading's progress to its
 * score minus that of the latest earlier dated reading of the same bureau, and SortScores sorts
 * stably by one column in either direction. Hand-picked cases fix the rules on odd dates, unknown
 * bureaus, ties and 32-bit wrap. A randomized test then checks both functions against plain
 * reference versions written here: a search over the whole log for each previous reading, and a
 * bubble sort. Date keys depend on the local zone, so the fixture sets TZ and later restores it.
 */
#include "monitor/logic/ScoreOrder.h"

#include "core/LocalTime.h"
#include "tests/support/Days.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tallivant::monitor {

using namespace test_support;

namespace {

// Bureau numbers in the order BureauText names them; any other number counts as an unknown bureau.
constexpr std::int32_t kEquifax = 0;
constexpr std::int32_t kExperian = 1;
constexpr std::int32_t kTransUnion = 2;
constexpr std::int32_t kFico = 3;

// Notes stay empty; progress can be given so tests can see whether UpdateProgress overwrote it or
// kept it.
ScoreRecord OrderedReading(std::int32_t bureau, DateTime date, std::int32_t score,
                           std::u16string name = u"", std::int32_t progress = 0) {
    ScoreRecord record;
    record.bureau = bureau;
    record.date = date;
    record.name = std::move(name);
    record.score = score;
    record.progress = progress;
    return record;
}

// Projects one field of each record in log order, so expectations compare as plain vectors.
std::vector<std::int32_t> Progresses(const ScoreCollection& scores) {
    std::vector<std::int32_t> progress;
    for (const ScoreRecord& record : scores) {
        progress.push_back(record.progress);
    }
    return progress;
}

std::vector<std::u16string> Names(const ScoreCollection& scores) {
    std::vector<std::u16string> names;
    for (const ScoreRecord& record : scores) {
        names.push_back(record.name);
    }
    return names;
}

// Time values depend on the zone: every test names its own.
class ScoreOrderTest : public ::testing::Test {
protected:
    // tzset makes the C library's local-time conversions pick up the new TZ, which the date keys
    // are computed with.
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Remembers any TZ already set so TearDown can restore it; if none was set, TearDown unsets it
    // instead.
    void SetUp() override {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        UseZone("America/New_York");
    }
    void TearDown() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// ---- Progress ----

TEST_F(ScoreOrderTest, ProgressAgainstTheLatestEarlierReadingOfTheSameBureau) {
    struct Case {
        const char* what;
        ScoreCollection scores;
        std::vector<std::int32_t> expected;
    };
    // In the first case the log is out of date order, yet 1 September's previous reading is 1 June
    // (620 - 640 = -20) and 1 June's is 1 March (640 - 600 = 40). In the wrap case, INT_MAX -
    // INT_MIN comes out as -1 and INT_MIN - INT_MAX as 1, because the unsigned 32-bit results are
    // read back as signed.
    const Case cases[] = {
        {"rise and fall, wherever the records stand; another bureau starts at 0",
         {OrderedReading(kEquifax, Day(2008, 9, 1), 620),
          OrderedReading(kFico, Day(2008, 7, 1), 700),
          OrderedReading(kEquifax, Day(2008, 3, 1), 600),
          OrderedReading(kEquifax, Day(2008, 6, 1), 640)},
         {-20, 0, 0, 40}},
        {"two readings of one day are ordered by the time of day",
         {OrderedReading(kEquifax, Day(2008, 5, 3, 17), 660),
          OrderedReading(kEquifax, Day(2008, 5, 3, 9), 650)},
         {10, 0}},
        {"equal dates: the first in collection order is the previous reading, and they do not "
         "count against each other",
         {OrderedReading(kExperian, Day(2008, 1, 1), 500),
          OrderedReading(kExperian, Day(2008, 1, 1), 550),
          OrderedReading(kExperian, Day(2008, 2, 1), 600),
          OrderedReading(kExperian, Day(2007, 1, 1), 450)},
         {50, 100, 100, 0}},
        {"no date or a year before 1900 is never a previous reading, and has no progress",
         {OrderedReading(kFico, Day(0, 0, 0), 800), OrderedReading(kFico, Day(1899, 12, 31), 850),
          OrderedReading(kFico, Day(2008, 4, 1), 700), OrderedReading(kFico, Day(2008, 5, 1), 720)},
         {0, 0, 0, 20}},
        {"a date before 1970 has a value below 0, so it counts as no date either",
         {OrderedReading(kTransUnion, Day(1965, 1, 1), 500),
          OrderedReading(kTransUnion, Day(2008, 1, 1), 600),
          OrderedReading(kTransUnion, Day(1969, 6, 1), 550)},
         {0, 0, 0}},
        {"a date after 3000 is simply the latest",
         {OrderedReading(kTransUnion, Day(3500, 1, 1), 900),
          OrderedReading(kTransUnion, Day(2008, 1, 1), 600)},
         {300, 0}},
        {"an unknown bureau keeps its progress and is nobody's previous reading",
         {OrderedReading(7, Day(2008, 1, 1), 300, u"", 123),
          OrderedReading(-1, Day(2008, 2, 1), 400, u"", -5),
          OrderedReading(kEquifax, Day(2008, 3, 1), 700)},
         {123, -5, 0}},
        {"differences wrap in 32 bits as the stored numbers do",
         {OrderedReading(kEquifax, Day(2008, 1, 1), INT_MIN),
          OrderedReading(kEquifax, Day(2008, 2, 1), INT_MAX),
          OrderedReading(kEquifax, Day(2008, 3, 1), INT_MIN)},
         {0, -1, 1}},
    };
    for (const Case& c : cases) {
        ScoreCollection scores = c.scores;
        UpdateProgress(scores);
        EXPECT_EQ(Progresses(scores), c.expected) << c.what;
    }
}

// An entry earlier than all others becomes the previous reading of the old first one (600 - 580 =
// 20) and gets 0 itself; progress is recomputed over the whole log, not only for the new entry.
TEST_F(ScoreOrderTest, AnEarlierEntryBecomesTheFirstReading) {
    ScoreCollection scores = {OrderedReading(kEquifax, Day(2008, 3, 1), 600),
                              OrderedReading(kEquifax, Day(2008, 6, 1), 640)};
    UpdateProgress(scores);
    ASSERT_EQ(Progresses(scores), (std::vector<std::int32_t>{0, 40}));
    scores.push_back(OrderedReading(kEquifax, Day(2008, 1, 1), 580));
    UpdateProgress(scores);
    EXPECT_EQ(Progresses(scores), (std::vector<std::int32_t>{20, 40, 0}));
}

// The hour repeated when daylight saving ends: its reading is the earlier
// instant, so it comes before 01:45 standard time although 01:30 would be
// later had the clock meant the second pass.
TEST_F(ScoreOrderTest, RepeatedHourIsReadAsItsFirstPass) {
    // In New York the clocks go back at 02:00 on this day; 01:30 gets 00:59 as its previous
    // reading (650 - 600) and 01:45 gets 01:30 (700 - 650).
    ScoreCollection scores = {OrderedReading(kEquifax, Day(2008, 11, 2, 1, 30), 650),
                              OrderedReading(kEquifax, Day(2008, 11, 2, 0, 59), 600),
                              OrderedReading(kEquifax, Day(2008, 11, 2, 1, 45), 700)};
    UpdateProgress(scores);
    EXPECT_EQ(Progresses(scores), (std::vector<std::int32_t>{50, 0, 50}));
}

// ---- Sort ----

TEST_F(ScoreOrderTest, SortByEachColumn) {
    // Names compare by unsigned UTF-16 code unit, so the surrogate pair starting 0xD83D sorts
    // after 'z' and before U+FF21. Bureaus 0 to 3 come first in their own order, then unknown
    // numbers by value, with -1 before 7.
    struct Case {
        const char* what;
        ScoreCollection scores;
        int column;
        bool descending;
        std::vector<std::u16string> expected;
    };
    // These cases rely on a stable sort: equal keys keep their prior order in both directions, so
    // descending is not the ascending result reversed (the date-descending case gives b, a, c, not
    // b, c, a).
    const Case cases[] = {
        {"date ascending, to the second; no date first",
         {OrderedReading(0, Day(2008, 5, 3, 17), 0, u"evening"),
          OrderedReading(0, Day(2008, 5, 3, 9), 0, u"morning"),
          OrderedReading(0, Day(0, 0, 0), 0, u"none"),
          OrderedReading(0, Day(2007, 12, 31), 0, u"old")},
         kScoreDateColumn,
         false,
         {u"none", u"old", u"morning", u"evening"}},
        {"date descending; equal dates keep their order",
         {OrderedReading(0, Day(2008, 1, 1), 0, u"a"), OrderedReading(1, Day(2009, 1, 1), 0, u"b"),
          OrderedReading(2, Day(2008, 1, 1), 0, u"c")},
         kScoreDateColumn,
         true,
         {u"b", u"a", u"c"}},
        {"name by code unit: capitals before small letters, a prefix first",
         {OrderedReading(0, {}, 0, u"b"), OrderedReading(0, {}, 0, u"ab"),
          OrderedReading(0, {}, 0, u"a"), OrderedReading(0, {}, 0, u"Z"),
          OrderedReading(0, {}, 0, u"")},
         kScoreNameColumn,
         false,
         {u"", u"Z", u"a", u"ab", u"b"}},
        {"name by unsigned code unit: a surrogate pair below U+FF21, both above ASCII",
         {OrderedReading(0, {}, 0, u"\xFF21"), OrderedReading(0, {}, 0, u"\xD83D\xDE00"),
          OrderedReading(0, {}, 0, u"z")},
         kScoreNameColumn,
         false,
         {u"z", u"\xD83D\xDE00", u"\xFF21"}},
        {"bureau in the filter's order, unknown numbers after FICO",
         {OrderedReading(7, {}, 0, u"7"), OrderedReading(kFico, {}, 0, u"FICO"),
          OrderedReading(-1, {}, 0, u"-1"), OrderedReading(kTransUnion, {}, 0, u"TU"),
          OrderedReading(kEquifax, {}, 0, u"EQ"), OrderedReading(kExperian, {}, 0, u"EX")},
         kScoreBureauColumn,
         false,
         {u"EQ", u"EX", u"TU", u"FICO", u"-1", u"7"}},
        {"bureau descending puts unknown numbers first",
         {OrderedReading(kEquifax, {}, 0, u"EQ"), OrderedReading(9, {}, 0, u"9"),
          OrderedReading(kFico, {}, 0, u"FICO")},
         kScoreBureauColumn,
         true,
         {u"9", u"FICO", u"EQ"}},
        {"score as signed numbers",
         {OrderedReading(0, {}, 700, u"700"), OrderedReading(0, {}, INT_MIN, u"min"),
          OrderedReading(0, {}, 300, u"300")},
         kScoreScoreColumn,
         false,
         {u"min", u"300", u"700"}},
        {"unknown columns move nothing",
         {OrderedReading(0, {}, 2, u"b"), OrderedReading(0, {}, 1, u"a")},
         6,
         false,
         {u"b", u"a"}},
        {"a negative column moves nothing",
         {OrderedReading(0, {}, 2, u"b"), OrderedReading(0, {}, 1, u"a")},
         -1,
         true,
         {u"b", u"a"}},
    };
    for (const Case& c : cases) {
        ScoreCollection scores = c.scores;
        SortScores(scores, c.column, c.descending);
        EXPECT_EQ(Names(scores), c.expected) << c.what;
    }
}

// Descending by notes puts both lowercase b notes (0x62) before the capital B (0x42), and the two
// keep their log order.
TEST_F(ScoreOrderTest, NotesSortLikeNames) {
    ScoreCollection scores = {OrderedReading(0, {}, 0, u"1"), OrderedReading(0, {}, 0, u"2"),
                              OrderedReading(0, {}, 0, u"3")};
    scores[0].notes = u"b";
    scores[1].notes = u"B";
    scores[2].notes = u"b";
    SortScores(scores, kScoreNotesColumn, true);
    EXPECT_EQ(Names(scores), (std::vector<std::u16string>{u"1", u"3", u"2"}));
}

// Sorting by score and then by progress leaves each progress group in score order, because the
// second sort is stable: d (500) before b (600) at progress 0, and a (640) before c (720) at 10.
TEST_F(ScoreOrderTest, ProgressSortKeepsTheScoreOrderAmongEqualProgress) {
    ScoreCollection scores = {
        OrderedReading(0, {}, 640, u"a", 10), OrderedReading(1, {}, 600, u"b", 0),
        OrderedReading(2, {}, 720, u"c", 10), OrderedReading(3, {}, 500, u"d", 0)};
    SortScores(scores, kScoreScoreColumn, false);
    SortScores(scores, kScoreProgressColumn, false);
    EXPECT_EQ(Names(scores), (std::vector<std::u16string>{u"d", u"b", u"a", u"c"}));
}

// An edit is modelled as removing the record and appending its copy, so after sorting it lands
// behind tu2, the other record with the same bureau key.
TEST_F(ScoreOrderTest, AnEditedEntryMovesToTheEndOfItsBureauGroup) {
    ScoreCollection scores = {
        OrderedReading(kEquifax, {}, 0, u"eq"), OrderedReading(kTransUnion, {}, 0, u"tu1"),
        OrderedReading(kTransUnion, {}, 0, u"tu2"), OrderedReading(kFico, {}, 0, u"fico")};
    ScoreRecord edited = scores[1];
    scores.erase(scores.begin() + 1);
    scores.push_back(edited);
    SortScores(scores, kScoreBureauColumn, false);
    EXPECT_EQ(Names(scores), (std::vector<std::u16string>{u"eq", u"tu2", u"tu1", u"fico"}));
}

// ---- Sameness with the plain algorithms ----

std::int64_t Compare(const std::u16string& a, const std::u16string& b) {
    // In this reference order the first differing code unit decides, read as unsigned 16-bit and
    // widened to 64 bits so the difference cannot overflow; with no difference, the shorter
    // string, a prefix of the other, comes first.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return static_cast<std::int64_t>(static_cast<std::uint16_t>(a[i])) -
                   static_cast<std::int64_t>(static_cast<std::uint16_t>(b[i]));
        }
    }
    return static_cast<std::int64_t>(a.size()) - static_cast<std::int64_t>(b.size());
}

// Negative when a's key is smaller, for the columns that sort.
std::int64_t CompareKeys(const ScoreRecord& a, const ScoreRecord& b, int column) {
    // Maps any two values to -1, 0 or 1 using only <, so the extreme scores and progress values
    // never go through a subtraction that could overflow.
    auto sign = [](auto x, auto y) -> std::int64_t { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    // Columns follow the order date, name, bureau, score, progress, notes; default serves column
    // 5, since PassWiseSwapSort never passes anything outside 0 to 5.
    case 0:
        return sign(TimeValueOfDate(a.date), TimeValueOfDate(b.date));
    case 1:
        return Compare(a.name, b.name);
    case 2: {
        // Bureaus 0 to 3 rank before every unknown number, whatever its sign; within each group
        // the number decides.
        const bool aKnown = a.bureau >= 0 && a.bureau <= 3;
        const bool bKnown = b.bureau >= 0 && b.bureau <= 3;
        if (aKnown != bKnown) {
            return aKnown ? -1 : 1;
        }
        return sign(a.bureau, b.bureau);
    }
    case 3:
        return sign(a.score, b.score);
    case 4:
        return sign(a.progress, b.progress);
    default:
        return Compare(a.notes, b.notes);
    }
}

// Passes of adjacent swaps until a pass makes none.
void PassWiseSwapSort(ScoreCollection& scores, int column, bool descending) {
    // Columns outside 0 to 5 leave the log as it is, which SortScores must match on unknown
    // columns.
    if (column < 0 || column > 5) {
        return;
    }
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 1; i < scores.size(); ++i) {
            const std::int64_t order = CompareKeys(scores[i - 1], scores[i], column);
            // Only a strictly out-of-order pair is swapped, so equal keys never pass each other
            // and the result is stable; each swap removes one inversion, so the loop ends.
            if (descending ? order < 0 : order > 0) {
                std::swap(scores[i - 1], scores[i]);
                swapped = true;
            }
        }
    }
}

// For each record, a walk over the whole log for the previous reading.
void PickEachPreviousReading(ScoreCollection& scores) {
    for (ScoreRecord& record : scores) {
        if (record.bureau < 0 || record.bureau > 3) {
            continue;
        }
        // A record whose time value is 0 or below can find no candidate that is both earlier and
        // above 0, so its progress becomes 0.
        const std::int64_t t = TimeValueOfDate(record.date);
        const ScoreRecord* pick = nullptr;
        std::int64_t best = 0;
        for (const ScoreRecord& other : scores) {
            const std::int64_t v = TimeValueOfDate(other.date);
            // The strict v > best keeps the first candidate in log order among readings of equal
            // time; readings at this record's own time, the record itself included, fail v < t.
            if (other.bureau == record.bureau && v < t && v > 0 && (pick == nullptr || v > best)) {
                pick = &other;
                best = v;
            }
        }
        // The difference is taken in unsigned 32-bit arithmetic and cast back, so it wraps instead
        // of overflowing: INT_MAX - INT_MIN gives -1.
        record.progress = pick == nullptr
                              ? 0
                              : static_cast<std::int32_t>(static_cast<std::uint32_t>(record.score) -
                                                          static_cast<std::uint32_t>(pick->score));
    }
}

// Small logs drawn from small pools, so that equal dates, names, scores and
// progress values are common, with every kind of odd date and bureau.
ScoreCollection RandomLog(std::mt19937& random, std::size_t maxSize) {
    // Repeated entries weight the pools toward known bureaus and 2008; the rest cover unknown and
    // extreme bureaus, years around 1900, 1970 and 3000, and months and days that are 0 or past
    // their range.
    const std::int32_t bureaus[] = {0, 1, 2, 3, 0, 1, 2, 3, -1, 4, 7, INT_MIN};
    const int years[] = {0,    1,    1899, 1900, 1950, 1969, 1970,
                         2008, 2008, 2008, 2009, 3000, 3001, 65535};
    const int months[] = {0, 1, 3, 3, 11, 11, 12, 13};
    const int days[] = {0, 1, 2, 9, 31};
    const int hours[] = {0, 1, 2, 12};
    const int minutes[] = {0, 30};
    // The texts include strings that differ only by a trailing NUL, a CR-LF pair, a surrogate pair
    // and a full-width letter, so both code-unit order and length ties are tested.
    const std::u16string texts[] = {u"",
                                    u"a",
                                    u"A",
                                    u"ab",
                                    u"Z",
                                    u"a\r\nb",
                                    u"\xD83D\xDE00",
                                    u"\xFF21",
                                    std::u16string(u"a\0", 2),
                                    u"abcdX",
                                    u"abcdY",
                                    std::u16string(u"abcd\0", 5)};
    const std::int32_t numbers[] = {300, 600, 600, 900, 0, -20, INT_MIN, INT_MAX};
    auto pick = [&random](const auto& pool) {
        return pool[std::uniform_int_distribution<std::size_t>(0, std::size(pool) - 1)(random)];
    };
    // The size is drawn from 0 to maxSize inclusive, so empty logs occur too.
    ScoreCollection scores(std::uniform_int_distribution<std::size_t>(0, maxSize)(random));
    for (ScoreRecord& record : scores) {
        record.bureau = pick(bureaus);
        record.date = Day(pick(years), pick(months), pick(days), pick(hours), pick(minutes));
        // A fresh draw picks 0 or 59 seconds, so two dates can differ in their seconds alone.
        record.date.second = static_cast<std::uint16_t>(pick(minutes) == 0 ? 0 : 59);
        record.name = pick(texts);
        record.notes = pick(texts);
        record.score = pick(numbers);
        record.progress = pick(numbers);
    }
    return scores;
}

TEST_F(ScoreOrderTest, SameResultsAsThePlainAlgorithms) {
    // The fixed seed gives every run the same logs, so the zone and round in a failure message
    // point back to a case that can be reproduced.
    std::mt19937 random(4242);
    for (const char* zone : {"America/New_York", "UTC", "Europe/Moscow"}) {
        UseZone(zone);
        // Mostly small logs, where ties are likely; now and then a longer one.
        for (int round = 0; round < 1500; ++round) {
            // Every fiftieth round allows up to 100 records; the others allow up to 14.
            const ScoreCollection log = RandomLog(random, round % 50 == 0 ? 100 : 14);

            ScoreCollection fast = log;
            ScoreCollection plain = log;
            // Both copies start from the same log, and the two results must match field by field,
            // progress included.
            UpdateProgress(fast);
            PickEachPreviousReading(plain);
            ASSERT_EQ(fast, plain) << zone << " round " << round << ": progress";

            // Columns -1 and 6 are included to check that out-of-range columns change nothing in
            // either version.
            for (int column = -1; column <= 6; ++column) {
                for (bool descending : {false, true}) {
                    ScoreCollection sorted = fast;
                    ScoreCollection swapped = plain;
                    SortScores(sorted, column, descending);
                    PassWiseSwapSort(swapped, column, descending);
                    ASSERT_EQ(sorted, swapped) << zone << " round " << round << " column " << column
                                               << (descending ? " descending" : "");
                    // An entry added to a sorted log, as after Add or Edit.
                    sorted.push_back(log.empty() ? ScoreRecord() : log[round % log.size()]);
                    // Both copies get the same record, a copy from the original log or a default
                    // record when the log is empty, and it is then sorted into a log that is
                    // already sorted.
                    swapped.push_back(sorted.back());
                    SortScores(sorted, column, descending);
                    PassWiseSwapSort(swapped, column, descending);
                    ASSERT_EQ(sorted, swapped) << zone << " round " << round << " column " << column
                                               << (descending ? " descending" : "") << " added";
                }
            }
        }
    }
}

} // namespace

} // namespace tallivant::monitor
