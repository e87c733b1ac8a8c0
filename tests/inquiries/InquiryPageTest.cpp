// A fourth log built from the recipe alone: its page shows, adds, saves,
// exports and imports through the code every log shares.
#include "common/ImportPreviewTemplate.h"
#include "common/RecordLogPage.h"
#include "core/StableOrder.h"
#include "platform/DatePicker.h"
#include "platform/FileChooser.h"
#include "tests/inquiries/CInquiryEntryDialog.h"
#include "tests/inquiries/InquiryLog.h"
#include "tests/inquiries/InquiryTemplates.h"
#include "tests/support/ProgramFixture.h"

#include <fstream>
#include <iterator>

namespace tallivant::inquiries {

using namespace test_support;

namespace {

// The newest first at start: the one hook this log needs.
class CInquiryLogDialog : public RecordLogPage<InquiryFileFormat, CInquiryEntryDialog> {
public:
    // The control ids are handed over in order, together with the description and a record file
    // kept in the test's folder.
    explicit CInquiryLogDialog(const QString& folder)
        : RecordLogPage(InquiryPageTemplate(),
                        {InquiryId::Back, InquiryId::Add, InquiryId::Edit, InquiryId::Delete,
                         InquiryId::Print, InquiryId::Export, InquiryId::Import, InquiryId::List},
                        InquiryLogDescription(), InquiryFile(folder.toStdString()), nullptr) {
        // Create runs once the base is built, so the window exists before the test sends commands.
        Create();
    }

protected:
    void sortLoaded() override {
        SortStablyByNumber(
            log().records(),
            [](const InquiryRecord& r) {
                // Months below 13 and days below 32 keep this key in date order: 2025-03-14 gives
                // (2025*13+3)*32+14 = 842510, and 2025-04-15 gives 842543. The reload at the end
                // of the test shows that true puts the newer date first.
                return (r.date.year * 13 + r.date.month) * 32 + r.date.day;
            },
            true);
    }
};

// The file dialog answers with this file of the test's folder.
void ChooseInquiryFile(const QString& folder, const char* name) {
    const std::u16string path = (folder + "/" + name).toStdU16String();
    // Every request gets the same path, whatever it asks for.
    FileChooser::setScript([path](const FileChooser::Request&) { return std::optional(path); });
}

using InquiryPageTest = ProgramFixture;

TEST_F(InquiryPageTest, ShowsAddsSavesExportsAndImportsThroughTheSharedPage) {
    CInquiryLogDialog page(folder.path());
    std::vector<InquiryRecord> told;
    // Collects the records that each change reports after it, so told can be compared with the
    // page.
    page.setChangeHook([&](const auto& change) {
        told.insert(told.end(), change.after.begin(), change.after.end());
    });
    // The entry dialog sets only the date and lender, so bureau and kind keep the record defaults
    // 0 and 1, shown below as Equifax and Hard.
    Dialog::setModalScript([](Dialog& entry) {
        entry.itemAs<DatePicker>(InquiryId::Date)->setTime(DateTime{{2025, 3, 14}});
        entry.setItemText(InquiryId::Lender, u"Acme Auto");
        entry.sendCommand(IDOK, Notification::Clicked);
    });
    page.sendCommand(InquiryId::Add, Notification::Clicked);
    ASSERT_EQ(page.records().size(), 1U);
    EXPECT_EQ(told, page.records());
    const ReportListModel& shown = page.itemAs<ReportList>(InquiryId::List)->model();
    EXPECT_EQ(shown.text(0, 0), u"2025-03-14");
    EXPECT_EQ(shown.text(0, 2), u"Equifax");
    EXPECT_EQ(shown.text(0, 3), u"Hard");
    // A second page loading from the same folder sees the same records, which shows the add was
    // saved.
    EXPECT_EQ(CInquiryLogDialog(folder.path()).records(), page.records());

    ChooseInquiryFile(folder.path(), "out.csv");
    page.sendCommand(InquiryId::Export, Notification::Clicked);
    std::ifstream exported((folder.path() + "/out.csv").toStdString(), std::ios::binary);
    // Reads the whole exported file as bytes.
    const std::string csv(std::istreambuf_iterator<char>(exported), {});
    EXPECT_NE(csv.find("Date,Lender,Bureau,Kind,Note"), std::string::npos);
    // The trailing comma holds the empty note.
    EXPECT_NE(csv.find("2025-03-14,Acme Auto,Equifax,Hard,"), std::string::npos);

    // The row the log holds already is set aside; the date with slashes is read day first.
    std::ofstream((folder.path() + "/in.csv").toStdString(), std::ios::binary)
        << "Date,Lender,Bureau,Kind\n2025-03-14,Acme Auto,Equifax,Hard\n15/04/2025,Bank "
           "Two,Experian,Soft\n";
    ChooseInquiryFile(folder.path(), "in.csv");
    // The import preview closes through its OK button.
    Dialog::setModalScript(
        [](Dialog& preview) { preview.sendCommand(ImportPreviewId::Ok, Notification::Clicked); });
    page.sendCommand(InquiryId::Import, Notification::Clicked);
    // Two records: the row already logged is set aside and only Bank Two is added.
    ASSERT_EQ(page.records().size(), 2U);
    // In the open page the import lands after the existing row, while a fresh load sorts newest
    // first, so the reload's front is Bank Two.
    EXPECT_EQ(shown.text(1, 0), u"2025-04-15");
    EXPECT_EQ(shown.text(1, 3), u"Soft");
    EXPECT_EQ(told.back(), page.records().back());
    EXPECT_EQ(CInquiryLogDialog(folder.path()).records().front().lender, u"Bank Two");
    // The fixture's messages stay empty through the export and the import.
    EXPECT_TRUE(messages.empty());
}

} // namespace

} // namespace tallivant::inquiries
