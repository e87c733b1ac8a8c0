/*
 * Tests the CSV export and import of the dispute log. Export writes a UTF-8 byte order mark, a
 * fixed header and one CRLF-ended row per dispute, in an order given by log index. Import finds
 * columns by header name in any order or case, reads dates as yyyy-mm-dd or with slashes in a
 * given order, and splits rows into accepted and refused. Each refusal names its row and column. A
 * later step sets aside accepted rows the log already holds, and the file bound is checked on the
 * log plus the import.
 */
#include "disputes/logic/DisputeCsv.h"
#include "core/TextConversion.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

// A fixed today keeps the future-date checks repeatable: 2026-06-16 is the first day refused.
const CalendarDate kToday = {2026, 6, 15};
const std::string kBom = "\xEF\xBB\xBF";
// Every exported row follows this column order.
const std::string kHeader =
    "Recipient,Creditor,Account Number,Item,Bankruptcy Chapter,What Is Wrong,Sent,Received,How "
    "Sent,"
    "Tracking Number,After Free Annual Report,More Information Later,More Information Sent,Due,"
    "Status,Answered,First Delinquency,Leaves Report,Notes,Correct To,Confirmation Number,"
    "Validation Notice Received\r\n";

// Every field set; texts with commas, quotes, line breaks, a leading sign a
// spreadsheet would take for a formula, and beyond ASCII.
DisputeRecord FullDispute() {
    DisputeRecord d;
    d.recipient = u"Trans Union";
    d.creditor = u"Store Card, \"Gold\"";
    d.accountNumber = u"4850.25";
    d.kind = DisputeKind::PublicRecord;
    d.bankruptcyChapter = 13;
    d.reason = u"Filed by someone else, \"not me\".\nSee the court's letter.";
    // Starts with "=", a sign a spreadsheet reads as a formula.
    d.correctTo = u"=Closed, \"paid\"";
    d.confirmationNumber = u"0012345678";
    // 29 February in 2024 and 2016 checks that leap days are accepted.
    d.validationNoticeReceived = CalendarDate{2024, 2, 29};
    d.dateSent = CalendarDate{2026, 1, 15};
    d.dateReceived = CalendarDate{2026, 1, 19};
    d.method = SendMethod::CertifiedMail;
    d.trackingNumber = u"9407 1000 0000";
    d.afterFreeAnnualReport = true;
    d.moreInformationLater = true;
    d.moreInformationSent = CalendarDate{2026, 2, 10};
    d.dueDateSet = CalendarDate{2026, 3, 1};
    d.status = DisputeStatus::Frivolous;
    d.dateAnswered = CalendarDate{2026, 2, 28};
    // The leading "-" is written out with an apostrophe before it ("'-2 calls"), and the import
    // gives back the text without it.
    d.notes = u"-2 calls, \u00e9t\u00e9 \U0001F4EC\nthen \"nothing\"";
    d.firstDelinquency = CalendarDate{2016, 2, 29};
    return d;
}

DisputeImport Import(const std::string& text) {
    // With day-month order, "20/1/2026" reads as 20 January.
    return ImportDisputeCsv(text, SlashOrder::DayMonth, kToday);
}

