/*
 * Exercises the CSV export and import of score readings. ScoreCsv writes a UTF-8 byte-order mark,
 * a fixed header and one CRLF-ended row for each reading that passes the bureau filter.
 * ImportScoreCsv finds columns by header name and returns the accepted records, per-row refusals
 * with reasons, a whole-file error, and how slash dates were settled. SetAsideScoreDuplicates
 * works on an import result afterwards, moving rows the log already holds from accepted into
 * duplicates.
 */
#include "monitor/logic/ScoreCsv.h"
#include "common/logic/CreditBureaus.h"
#include "monitor/logic/ScoreList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallivant::monitor {

using namespace test_support;

namespace {

// Fills every DateTime field straight from its argument, weekday included, so a test can set
// values no calendar allows; the casts to std::uint16_t keep each value modulo 65536.
DateTime Date(int year, int month, int weekday, int day, int hour, int minute, int second) {
    DateTime date;
    date.year = static_cast<std::uint16_t>(year);
    date.month = static_cast<std::uint16_t>(month);
    date.weekday = static_cast<std::uint16_t>(weekday);
    date.day = static_cast<std::uint16_t>(day);
    date.hour = static_cast<std::uint16_t>(hour);
    date.minute = static_cast<std::uint16_t>(minute);
    date.second = static_cast<std::uint16_t>(second);
    return date;
}

// Arguments follow the ScoreRecord field order: bureau, date, name, score, progress, notes.
ScoreRecord Reading(int bureau, DateTime date, std::u16string name, int score, int progress,
                    std::u16string notes) {
    return ScoreRecord{bureau, date, std::move(name), score, progress, std::move(notes)};
}

// Three readings chosen to stress the writer: a note holding CRLF and quotes, a non-ASCII name, an
// empty name, a negative progress and a note with a comma. They are not in date order, and the
// export keeps them as listed.
const ScoreCollection kScores = {
    Reading(0, Date(2008, 3, 3, 5, 14, 30, 15), u"Bank", 650, 0, u"goal: 700\r\nby \"May\""),
    Reading(3, Date(2024, 2, 4, 29, 0, 0, 0), u"Jos\u00e9", 900, 0, u""),
    Reading(0, Date(2009, 1, 4, 1, 9, 5, 0), u"", 300, -350, u"a, b; c"),
};

// Fields holding commas, quotes or line breaks are wrapped in quotes, with inner quotes doubled;
// the others are written bare. The weekday is not written: Date(2008, 3, 3, 5, ...) comes out as
// 2008-03-05, with 3 as the weekday and 5 as the day.
TEST(ScoreCsvTest, ExportWritesTheFilteredRowsInListOrder) {
    EXPECT_EQ(ScoreCsv(kScores, kAllBureausFilter),
              "\xEF\xBB\xBF"
              "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n"
              "2008-03-05 14:30:15,Bank,Equifax,650,0,\"goal: 700\r\nby \"\"May\"\"\"\r\n"
              "2024-02-29 00:00:00,Jos\xC3\xA9,FICO,900,0,\r\n"
              "2009-01-01 09:05:00,,Equifax,300,-350,\"a, b; c\"\r\n");
    // Filter 4 is the fourth bureau.
    EXPECT_EQ(ScoreCsv(kScores, 4), "\xEF\xBB\xBF"
                                    "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n"
                                    "2024-02-29 00:00:00,Jos\xC3\xA9,FICO,900,0,\r\n");
}

// Each field is printed as its full decimal value, the year padded to four digits and the rest to
// two, so 5 becomes 0005 and 65535 in every field is written whole instead of being clipped.
TEST(ScoreCsvTest, ADateIsWrittenWithItsTimeAndEveryFieldWhole) {
    const struct {
        DateTime date;
        const char16_t* text;
    } cases[] = {
        {Date(2008, 3, 3, 5, 14, 30, 15), u"2008-03-05 14:30:15"},
        {Date(5, 1, 0, 2, 3, 4, 5), u"0005-01-02 03:04:05"},
        // Fields only a damaged file holds.
        {Date(65535, 65535, 65535, 65535, 65535, 65535, 65535),
         u"65535-65535-65535 65535:65535:65535"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreCsvDateText(c.date), c.text);
    }
}

// The CSV carries no weekday, so this equality holds because the weekdays in kScores, counting
// Sunday as 0, match their dates: 3 for 2008-03-05 and 4 for both 2024-02-29 and 2009-01-01.
TEST(ScoreCsvTest, ExportThenImportGivesTheSameReadings) {
    const ScoreImport imported = ImportScoreCsv(ScoreCsv(kScores, kAllBureausFilter));
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_TRUE(imported.refused.empty());
    ScoreCollection expected = kScores;
    for (ScoreRecord& record : expected) {
        record.progress = 0; // worked out anew by the page
    }
    EXPECT_EQ(imported.accepted, std::vector<ScoreRecord>(expected.begin(), expected.end()));
}

// A header in another case and order, with semicolons as separators, is still read. Row numbers
// count the header as row 1, so "Equifax;2023-02-29", the second data row, is refused as row 3.
// Bureau text matches without regard to case, and scores must be whole numbers within 300 to 900.
// A file without a Bureau column fails as a whole through error.
TEST(ScoreCsvTest, ImportRefusesRowsItCannotTakeAndSaysWhy) {
    const ScoreImport imported = ImportScoreCsv("score;bureau;DATE\n"
                                                "720;trans union;2020-05-01\n"
                                                "720;Equifax;2023-02-29\n"
                                                "720;Nobody;2020-05-01\n"
                                                "299;FICO;2020-05-01\n"
                                                "7 20;FICO;2020-05-01\n");
    EXPECT_EQ(imported.error, std::nullopt);
    ASSERT_EQ(imported.accepted.size(), 1u);
    EXPECT_EQ(imported.accepted[0].bureau, 2);
    EXPECT_EQ(imported.accepted[0].score, 720);
    const std::vector<CsvRefusal> refused = {
        {3, u"Date \"2023-02-29\" is not a possible date written as yyyy-mm-dd or "
            u"day/month/year, with or without a time."},
        {4, u"Bureau \"Nobody\" is not Equifax, Experian, Trans Union or FICO."},
        {5, u"Score \"299\" is not a whole number from 300 to 900."},
        {6, u"Score \"7 20\" is not a whole number from 300 to 900."},
    };
    EXPECT_EQ(imported.refused.listed(), refused);
    EXPECT_EQ(ImportScoreCsv("Date,Name,Score\r\n").error,
              u"The first row names no \"Bureau\" column.");
}

// When every slash date fits only one order, the file settles it. When the rows disagree, the file
// stays Unsettled, and the order passed in reads the rows that fit it and refuses the rest.
TEST(ScoreCsvTest, SlashDatesAreReadInTheOrderTheFileSettlesOrTheOneChosen) {
    // Both orders in one file: the order asked for reads one, refuses the other.
    const std::string both = "Date,Bureau,Score\n"
                             "4/25/2024,FICO,710\n"
                             "25/4/2024,FICO,720\n";
    // Day first, 25/4/2024 is read, and row 2, 4/25/2024, is refused because it has no 25th month.
    const ScoreImport dayFirst = ImportScoreCsv(both, SlashOrder::DayMonth);
    EXPECT_EQ(dayFirst.slashDates.kind, SlashDates::Kind::Unsettled);
    EXPECT_EQ(dayFirst.refused.listed(),
              (std::vector<CsvRefusal>{{2, u"Date \"4/25/2024\" is not a possible date written as "
                                           u"yyyy-mm-dd or day/month/year, with or without a "
                                           u"time."}}));
    // Asked for month first, the same file refuses row 3, 25/4/2024, instead.
    const ScoreImport monthFirstAsked = ImportScoreCsv(both, SlashOrder::MonthDay);
    ASSERT_EQ(monthFirstAsked.refused.size(), 1u);
    EXPECT_EQ(monthFirstAsked.refused.listed()[0].row, 3u);
    const std::string monthFirst = "Date,Bureau,Score\n"
                                   "3/4/2024,FICO,700\n"
                                   "4/25/2024 14:30,FICO,710\n";
    // The file says month first, whatever order is asked for an open one.
    const ScoreImport read = ImportScoreCsv(monthFirst, SlashOrder::DayMonth);
    // 3/4/2024 fits either order, and 4/25/2024 14:30 fits only month first, so that text and its
    // row number, 3, are recorded as what settled the file.
    EXPECT_EQ(read.slashDates,
              (SlashDates{SlashDates::Kind::Settled, SlashOrder::MonthDay, "4/25/2024 14:30", 3}));
    ASSERT_EQ(read.accepted.size(), 2u);
    EXPECT_EQ(read.accepted[0].date.month, 3);
    EXPECT_EQ(read.accepted[1].date.hour, 14);

    // The only slash date, 3/4/2024, fits either order, and the ISO row with a T before its time
    // settles nothing, so the order passed in decides.
    const std::string open = "Date,Bureau,Score\n3/4/2024,FICO,700\n2024-05-06T08:00,FICO,710\n";
    EXPECT_EQ(ImportScoreCsv(open).accepted.at(0).date.month, 4); // day first unless told
    EXPECT_EQ(ImportScoreCsv(open, SlashOrder::MonthDay).accepted.at(0).date.month, 3);
    EXPECT_EQ(ImportScoreCsv(open).accepted.at(1).date.day, 6);
}

// Matching ignores case and surrounding spaces and accepts joined, hyphenated and short forms. A
// misspelling, spaced-out letters, empty text or a pair of bureaus gives no bureau. On failure the
// message shows the text's length, not the char16_t text.
TEST(ScoreCsvTest, BureausAreReadInTheirCommonSpellings) {
    struct Case {
        const char16_t* text;
        std::optional<std::int32_t> bureau;
    };
    const Case cases[] = {
        {u"TransUnion", 2},
        {u"Trans-Union", 2},
        {u"TU", 2},
        {u" trans union ", 2},
        {u"TRANS UNION", 2},
        {u"equifax", 0},
        {u"EFX", 0},
        {u"Experian", 1},
        {u"EXP", 1},
        {u"FICO", 3},
        {u"Fico Score", 3},
        {u"Trans Onion", std::nullopt},
        {u"T U X", std::nullopt},
        {u"", std::nullopt},
        {u"Equifax/TU", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BureauFromText(c.text), c.bureau) << std::u16string(c.text).size();
    }
    // The same spelling rules hold inside an import, not only through BureauFromText.
    const ScoreImport imported = ImportScoreCsv("Date,Bureau,Score\n2024-01-05,TransUnion,700\n");
    ASSERT_EQ(imported.accepted.size(), 1u);
    EXPECT_EQ(imported.accepted[0].bureau, 2);
}

TEST(ScoreCsvTest, RowsTheLogHoldsAlreadyAreSetAside) {
    // The first equals the log's first reading on the same day at another
    // time; the others differ in one of day, bureau, score and name.
    ScoreImport imported = ImportScoreCsv("Date,Name,Bureau,Score\n"
                                          "2008-03-05,Bank,Equifax,650\n"
                                          "2008-03-06,Bank,Equifax,650\n"
                                          "2008-03-05,Bank,FICO,650\n"
                                          "2008-03-05,Bank,Equifax,651\n"
                                          "2008-03-05,bank,Equifax,650\n"
                                          "2024-02-29 00:00:00,Jos\xC3\xA9,FICO,900\n");
    // All six rows pass the import; only SetAsideScoreDuplicates compares them with the log.
    ASSERT_EQ(imported.accepted.size(), 6u);
    // Duplicates and the remaining accepted rows both keep their import order, so the 2008-03-06
    // row now leads. The name compare is case sensitive, so the "bank" row stays.
    SetAsideScoreDuplicates(imported, kScores);
    ASSERT_EQ(imported.duplicates.size(), 2u);
    EXPECT_EQ(imported.duplicates[0].name, u"Bank");
    EXPECT_EQ(imported.duplicates[1].score, 900);
    ASSERT_EQ(imported.accepted.size(), 4u);
    EXPECT_EQ(imported.accepted[0].date.day, 6);
}

// Text starting with =, +, -, @ or a tab is written after an apostrophe, and text already starting
// with an apostrophe gets a second one: '-1 becomes ''-1. The import drops one leading apostrophe,
// so every value comes back as it was. The HYPERLINK name is also quoted because it holds quotes
// and a comma.
TEST(ScoreCsvTest, TextThatLooksLikeAFormulaIsExportedAsTextAndImportedBack) {
    const ScoreCollection scores = {
        Reading(0, Date(2008, 3, 3, 5, 14, 30, 15), u"=HYPERLINK(\"http://x\",\"y\")", 650, 0,
                u"+1+1"),
        Reading(3, Date(2024, 2, 4, 29, 0, 0, 0), u"@SUM(1)", 300, -350, u"\tcmd"),
        Reading(1, Date(2009, 1, 4, 1, 9, 5, 0), u"'-1", 900, 600, u"-1+1"),
    };
    const std::string csv = ScoreCsv(scores, kAllBureausFilter);
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n"
                   "2008-03-05 14:30:15,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",Equifax,650,0,"
                   "'+1+1\r\n"
                   "2024-02-29 00:00:00,'@SUM(1),FICO,300,-350,'\tcmd\r\n"
                   "2009-01-01 09:05:00,''-1,Experian,900,600,'-1+1\r\n");
    // Reading the export back gives no error and no refusals; the scores of 300 and 900 sit on the
    // import's limits and are accepted.
    const ScoreImport imported = ImportScoreCsv(csv);
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_TRUE(imported.refused.empty());
    ScoreCollection expected = scores;
    for (ScoreRecord& record : expected) {
        record.progress = 0; // worked out anew by the page
    }
    EXPECT_EQ(imported.accepted, expected);
}

} // namespace

} // namespace tallivant::monitor
