/*
 * Tests the creditor CSV export and import. CreditorCsv writes UTF-8 after a byte order mark, with
 * a fixed header and CRLF rows; it quotes fields holding commas, quotes or line breaks and
 * prefixes an apostrophe to text that starts like a formula. ImportCreditorCsv finds columns by
 * header name in any order and letter case and takes whole-dollar amounts. It lists refused rows
 * with their row number and a message. For an empty, incomplete, malformed or oversized table it
 * sets an error and accepts nothing. SetAsideCreditorDuplicates then moves accepted rows that
 * match a log record into duplicates.
 */
#include "creditors/logic/CreditorCsv.h"

#include "core/LogLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::creditors {

using namespace test_support;

namespace {

// Covers both quoting reasons, an embedded line break, non-ASCII text, empty fields and both ends
// of the amount range.
const CreditorCollection kCreditors = {
    {u"Bank, N.A.", u"12-34", u"1 Main St\r\nSpringfield", 4294967295u},
    {u"Caf\u00e9 \"Ch\u00e2teau\"", u"", u"", 0},
};

TEST(CreditorCsvTest, ExportWritesTheListAsSpreadsheetsReadIt) {
    EXPECT_EQ(CreditorCsv(kCreditors),
              "\xEF\xBB\xBF"
              "Creditor Name,Account Number,Mailing Addresses,Amount Owed\r\n"
              "\"Bank, N.A.\",12-34,\"1 Main St\r\nSpringfield\",4294967295\r\n"
              "\"Caf\xC3\xA9 \"\"Ch\xC3\xA2teau\"\"\",,,0\r\n");
}

TEST(CreditorCsvTest, ExportThenImportGivesTheSameRecords) {
    // Quoting, the byte order mark and CRLF inside a field are all undone on import, so the
    // records come back equal.
    const CreditorImport imported = ImportCreditorCsv(CreditorCsv(kCreditors));
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_TRUE(imported.refused.empty());
    EXPECT_EQ(imported.accepted, std::vector<CreditorRecord>(kCreditors.begin(), kCreditors.end()));
}

TEST(CreditorCsvTest, ImportTakesColumnsInAnyOrderAndRefusesBadAmounts) {
    // Semicolons separate here, and the Notes column is ignored. The header is row 1, so refusal
    // rows match file lines. " 12 " is accepted with its spaces dropped, and a bare newline inside
    // quotes comes back as CRLF. A cents amount names the whole number to use: 13 for 12.50 and 76
    // for 75.99.
    const CreditorImport imported = ImportCreditorCsv("amount owed;CREDITOR NAME;Notes\n"
                                                      " 12 ;Shop;x\n"
                                                      "12.50;Half;x\n"
                                                      "$4,850;Marks;x\n"
                                                      "75.99;Cents;x\n"
                                                      "-1;Minus;x\n"
                                                      "4294967296;Big;x\n"
                                                      ";Empty;x\n"
                                                      "7;\"Two\nlines\";x\n");
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_EQ(imported.accepted, (std::vector<CreditorRecord>{{u"Shop", u"", u"", 12},
                                                              {u"Two\r\nlines", u"", u"", 7}}));
    const std::vector<CsvRefusal> refused = {
        {3, u"Amount Owed \"12.50\" is not whole dollars without cents, such as 13."},
        {4, u"Amount Owed \"$4,850\" is not whole dollars written with digits only, such as 4850."},
        {5, u"Amount Owed \"75.99\" is not whole dollars without cents, such as 76."},
        {6, u"Amount Owed \"-1\" is not a whole number from 0 to 4294967295."},
        {7, u"Amount Owed \"4294967296\" is not a whole number from 0 to 4294967295."},
        {8, u"Amount Owed \"\" is not a whole number from 0 to 4294967295."},
    };
    EXPECT_EQ(imported.refused.listed(), refused);
}

TEST(CreditorCsvTest, RowsTheLogHoldsAlreadyAreSetAside) {
    CreditorImport imported = ImportCreditorCsv("Creditor Name,Account Number,Amount Owed\n"
                                                "Bank,123,500\n"
                                                "Bank,123,501\n"
                                                "Bank,124,500\n"
                                                "bank,123,500\n"
                                                "Bank,123,500\n");
    // Both rows equal to the log record in name, account and amount are set aside. The log's "PO
    // Box 1" against an empty address still matches, so addresses are not compared. A different
    // amount, account or letter case keeps a row.
    SetAsideCreditorDuplicates(imported, {{u"Bank", u"123", u"PO Box 1", 500}});
    EXPECT_EQ(imported.duplicates, (std::vector<CreditorRecord>{{u"Bank", u"123", u"", 500},
                                                                {u"Bank", u"123", u"", 500}}));
    EXPECT_EQ(imported.accepted, (std::vector<CreditorRecord>{{u"Bank", u"123", u"", 501},
                                                              {u"Bank", u"124", u"", 500},
                                                              {u"bank", u"123", u"", 500}}));
}

TEST(CreditorCsvTest, ATableThatCannotBeUsedSaysWhy) {
    struct Case {
        std::string text;
        std::u16string error;
    };
    const Case cases[] = {
        {"", u"The file is empty."},
        {"Creditor Name,Amount\r\nA,1\r\n", u"The first row names no \"Amount Owed\" column."},
        {"Name,Amount Owed\r\n", u"The first row names no \"Creditor Name\" column."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportCreditorCsv(c.text).error, c.error);
    }
    // An unclosed quote makes the table unreadable, and no row before it is accepted either.
    const CreditorImport broken = ImportCreditorCsv("Creditor Name,Amount Owed\r\n\"A,1\r\n");
    ASSERT_TRUE(broken.error.has_value());
    EXPECT_TRUE(broken.accepted.empty());
}

TEST(CreditorCsvTest, TextThatLooksLikeAFormulaIsExportedAsTextAndImportedBack) {
    const CreditorCollection creditors = {
        {u"=HYPERLINK(\"http://x\",\"y\")", u"-12", u"@SUM(1)", 5},
        {u"+1+1", u"'=1", u"\r\n1 Main St", 0},
    };
    const std::string csv = CreditorCsv(creditors);
    // Text starting with =, +, -, @, an apostrophe or a line break gets one extra apostrophe,
    // inside quotes when needed. Import drops exactly one, so "''=1" returns as "'=1". Amounts are
    // not prefixed.
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "Creditor Name,Account Number,Mailing Addresses,Amount Owed\r\n"
                   "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",'-12,'@SUM(1),5\r\n"
                   "'+1+1,''=1,\"'\r\n1 Main St\",0\r\n");
    const CreditorImport imported = ImportCreditorCsv(csv);
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_TRUE(imported.refused.empty());
    EXPECT_EQ(imported.accepted, creditors);
}