TEST(DisputeCsvTest, AFullAndASparseDisputeComeBackAsTheyWent) {
    DisputeRecord sparse;
    sparse.recipient = u"Acme Collections";
    DisputeRecord lateWithChapter = sparse;
    lateWithChapter.kind = DisputeKind::LatePayment;
    // A chapter on an item that is not a bankruptcy must still survive the round trip.
    lateWithChapter.bankruptcyChapter = 7;
    // Answered on the last day the tracker keeps.
    DisputeRecord lastDay = sparse;
    lastDay.dateSent = CalendarDate{2026, 1, 15};
    lastDay.dateReceived = CalendarDate{9999, 12, 1};
    const DisputeCollection log = {FullDispute(), sparse, lateWithChapter, lastDay};

    // {1, 0, 2, 3} lists the log indexes in the order rows are written.
    const std::string csv = DisputeCsv(log, {1, 0, 2, 3});
    // rfind at position 0 checks only that the file begins with the mark and the header.
    ASSERT_EQ(csv.rfind(kBom + kHeader, 0), 0u) << csv;
    // Dates as yyyy-mm-dd, choices as the tracker shows them, the due date and
    // the date the item leaves the report as worked out.
    EXPECT_NE(csv.find("\r\nTrans Union,\"Store Card, \"\"Gold\"\"\",4850.25,\"Bankruptcy, chapter "
                       "13\",13,\"Filed by someone "
                       "else, \"\"not me\"\".\nSee the court's letter.\",2026-01-15,2026-01-19,"
                       "Certified mail,9407 1000 0000,Yes,Yes,2026-02-10,2026-03-01,Answered: "
                       "frivolous,2026-02-28,2016-02-29,2026-02-28,\"'-2 calls"),
              std::string::npos)
        << csv;
    // A sparse record exports as empty fields plus the defaults Other, Mail, No, No and Draft.
    EXPECT_NE(csv.find("\r\nAcme Collections,,,Other,,,,,Mail,,No,No,,,Draft,,,,,,,\r\n"),
              std::string::npos);

    // The records come back in written order, not in log order.
    const DisputeImport imported = Import(csv);
    EXPECT_FALSE(imported.error);
    EXPECT_TRUE(imported.refused.empty());
    // For the record received 9999-12-01, the worked-out Due column shows 9999-12-31.
    EXPECT_NE(csv.find(",2026-01-15,9999-12-01,Mail,,No,No,,9999-12-31,"), std::string::npos);
    EXPECT_EQ(imported.accepted,
              (DisputeCollection{sparse, FullDispute(), lateWithChapter, lastDay}));
}

// A table typed by hand: columns in any order and case, choices in any case,
// dates with slashes, a due date equal to the counted one left counted, lines
// ended as a spreadsheet ends them.
TEST(DisputeCsvTest, ReadsATableTypedByHand) {
    // The CR LF inside the quoted field reads as "\n". The Due date 19/2 equals the counted due
    // date from 20/1, so it is left counted rather than set.
    const DisputeImport imported =
        Import("status,RECIPIENT,sent,Due,What is wrong,item,how sent\n"
               "sent,Experian,20/1/2026,19/2/2026,\"Never late\r\non this card\",late PAYMENT,"
               "ONLINE\n");
    ASSERT_TRUE(imported.refused.empty()) << Utf16ToUtf8(imported.refused.listed()[0].reason);
    ASSERT_EQ(imported.accepted.size(), 1u);
    const DisputeRecord& d = imported.accepted[0];
    EXPECT_EQ(d.status, DisputeStatus::Sent);
    EXPECT_EQ(d.dateSent, (CalendarDate{2026, 1, 20}));
    EXPECT_FALSE(d.dueDateSet);
    EXPECT_EQ(d.reason, u"Never late\non this card");
    EXPECT_EQ(d.kind, DisputeKind::LatePayment);
    EXPECT_EQ(d.method, SendMethod::Online);
    // The slash dates were read in the given day-month order, and the import reports that order as
    // settled.
    EXPECT_EQ(imported.slashDates.kind, SlashDates::Kind::Settled);
    EXPECT_EQ(imported.slashDates.order, SlashOrder::DayMonth);
}

