#include "creditors/logic/CreditorCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    const CreditorImport imported = ImportCreditorCsv(CreditorCsv(kCreditors));
    EXPECT_EQ(imported.error, std::nullopt);
    EXPECT_TRUE(imported.refused.empty());
    EXPECT_EQ(imported.accepted, std::vector<CreditorRecord>(kCreditors.begin(), kCreditors.end()));
}

TEST(CreditorCsvTest, ImportTakesColumnsInAnyOrderAndRefusesBadAmounts) {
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
    EXPECT_EQ(imported.refused, refused);
}

TEST(CreditorCsvTest, RowsTheLogHoldsAlreadyAreSetAside) {
    CreditorImport imported = ImportCreditorCsv("Creditor Name,Account Number,Amount Owed\n"
                                                "Bank,123,500\n"
                                                "Bank,123,501\n"
                                                "Bank,124,500\n"
                                                "bank,123,500\n"
                                                "Bank,123,500\n");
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
    const CreditorImport broken = ImportCreditorCsv("Creditor Name,Amount Owed\r\n\"A,1\r\n");
    ASSERT_TRUE(broken.error.has_value());
    EXPECT_TRUE(broken.accepted.empty());
}

} // namespace
