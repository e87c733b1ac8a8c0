#include "monitor/logic/ScoreCsv.h"
#include "monitor/logic/ScoreList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SystemTime Date(int year, int month, int weekday, int day, int hour, int minute, int second) {
    SystemTime date;
    date.wYear = static_cast<std::uint16_t>(year);
    date.wMonth = static_cast<std::uint16_t>(month);
    date.wDayOfWeek = static_cast<std::uint16_t>(weekday);
    date.wDay = static_cast<std::uint16_t>(day);
    date.wHour = static_cast<std::uint16_t>(hour);
    date.wMinute = static_cast<std::uint16_t>(minute);
    date.wSecond = static_cast<std::uint16_t>(second);
    return date;
}

ScoreRecord Reading(int bureau, SystemTime date, std::u16string name, int score, int progress,
                    std::u16string notes) {
    return ScoreRecord{bureau, date, std::move(name), score, progress, std::move(notes)};
}

const ScoreCollection kScores = {
    Reading(0, Date(2008, 3, 3, 5, 14, 30, 15), u"Bank", 650, 0, u"goal: 700\r\nby \"May\""),
    Reading(3, Date(2024, 2, 4, 29, 0, 0, 0), u"Jos\u00e9", 900, 0, u""),
    Reading(0, Date(2009, 1, 4, 1, 9, 5, 0), u"", 300, -350, u"a, b; c"),
};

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

TEST(ScoreCsvTest, DatesMustBePossible) {
    struct Case {
        const char* text;
        bool possible;
    };
    const Case cases[] = {
        {"2024-02-29 23:59:59", true}, {"2023-02-29", false},
        {"2000-02-29 10:00", true},    {"1900-02-29", false},
        {"2024-13-01", false},         {"2024-04-31", false},
        {"2024-01-01 24:00", false},   {"2024-01-01 10:60", false},
        {"1899-12-31", false},         {"24-01-01", false},
        {"2024/01/01", false},         {"2024-01-01T10:00", false},
        {" 2024-01-01 ", true},        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseScoreCsvDate(c.text).has_value(), c.possible) << c.text;
    }
    // The weekday is worked out, as the date picker would give it.
    EXPECT_EQ(ParseScoreCsvDate("2026-12-16 08:09:10"), Date(2026, 12, 3, 16, 8, 9, 10));
}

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
        {3, u"Date \"2023-02-29\" is not a possible date written as yyyy-mm-dd hh:mm:ss."},
        {4, u"Bureau \"Nobody\" is not Equifax, Experian, Trans Union or FICO."},
        {5, u"Score \"299\" is not a whole number from 300 to 900."},
        {6, u"Score \"7 20\" is not a whole number from 300 to 900."},
    };
    EXPECT_EQ(imported.refused.listed(), refused);
    EXPECT_EQ(ImportScoreCsv("Date,Name,Score\r\n").error,
              u"The first row names no \"Bureau\" column.");
}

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
