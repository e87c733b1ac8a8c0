/*
 * Checks the CSV writer and reader against fixed texts and against each other: where quotes go on
 * output, how the separator and line ends are found on input, the apostrophe guard on text cells,
 * and the size bounds. Whole texts go through ReadCsv, whose CsvTable carries rows, separator and
 * an optional error. The bound cases drive CsvReader::Next directly and then read Fault and
 * FaultRecord.
 */
#include "core/Csv.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

// Quotes appear only around fields holding a comma, semicolon, quote, line break or edge spaces,
// and inner quotes are doubled. Empty fields stay bare, every record ends in CR LF, and the text
// opens with the three mark bytes.
TEST(CsvTest, WritesQuotedFieldsOnlyWhereNeeded) {
    const std::string text = WriteCsv({
        {"Name", "Amount"},
        {"Plain", "4294967295"},
        {"Comma, Inc.", "1"},
        {"Say \"hi\"", ""},
        {"two\r\nlines", " padded "},
        {"Caf\xC3\xA9; Bar", "0"},
    });
    EXPECT_EQ(text, "\xEF\xBB\xBF"
                    "Name,Amount\r\n"
                    "Plain,4294967295\r\n"
                    "\"Comma, Inc.\",1\r\n"
                    "\"Say \"\"hi\"\"\",\r\n"
                    "\"two\r\nlines\",\" padded \"\r\n"
                    "\"Caf\xC3\xA9; Bar\",0\r\n");
}

TEST(CsvTest, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<CsvRow> rows;
        char separator;
    };
    // In the semicolon case "1,5" stays one field, so the separator is judged from the text. An
    // empty line yields no row, and a last record with no line end still counts.
    const Case cases[] = {
        {"commas, no mark, LF ends", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, ','},
        {"mark and CR LF",
         "\xEF\xBB\xBF"
         "a,b\r\n1,2\r\n",
         {{"a", "b"}, {"1", "2"}},
         ','},
        {"semicolons", "a;b\r\n1,5;2\r\n", {{"a", "b"}, {"1,5", "2"}}, ';'},
        {"quoted separators and quotes",
         "\"x,y\";\"say \"\"z\"\"\"\r\n",
         {{"x,y", "say \"z\""}},
         ';'},
        {"line breaks inside quotes stay", "n\r\n\"one\r\ntwo\"\r\n", {{"n"}, {"one\r\ntwo"}}, ','},
        {"empty lines and fields, no last line end",
         "a,,c\r\n\r\n,,\r\nz",
         {{"a", "", "c"}, {"", "", ""}, {"z"}},
         ','},
        {"spaces belong to the field", " a , b \r\n", {{" a ", " b "}}, ','},
        {"empty text", "", {}, ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = ReadCsv(c.text);
        EXPECT_EQ(table.error, std::nullopt);
        EXPECT_EQ(table.rows, c.rows);
        EXPECT_EQ(table.separator, c.separator);
    }
}

// The record read before the open quote stays in rows while error is set.
TEST(CsvTest, AnUnclosedQuoteIsAnError) {
    const CsvTable table = ReadCsv("a,b\r\n\"open,2\r\n");
    EXPECT_NE(table.error, std::nullopt);
    EXPECT_EQ(table.rows, (std::vector<CsvRow>{{"a", "b"}}));
}

TEST(CsvTest, WhatIsWrittenReadsBackTheSame) {
    const std::vector<CsvRow> rows = {
        {"Date", "Notes"},
        {"2008-03-05 14:30:15", "goal: 700\r\nthen \"more\", later; ok"},
        {"", " "},
    };
    const CsvTable table = ReadCsv(WriteCsv(rows));
    EXPECT_EQ(table.error, std::nullopt);
    EXPECT_EQ(table.rows, rows);
}

// A leading apostrophe goes before =, +, -, @, tab or CR. Apostrophes already before such a
// character get one more, since CsvTextCellValue strips one. "'plain", a later = and a leading
// space are left as they are.
TEST(CsvTest, TextCellsThatASpreadsheetWouldRunGetAnApostropheTakenOffOnImport) {
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"+1+1", "'+1+1"},
        {"-1+1", "'-1+1"},
        {"@SUM(1)", "'@SUM(1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "'\rcmd"},
        // Apostrophes already there get one more, so that import restores them.
        {"'=1", "''=1"},
        {"''-1", "'''-1"},
        {"'plain", "'plain"},
        {"'", "'"},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvTextCell(c.text), c.written);
        EXPECT_EQ(CsvTextCellValue(c.written), c.text);
    }
}

// Exactly kMaxCsvFieldBytes passes, but one byte more stops reading after record 1 with the fault
// on record 2. In the quoted case the doubled quote decodes to that extra byte. An open quote past
// the bound is reported as too long. kMaxCsvFields - 1 semicolons give exactly kMaxCsvFields
// fields.
TEST(CsvTest, AFieldOrRecordBeyondItsBoundStopsTheReading) {
    const std::string longest(kMaxCsvFieldBytes, 'x');
    struct Case {
        const char* what;
        std::string text;
        std::size_t records;
        CsvFault fault;
        std::size_t faultRecord;
    };
    const Case cases[] = {
        {"the longest field", "a\r\n" + longest + "\r\nb\r\n", 3, CsvFault::None, 0},
        {"a byte more", "a\r\n" + longest + "x\r\nb\r\n", 1, CsvFault::FieldTooLong, 2},
        {"quoted", "a\r\n\"" + longest + "\"\"\"\r\n", 1, CsvFault::FieldTooLong, 2},
        {"a quote never closed", "a\r\n\"" + std::string(4 * kMaxCsvFieldBytes, 'y'), 1,
         CsvFault::FieldTooLong, 2},
        {"the most fields", std::string(kMaxCsvFields - 1, ';') + "\r\n", 1, CsvFault::None, 0},
        {"a field more", "a\r\n" + std::string(kMaxCsvFields, ','), 1, CsvFault::TooManyFields, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CsvReader reader(c.text);
        std::size_t records = 0;
        // Next also returns false on a fault, so records counts only what came before it.
        for (CsvRow row; reader.Next(row);) {
            ++records;
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(reader.Fault(), c.fault);
        EXPECT_EQ(reader.FaultRecord(), c.faultRecord);
    }
    // FaultRecord counts from 1 and is 0 when there is no fault.
    EXPECT_EQ(ReadCsv("a\r\n" + longest + "x").error,
              "record 2 has a field of more than 65536 bytes");
}

} // namespace

} // namespace tallivant::core
