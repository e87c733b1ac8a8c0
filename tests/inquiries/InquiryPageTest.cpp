// A fourth log built from the recipe alone: its page shows, adds, saves,
// exports and imports through the code every log shares.
#include "common/ImportPreviewTemplate.h"
#include "common/RecordLogPage.h"
#include "core/StableOrder.h"
#include "platform/DatePicker.h"
#include "platform/FileChooser.h"
#include "tests/inquiries/CInquiryEntryDialog.h"
#include "tests/inquiries/InquiryTable.h"
#include "tests/inquiries/InquiryTemplates.h"
#include "tests/support/ProgramFixture.h"

#include <fstream>
#include <iterator>

namespace {

// Newest first: the one hook this log needs.
class CInquiryLogDialog : public RecordLogPage<InquiryFileFormat, CInquiryEntryDialog> {
public:
    explicit CInquiryLogDialog(InquiryFile file)
        : RecordLogPage(InquiryPageTemplate(),
                        {InquiryId::Back, InquiryId::Add, InquiryId::Edit, InquiryId::Delete,
                         InquiryId::Print, InquiryId::Export, InquiryId::Import, InquiryId::List},
                        InquiryLogDescription(), std::move(file), nullptr) {}

protected:
    void sortLoaded() override {
        SortStablyByNumber(
            log().records(),
            [](const InquiryRecord& r) {
                return r.date.wYear * 10000 + r.date.wMonth * 100 + r.date.wDay;
            },
            true);
    }
};

class InquiryPageTest : public ProgramFixture {
protected:
    void TearDown() override {
        FileChooser::clearScript();
        ProgramFixture::TearDown();
    }
    std::string path(const char* name) const { return (folder.path() + "/" + name).toStdString(); }
    std::unique_ptr<CInquiryLogDialog> openPage() {
        auto page = std::make_unique<CInquiryLogDialog>(InquiryFile(folder.path().toStdString()));
        page->Create();
        page->show();
        return page;
    }
    void choose(const std::string& file) {
        FileChooser::setScript([file](const FileChooser::Request&) {
            return std::optional<std::u16string>(std::u16string(file.begin(), file.end()));
        });
    }
};

TEST_F(InquiryPageTest, ShowsAddsSavesExportsAndImportsThroughTheSharedPage) {
    auto page = openPage();
    std::vector<InquiryRecord> changes;
    page->setChangeHook([&](const auto& change) {
        changes.insert(changes.end(), change.after.begin(), change.after.end());
    });
    Dialog::setModalScript([](Dialog& entry) {
        entry.itemAs<DatePicker>(InquiryId::Date)->setTime(SystemTime{2025, 3, 0, 14});
        entry.setItemText(InquiryId::Lender, u"Acme Auto");
        entry.sendCommand(IDOK, Notification::Clicked);
    });
    page->sendCommand(InquiryId::Add, Notification::Clicked);
    ASSERT_EQ(page->records().size(), 1U);
    EXPECT_EQ(changes, page->records());
    const ReportListModel& shown = page->itemAs<ReportList>(InquiryId::List)->model();
    EXPECT_EQ(shown.text(0, 0), u"2025-03-14");
    EXPECT_EQ(shown.text(0, 2), u"Equifax");
    EXPECT_EQ(shown.text(0, 3), u"Hard");

    // Saved, and read again by a new page.
    EXPECT_EQ(openPage()->records(), page->records());

    choose(path("out.csv"));
    page->sendCommand(InquiryId::Export, Notification::Clicked);
    std::ifstream exported(path("out.csv"), std::ios::binary);
    const std::string csv(std::istreambuf_iterator<char>(exported), {});
    EXPECT_NE(csv.find("Date,Lender,Bureau,Kind,Note"), std::string::npos);
    EXPECT_NE(csv.find("2025-03-14,Acme Auto,Equifax,Hard,"), std::string::npos);

    std::ofstream(path("in.csv"), std::ios::binary)
        << "Date,Lender,Bureau,Kind\n2025-03-14,Acme Auto,Equifax,Hard\n"
           "15/04/2025,Bank Two,Experian,Soft\n";
    choose(path("in.csv"));
    Dialog::setModalScript(
        [](Dialog& preview) { preview.sendCommand(ImportPreviewId::Ok, Notification::Clicked); });
    page->sendCommand(InquiryId::Import, Notification::Clicked);
    // The row the log holds already is set aside; the date with slashes is read day first.
    ASSERT_EQ(page->records().size(), 2U);
    EXPECT_EQ(shown.text(1, 0), u"2025-04-15");
    EXPECT_EQ(shown.text(1, 3), u"Soft");
    EXPECT_EQ(changes.back(), page->records().back());
    EXPECT_EQ(openPage()->records().front().lender, u"Bank Two");
    EXPECT_TRUE(messages.empty());
}

} // namespace