TEST(CreditorCsvTest, ATableBeyondTheBoundsOfAnImportAddsNothingAndSaysWhy) {
    const std::string header = "Creditor Name,Amount Owed\r\n";
    const std::string longest(kMaxCsvFieldBytes, 'x');
    struct Case {
        const char* what;
        std::string text;
        std::u16string error;
    };
    const Case cases[] = {
        {"a field too long", header + "A,1\r\n" + longest + "x,2\r\n",
         u"Row 3 holds a field of more than 65536 bytes, longer than any text a log keeps. "
         u"Nothing was added."},
        {"a row of too many fields", header + "A,1\r\n" + std::string(kMaxCsvFields, ','),
         u"Row 3 holds more than 16384 fields, more than a table row can have. Nothing was "
         u"added."},
        {"a fault after good rows", header + "A,1\r\n\"B,2\r\n",
         u"The file is not a table of comma-separated values (error parsing data while strict "
         u"checking enabled)."},
    };
    // Each bound, and a parse fault after good rows, discards the rows already read: the error is
    // set and both accepted and refused stay empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CreditorImport imported = ImportCreditorCsv(c.text);
        EXPECT_EQ(imported.error, c.error);
        EXPECT_TRUE(imported.accepted.empty());
        EXPECT_TRUE(imported.refused.empty());
    }
    // A field of exactly kMaxCsvFieldBytes is still read; the refused case above is one byte
    // longer.
    EXPECT_EQ(ImportCreditorCsv(header + longest + ",1\r\n").accepted.size(), 1u);

    // As many rows as a log can hold are read; one more and none is.
    std::string rows = header;
    for (std::uint32_t i = 0; i < kMaxLogEntries; ++i) {
        // Even rows have an empty name and amount 1 and are accepted; odd rows are refused for the
        // amount x. Refused rows count toward the row bound too.
        rows += i % 2 == 0 ? ",1\r\n" : ",x\r\n";
    }
    const CreditorImport most = ImportCreditorCsv(rows);
    EXPECT_EQ(most.error, std::nullopt);
    EXPECT_EQ(most.accepted.size(), kMaxLogEntries / 2);
    EXPECT_EQ(most.refused.size(), kMaxLogEntries / 2);
    // One row past kMaxLogEntries turns the whole import into an error.
    const CreditorImport more = ImportCreditorCsv(rows + ",1\r\n");
    EXPECT_EQ(more.error, u"The file holds more than 1000000 rows, more than a log can keep. "
                          u"Nothing was added.");
    EXPECT_TRUE(more.accepted.empty());
}

} // namespace

} // namespace tallivant::creditors
