/*
 * Tests the text side of the score list. It covers how dates, notes, bureaus and whole records
 * become the six column texts, which rows each bureau filter lets through, and how a shown row
 * maps back to its record's index in the collection. Filter numbers follow BureauFilterTexts: 0 is
 * "All" and n picks bureau n - 1. ScoreFilterTest supplies one fixed collection that the filter
 * and row-mapping tests share.
 */
#include "monitor/logic/ScoreList.h"
#include "common/logic/CreditBureaus.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tallivant::monitor {

using namespace test_support;

namespace {

// Only year, month, day and hour are set; the hour lets the date tests show that the time of day
// never reaches the text.
DateTime Date(int year, int month, int day, int hour = 0) {
    DateTime date;
    date.year = static_cast<std::uint16_t>(year);
    date.month = static_cast<std::uint16_t>(month);
    date.day = static_cast<std::uint16_t>(day);
    date.hour = static_cast<std::uint16_t>(hour);
    return date;
}

ScoreRecord Record(std::int32_t bureau, std::u16string name) {
    ScoreRecord record;
    record.bureau = bureau;
    record.name = std::move(name);
    return record;
}

TEST(ScoreListTest, DateTexts) {
    struct Case {
        DateTime date;
        std::u16string expected;
    };
    // Day and month are padded to two digits but the year is not (0 shows as 0), the hour never
    // shows, and out-of-range fields print as they are.
    const Case cases[] = {
        {Date(2008, 3, 5, 17), u"05/03/2008"}, {Date(2008, 11, 15), u"15/11/2008"},
        {Date(2008, 10, 1), u"01/10/2008"},    {Date(2008, 9, 10), u"10/09/2008"},
        {Date(0, 0, 0), u"00/00/0"},           {Date(65535, 65535, 65535), u"65535/65535/65535"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreDateText(c.date), c.expected);
    }
}

TEST(ScoreListTest, NotesShowOnOneLine) {
    struct Case {
        std::u16string notes;
        std::u16string expected;
    };
    // A carriage return together with the one character after it, if there is one, becomes a
    // single space, so "a\rxb" loses the x and the second CR of "\r\r\nx" leaves its LF standing;
    // a LF with no CR before it stays.
    const Case cases[] = {
        {u"a\r\nb", u"a b"}, {u"a\r\nb\r\nc", u"a b c"}, {u"a\r", u"a "}, {u"\r\r\nx", u" \nx"},
        {u"a\nb", u"a\nb"},  {u"a\rxb", u"a b"},         {u"", u""},      {u"\r\n\r\n", u"  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreNotesText(c.notes), c.expected);
    }
}

TEST(ScoreListTest, RowTexts) {
    ScoreRecord record;
    record.bureau = 2;
    record.date = Date(2008, 3, 5, 9);
    record.name = u"Mortgage";
    record.score = 620;
    record.progress = -20;
    record.notes = u"goal\r\n700";
    // Texts come in column order: date, name, bureau, score, progress, notes; a positive progress
    // shows no plus sign.
    EXPECT_EQ(ScoreRecordTexts(record), (ScoreRowTexts{u"05/03/2008", u"Mortgage", u"Trans Union",
                                                       u"620", u"-20", u"goal 700"}));
    record.progress = 40;
    EXPECT_EQ(ScoreRecordTexts(record)[4], u"40");
    record.progress = 0;
    record.score = INT_MIN;
    EXPECT_EQ(ScoreRecordTexts(record)[3], u"-2147483648");
    EXPECT_EQ(ScoreRecordTexts(record)[4], u"0");
}

TEST(ScoreListTest, BureauTexts) {
    EXPECT_EQ(BureauText(0), u"Equifax");
    EXPECT_EQ(BureauText(1), u"Experian");
    EXPECT_EQ(BureauText(2), u"Trans Union");
    EXPECT_EQ(BureauText(3), u"FICO");
    // Numbers outside 0 to 3 have no name and show as their decimal value.
    EXPECT_EQ(BureauText(4), u"4");
    EXPECT_EQ(BureauText(-1), u"-1");
    EXPECT_EQ(BureauText(INT_MIN), u"-2147483648");
    EXPECT_EQ(BureauFilterTexts(), (std::vector<std::u16string>{u"All", u"Equifax", u"Experian",
                                                                u"Trans Union", u"FICO"}));
}

// A collection with two Experian records apart, and records of unknown
// bureaus that only "All" shows.
class ScoreFilterTest : public ::testing::Test {
protected:
    ScoreCollection scores = {Record(0, u"eq1"),  Record(1, u"ex1"), Record(-1, u"bad1"),
                              Record(3, u"fico"), Record(1, u"ex2"), Record(4, u"bad2"),
                              Record(0, u"eq2")};

    std::vector<std::u16string> ShownNames(int filter) const {
        std::vector<std::u16string> names;
        // Collects the name column, so each expectation reads as the records a filter leaves, in
        // collection order.
        for (const ScoreRowTexts& row : FillScoreList(scores, filter)) {
            names.push_back(row[1]);
        }
        return names;
    }
};

TEST_F(ScoreFilterTest, RowsPassingEachFilter) {
    using Names = std::vector<std::u16string>;
    EXPECT_EQ(ShownNames(0), (Names{u"eq1", u"ex1", u"bad1", u"fico", u"ex2", u"bad2", u"eq2"}));
    EXPECT_EQ(ShownNames(1), (Names{u"eq1", u"eq2"}));
    EXPECT_EQ(ShownNames(2), (Names{u"ex1", u"ex2"}));
    // Filter 3 picks Trans Union, which has no record here.
    EXPECT_EQ(ShownNames(3), Names{});
    EXPECT_EQ(ShownNames(4), (Names{u"fico"}));
    // Selections beyond the list (bureau number + 1 of a damaged record) show nothing.
    EXPECT_EQ(ShownNames(5), Names{});
    EXPECT_EQ(ShownNames(-1), Names{});
    // The unknown bureau still gets a row under "All", and its bureau column shows the raw number.
    EXPECT_EQ(FillScoreList(scores, 0)[2][2], u"-1");
}

TEST_F(ScoreFilterTest, RowMapsBackToTheRecordItShows) {
    struct Case {
        int filter;
        int row;
        int expected;
    };
    // Each case gives a filter, a row within what that filter shows, and the expected record
    // index. A negative row, a row past the end or a filter that matches nothing gives -1. For
    // example, under filter 1 (Equifax) row 1 is "eq2" at index 6.
    const Case cases[] = {
        {0, 0, 0},  {0, 6, 6}, {0, 7, -1}, {0, -1, -1}, {2, 0, 1},   {2, 1, 4},
        {2, 2, -1}, {1, 1, 6}, {3, 0, -1}, {4, 0, 3},   {2, -1, -1}, {5, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordIndexFromRow(scores, c.filter, c.row), c.expected)
            << "filter " << c.filter << " row " << c.row;
    }
    // Every shown row leads back to the record whose texts it shows.
    for (int filter = 0; filter <= 4; ++filter) {
        const std::vector<ScoreRowTexts> rows = FillScoreList(scores, filter);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const int index = RecordIndexFromRow(scores, filter, static_cast<int>(row));
            ASSERT_GE(index, 0);
            EXPECT_EQ(rows[row], ScoreRecordTexts(scores[static_cast<std::size_t>(index)]));
        }
    }
}

} // namespace

} // namespace tallivant::monitor