// Each refused row names its row and the column of the value refused, with
// the entry window's own words for dates it refuses.
TEST(DisputeCsvTest, RefusesEachBadRowNamingItsColumn) {
    struct Case {
        std::string row;
        std::u16string reason;
    };
    // Shared tail of every refusal of a date that cannot be read.
    const std::u16string dateForm = u" is not a possible date written as yyyy-mm-dd or "
                                    u"day/month/year.";
    const Case cases[] = {
        {"x,2026-02-30,,,,,,", u"Sent \"2026-02-30\"" + dateForm},
        {"x,,,,,,,someday", u"First Delinquency \"someday\"" + dateForm},
        {"x,,Loan,,,,,",
         u"Item \"Loan\" is not an item the tracker offers, such as Late payment or Bankruptcy, "
         u"chapter 7."},
        {"x,,\"Bankruptcy, chapter 16\",,,,,",
         u"Item \"Bankruptcy, chapter 16\" is not an item the tracker offers, such as Late "
         u"payment or Bankruptcy, chapter 7."},
        {"x,,,Pending,,,,",
         u"Status \"Pending\" is not a status the tracker offers, such as Sent or Answered: "
         u"deleted."},
        {"x,,,,Fax,,,", u"How Sent \"Fax\" is not Mail, Certified mail, Online or Phone."},
        {"x,,,,,maybe,,", u"After Free Annual Report \"maybe\" is not Yes, No or empty."},
        {"x,2026-06-16,,,,,,", u"Sent \"2026-06-16\": " + std::u16string(kDateSentInFuture)},
        {"x,2026-06-01,,,,,2026-05-31,", u"Due \"2026-05-31\": " + std::u16string(kDueBeforeSent)},
        {"x,,,,,,,2026-06-16", u"First Delinquency \"2026-06-16\": "
                               u"The date of first delinquency cannot be after today."},
        {"x,,,,,,,1949-12-31", u"First Delinquency \"1949-12-31\": "
                               u"The date of first delinquency cannot be before 1950."},
        {"x,2026-06-01,,,,,,,2026-05-31",
         u"Received \"2026-05-31\": " + std::u16string(kReceivedBeforeSent)},
        {"x,,\"Bankruptcy, chapter 1\",,,,,",
         u"Item \"Bankruptcy, chapter 1\" is not an item the tracker offers, such as Late "
         u"payment or Bankruptcy, chapter 7."},
        {"x,,,,,,,,,1", u"Bankruptcy Chapter \"1\" is not 7, 11, 12, 13 or empty."},
        {"x,,,,,,,,,,2026-06-16", u"Validation Notice Received \"2026-06-16\": " +
                                      std::u16string(kValidationNoticeInFuture)},
    };
    // The header is row 1. The "Fine" row is row 2 and sits on the bounds: sent today, first
    // delinquency on 1 January 1950. The case rows therefore start at row 3.
    std::string text = "Recipient,Sent,Item,Status,How Sent,After Free Annual Report,Due,"
                       "First Delinquency,Received,Bankruptcy Chapter,Validation Notice Received\n"
                       "Fine,2026-06-15,,,,,,1950-01-01\n";
    for (const Case& c : cases) {
        text += c.row + "\n";
    }
    const DisputeImport imported = Import(text);
    ASSERT_EQ(imported.accepted.size(), 1u);
    EXPECT_EQ(imported.accepted[0].recipient, u"Fine");
    const std::vector<CsvRefusal>& refused = imported.refused.listed();
    ASSERT_EQ(refused.size(), std::size(cases));
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // Case i was written on row i + 3.
        EXPECT_EQ(refused[i], (CsvRefusal{i + 3, cases[i].reason})) << cases[i].row;
    }
    // A table with only an Account Number column sets the whole-import error rather than refusing
    // rows.
    EXPECT_TRUE(Import("Account Number\n1\n").error);
}

TEST(DisputeCsvTest, SetsAsideRowsTheLogHoldsAndKeepsTheFilesBounds) {
    const DisputeRecord kept = FullDispute();
    DisputeRecord other = kept;
    other.accountNumber = u"4850.26";
    // "other" differs from "kept" only in its account number.
    DisputeImport imported = Import(DisputeCsv({kept, other}, {0, 1}));
    SetAsideDisputeDuplicates(imported, {kept});
    EXPECT_EQ(imported.accepted, DisputeCollection{other});
    EXPECT_EQ(imported.duplicates, DisputeCollection{kept});

    // An import is measured on the file it would make.
    DisputeRecord wordy;
    // Half the byte bound in UTF-16 units: the log alone fits, but the log plus an imported copy
    // of the same record does not.
    wordy.notes.assign(kMaxDisputeFileBytes / 2, u'n');
    EXPECT_TRUE(DisputeFile::WithinBounds(DisputeFile::Bytes({wordy}, {})));
    EXPECT_FALSE(DisputeFile::WithinBounds(DisputeFile::Bytes({wordy}, {wordy})));
}

} // namespace

} // namespace tallivant::disputes
