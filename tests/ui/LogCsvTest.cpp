/*
 * Drives CSV export and import through the credit-score and creditor log pages, with the file
 * dialog and the modal preview answered by scripts. Export tests compare the written bytes,
 * including the UTF-8 byte order mark, CRLF endings and quoting, against the list as filtered and
 * sorted. Import tests read what the preview shows, then check that Cancel or an unusable file
 * changes neither the list nor the saved log bytes, and that OK adds rows as an Add would. The
 * creditor tests also cover file permissions, a passphrase-protected folder and an import that
 * would overfill the log.
 */
#include "CreditMonitorFixture.h"
#include "HostFixture.h"
#include "tests/ui/ScoreBureaus.h"

#include "common/ImportPreviewTemplate.h"
#include "common/logic/CsvColumns.h"
#include "core/FileSeals.h"
#include "creditors/CreditorLogTemplate.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "platform/FileChooser.h"
#include "platform/ReportList.h"
#include "privacy/logic/FolderKey.h"
#include "progress/logic/BalanceHistoryFile.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Rows = std::vector<std::vector<std::u16string>>;
// UTF-8 byte order mark that each expected export starts with; the creditor import file below also
// starts with it and its header is still recognised.
const std::string kBom = "\xEF\xBB\xBF";

// Copies every cell text of the list's model, one inner vector per row, so a whole table can be
// compared in a single expectation.
Rows rowsOf(const ReportList& list) {
    const ReportListModel& shown = list.model();
    Rows rows(static_cast<std::size_t>(shown.rowCount()));
    for (int row = 0; row < shown.rowCount(); ++row) {
        for (int column = 0; column < shown.columnCount(); ++column) {
            rows[static_cast<std::size_t>(row)].push_back(shown.text(row, column));
        }
    }
    return rows;
}

// Binary mode keeps \r\n endings unchanged, so exports can be compared byte for byte.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode writes the text exactly, so the \n and \r\n endings the tests mix reach the importer
// as written.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The file dialog answers with this path, for saving or opening alike.
void chooseFile(const std::string& path, bool forSaving) {
    // The purpose is checked inside the script, so a dialog opened for saving when opening was
    // expected fails the test; each byte of the path becomes one character, which matches the path
    // only when it is ASCII.
    FileChooser::setScript([path, forSaving](const FileChooser::Request& request) {
        EXPECT_EQ(request.forSaving, forSaving);
        return std::optional<std::u16string>(std::u16string(path.begin(), path.end()));
    });
}

// What the preview showed, and the button pressed in it.
struct Preview {
    std::u16string summary;
    Rows added;
    Rows refused;
    // False when the preview has nothing to add, as the refused-only import below shows.
    bool okEnabled = false;
};

// The script runs when the preview opens: it records the summary, both lists and the OK state,
// then presses press (IDOK or IDCANCEL); seen is captured by reference, so it must outlive the
// click that opens the preview.
void answerPreview(Preview& seen, int press) {
    Dialog::setModalScript([&seen, press](Dialog& window) {
        seen.summary = window.itemText(ImportPreviewId::Summary);
        seen.added = rowsOf(*window.itemAs<ReportList>(ImportPreviewId::Added));
        seen.refused = rowsOf(*window.itemAs<ReportList>(ImportPreviewId::Refused));
        seen.okEnabled = window.item(ImportPreviewId::Ok)->isEnabled();
        window.sendCommand(press, Notification::Clicked);
    });
}

class ScoreCsvPageTest : public CreditMonitorFixture {
protected:
    // Clears the file-dialog script so a scripted answer cannot leak into the next test.
    void TearDown() override {
        FileChooser::clearScript();
        CreditMonitorFixture::TearDown();
    }
};

TEST_F(ScoreCsvPageTest, ExportsTheRowsAsTheListShowsThem) {
    start(ScoreCollection{
        Score(kEquifax, At(2008, 3, 5, 14, 30, 15), u"Bank", 650, 0, u"a\r\nb"),
        Score(kExperian, At(2008, 1, 2), u"Card, \"gold\" \u00e9", 700),
        Score(kEquifax, At(2009, 6, 1), u"Later", 690),
    });
    struct Case {
        int filter;
        std::string expected;
    };
    // Filter 0 lists every bureau and filter 1 Equifax alone; rows come out oldest first, Progress
    // is the change from the same bureau's previous score (690 - 650 = 40, a bureau's first score
    // gives 0), and fields holding commas, quotes or line breaks are quoted with inner quotes
    // doubled.
    const Case cases[] = {
        {0, kBom + "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n"
                   "2008-01-02 00:00:00,\"Card, \"\"gold\"\" \xC3\xA9\",Experian,700,0,\r\n"
                   "2008-03-05 14:30:15,Bank,Equifax,650,0,\"a\r\nb\"\r\n"
                   "2009-06-01 00:00:00,Later,Equifax,690,40,\r\n"},
        {1, kBom + "Date,Name,Bureau,Score,Progress,Notes/Goals\r\n"
                   "2008-03-05 14:30:15,Bank,Equifax,650,0,\"a\r\nb\"\r\n"
                   "2009-06-01 00:00:00,Later,Equifax,690,40,\r\n"},
    };
    for (const Case& c : cases) {
        chooseFilter(c.filter);
        chooseFile(path("out.csv"), true);
        click(CredMonId::Export);
        EXPECT_EQ(readFile(path("out.csv")), c.expected) << c.filter;
    }
    // Sorted by score, highest first: the file follows the list.
    chooseFilter(0);
    // Two clicks on the Score header give descending order, so the file must list 700, 690, then
    // 650.
    clickHeader(3);
    clickHeader(3);
    click(CredMonId::Export);
    const std::string text = readFile(path("out.csv"));
    EXPECT_LT(text.find("Card"), text.find("Later"));
    EXPECT_LT(text.find("Later"), text.find("Bank"));
    // No export in this test may raise a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreCsvPageTest, ImportShowsWhatItTakesAndRefusesThenAddsOnOk) {
    start(ScoreCollection{Score(kEquifax, At(2009, 1, 1), u"Old", 600)});
    // Headers are matched regardless of case and order and with ';' as separator; row 3 has a 30
    // February, row 4 an unknown bureau and row 5 a score of 901, and each refusal names its file
    // row, the header being row 1.
    writeFile(path("in.csv"), "Score;bureau;DATE;Name\n"
                              "650;equifax;2009-02-01;Up\n"
                              "700;Equifax;2009-02-30;Bad date\n"
                              "700;Nobody;2009-03-01;Who\n"
                              "901;FICO;2009-03-01 10:00;High\n");
    const std::vector<std::uint8_t> before = fileBytes();
    chooseFile(path("in.csv"), false);
    // Cancel first, then OK, on the same file: the preview must read the same both times, and only
    // OK may change the list or the saved file.
    for (const int press : {IDCANCEL, IDOK}) {
        Preview seen;
        answerPreview(seen, press);
        click(CredMonId::Import);
        EXPECT_EQ(seen.summary, u"1 row will be added; 3 rows are refused.");
        // Preview rows carry no Progress column; it is worked out only once the rows join the log.
        EXPECT_EQ(seen.added, (Rows{{u"01/02/2009", u"Up", u"Equifax", u"650", u""}}));
        ASSERT_EQ(seen.refused.size(), 3u);
        EXPECT_EQ(seen.refused[0][0], u"3");
        EXPECT_NE(seen.refused[0][1].find(u"2009-02-30"), std::u16string::npos);
        EXPECT_EQ(seen.refused[1][0], u"4");
        EXPECT_NE(seen.refused[1][1].find(u"Nobody"), std::u16string::npos);
        EXPECT_EQ(seen.refused[2][0], u"5");
        EXPECT_NE(seen.refused[2][1].find(u"901"), std::u16string::npos);
        EXPECT_TRUE(seen.okEnabled);
        if (press == IDCANCEL) {
            EXPECT_EQ(rows().size(), 1u);
            EXPECT_EQ(fileBytes(), before);
        }
    }
    // Added as an Add adds: progress worked out, sorted, listed and saved.
    EXPECT_EQ(rows(), (Rows{{u"01/01/2009", u"Old", u"Equifax", u"600", u"0", u""},
                            {u"01/02/2009", u"Up", u"Equifax", u"650", u"50", u""}}));
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(page().scores()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreCsvPageTest, AsksTheOrderOfSlashDatesAndAddsADuplicateOnlyWhenTicked) {
    start(ScoreCollection{Score(kEquifax, At(2024, 3, 4), u"Bank", 650)});
    // Nothing in the file tells day/month from month/day.
    writeFile(path("in.csv"), "Date,Bureau,Score,Name\n"
                              "4/3/2024,Equifax,650,Bank\n"
                              "5/6/2024 10:30,TransUnion,700,Card\n");
    chooseFile(path("in.csv"), false);
    struct Seen {
        std::u16string question;
        // True only when the date-order choice is visible and set to its first entry, day first.
        bool asked = false;
        std::u16string summary;
        Rows added;
        Rows duplicates;
    };
    std::vector<Seen> seen;
    Dialog::setModalScript([&seen](Dialog& window) {
        auto* order = window.itemAs<QComboBox>(ImportPreviewId::DateOrder);
        auto* duplicates = window.itemAs<ReportList>(ImportPreviewId::Duplicates);
        // Takes a snapshot of the preview after each step, so the three entries of seen show day
        // first, month first, and day first with the duplicate ticked.
        const auto look = [&] {
            seen.push_back({window.itemText(ImportPreviewId::DateOrderText),
                            order->isVisibleTo(&window) && order->currentIndex() == 0,
                            window.itemText(ImportPreviewId::Summary),
                            rowsOf(*window.itemAs<ReportList>(ImportPreviewId::Added)),
                            rowsOf(*duplicates)});
        };
        look();
        QTest::keyClick(order, Qt::Key_Down); // month/day
        look();
        QTest::keyClick(order, Qt::Key_Up); // day/month again
        duplicates->setFocus();
        duplicates->selectRow(0);
        // Space on the selected first duplicate ticks it so it is added after all.
        QTest::keyClick(duplicates, Qt::Key_Space);
        look();
        window.sendCommand(IDOK, Notification::Clicked);
    });
    click(CredMonId::Import);

    ASSERT_EQ(seen.size(), 3u);
    // Row 2 is the first data row after the header, and its date is the first one with slashes, so
    // the question quotes it.
    const std::u16string question =
        u"Dates with slashes, such as \"4/3/2024\" in row 2, are read as:";
    // Day first: the first row is the log's reading of 4 March, left out.
    EXPECT_EQ(seen[0].question, question);
    EXPECT_TRUE(seen[0].asked);
    EXPECT_EQ(seen[0].summary,
              u"1 row will be added; 1 row already in the log is left out unless ticked.");
    // TransUnion in the file is listed under the log's name for that bureau, Trans Union.
    EXPECT_EQ(seen[0].added, (Rows{{u"05/06/2024", u"Card", u"Trans Union", u"700", u""}}));
    EXPECT_EQ(seen[0].duplicates, (Rows{{u"04/03/2024", u"Bank", u"Equifax", u"650", u""}}));
    // Month first: 3 April is no reading of the log.
    EXPECT_EQ(seen[1].summary, u"2 rows will be added.");
    EXPECT_EQ(seen[1].added, (Rows{{u"03/04/2024", u"Bank", u"Equifax", u"650", u""},
                                   {u"06/05/2024", u"Card", u"Trans Union", u"700", u""}}));
    EXPECT_TRUE(seen[1].duplicates.empty());
    // Day first again, and the duplicate ticked in.
    EXPECT_EQ(seen[2].summary, u"2 rows will be added.");
    EXPECT_EQ(seen[2].duplicates.size(), 1u);

    // The ticked duplicate sits beside the existing Bank row with progress 0, since 650 follows
    // 650; Card is Trans Union's first score, so it also gets 0.
    EXPECT_EQ(rows(), (Rows{{u"04/03/2024", u"Bank", u"Equifax", u"650", u"0", u""},
                            {u"04/03/2024", u"Bank", u"Equifax", u"650", u"0", u""},
                            {u"05/06/2024", u"Card", u"Trans Union", u"700", u"0", u""}}));
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(page().scores()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreCsvPageTest, NothingChangesWhenNothingCanBeTakenOrTheFileIsNoTable) {
    start(ScoreCollection{Score(kEquifax, At(2009, 1, 1), u"Old", 600)});
    const std::vector<std::uint8_t> before = fileBytes();

    // A score of 12 is refused, so the preview opens with nothing to add and OK disabled, and
    // pressing OK must change nothing.
    writeFile(path("refused.csv"), "Date,Bureau,Score\n2009-01-01,Equifax,12\n");
    chooseFile(path("refused.csv"), false);
    Preview seen;
    answerPreview(seen, IDOK);
    click(CredMonId::Import);
    EXPECT_EQ(seen.summary, u"No row can be added; 1 row is refused.");
    EXPECT_FALSE(seen.okEnabled);
    EXPECT_TRUE(messages.empty());

    struct Case {
        std::string text;
        std::u16string message;
    };
    // A missing required column or an empty file fails before any preview, with exactly one
    // message each.
    const Case cases[] = {
        {"Date,Score\n2009-01-01,700\n", u"The first row names no \"Bureau\" column."},
        {"", u"The file is empty."},
    };
    for (const Case& c : cases) {
        writeFile(path("bad.csv"), c.text);
        chooseFile(path("bad.csv"), false);
        messages.clear();
        // seen is reset so that an empty summary afterwards proves no preview opened.
        seen = {};
        click(CredMonId::Import);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_TRUE(seen.summary.empty()); // no preview
    }
    // A table larger than an import reads is refused before it is read.
    {
        std::ofstream(path("large.csv"), std::ios::binary) << "Date,Bureau,Score\n";
        // resize_file pads the file to one byte over kMaxCsvImportBytes, so the refusal comes from
        // the size alone, before any content is read.
        std::filesystem::resize_file(path("large.csv"), kMaxCsvImportBytes + 1);
        chooseFile(path("large.csv"), false);
        messages.clear();
        click(CredMonId::Import);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, u"large.csv is larger than a table an import reads (over 64 "
                                    u"MB), so nothing was read.");
    }
    // Files that cannot be read as a table: each named in the box.
    ASSERT_EQ(mkfifo(path("pipe.csv").c_str(), 0600), 0);
    for (const std::string name : {"missing.csv", "pipe.csv"}) {
        chooseFile(path(name), false);
        messages.clear();
        click(CredMonId::Import);
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_NE(messages[0].text.find(std::u16string(name.begin(), name.end())),
                  std::u16string::npos);
    }

    // After every failure above the log still holds its single row and the saved bytes are
    // unchanged.
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(fileBytes(), before);
}

// Runs against the whole host with the creditor log page selected, and clears both dialog scripts
// after each test.
class CreditorCsvPageTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        host().SwitchPage(Page::CreditorLog);
    }
    void TearDown() override {
        Dialog::clearModalScript();
        FileChooser::clearScript();
        HostFixture::TearDown();
    }
    ChildPage& page() { return host().page(Page::CreditorLog); }
    void click(int id) { page().itemAs<QPushButton>(id)->click(); }
    // Paths lie in the fixture's folder, which also holds creditor.sav and the balance history
    // checked below.
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
};

TEST_F(CreditorCsvPageTest, ImportedCreditorsGoOutAgainWithoutLosingACharacter) {
    // 4294967295 is the largest unsigned 32-bit value and is taken, while 4294967296 is refused as
    // row 3; the quoted address keeps its bare \n and the ';' inside it.
    writeFile(path("in.csv"), kBom + "amount owed;Creditor Name;Mailing Addresses\r\n"
                                     "4294967295;Bank \xC3\x9C;\"1 Road\nTown; Land\"\r\n"
                                     "4294967296;Too much;\r\n"
                                     "12;\"Say \"\"hi\"\"\";\r\n");
    chooseFile(path("in.csv"), false);
    Preview seen;
    answerPreview(seen, IDOK);
    click(CreditorLogId::Import);
    EXPECT_EQ(seen.summary, u"2 rows will be added; 1 row is refused.");
    ASSERT_EQ(seen.refused.size(), 1u);
    EXPECT_EQ(seen.refused[0][0], u"3");

    // Appended after what the list showed, as an Add appends.
    const Rows listed = rowsOf(*page().itemAs<ReportList>(CreditorLogId::List));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0][0], u"Bank \u00dc");
    EXPECT_EQ(listed[1][0], u"Say \"hi\"");
    EXPECT_EQ(listed[0][3], u"4294967295");
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("creditor.sav"))));
    // The amounts imported go into the history of amounts owed, at today's date.
    BalanceHistoryFile history(folder.path().toStdString());
    EXPECT_EQ(history.Load().error, u"");
    const QDate date = QDate::currentDate();
    const CalendarDate today = {date.year(), date.month(), date.day()};
    // History amounts are in hundredths: 4294967295 becomes 429496729500 and 12 becomes 1200.
    EXPECT_EQ(history.history().entries,
              (std::vector<BalanceEntry>{{today, u"Bank \u00dc", u"", 429496729500, false, {}},
                                         {today, u"Say \"hi\"", u"", 1200, false, {}}}));

    chooseFile(path("out.csv"), true);
    click(CreditorLogId::Export);
    // On export the address's bare \n comes out as \r\n, the columns follow the log's own order,
    // and the missing Account Number stays empty.
    EXPECT_EQ(readFile(path("out.csv")),
              kBom + "Creditor Name,Account Number,Mailing Addresses,Amount Owed\r\n"
                     "Bank \xC3\x9C,,\"1 Road\r\nTown; Land\",4294967295\r\n"
                     "\"Say \"\"hi\"\"\",,,12\r\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditorCsvPageTest, AnExportGetsTheUsersUsualPermissionsWhileTheLogStaysPrivate) {
    writeFile(path("in.csv"), "Creditor Name,Amount Owed\nBank,12\n");
    chooseFile(path("in.csv"), false);
    Preview seen;
    answerPreview(seen, IDOK);
    click(CreditorLogId::Import);
    // Under umask 022 the export must get 0644 and under 027 0640, that is 0666 less the mask,
    // while creditor.sav stays 0600 whatever the mask.
    for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
        const mode_t before = ::umask(mask);
        const std::string out = path("out" + std::to_string(mask) + ".csv");
        chooseFile(out, true);
        click(CreditorLogId::Export);
        ::umask(before);
        struct stat info {};
        ASSERT_EQ(::stat(out.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << mask;
    }
    struct stat log {};
    ASSERT_EQ(::stat(path("creditor.sav").c_str(), &log), 0);
    EXPECT_EQ(log.st_mode & 0777, 0600);

    // From a folder protected with a passphrase, the dialog says that the
    // exported file is not, and it is written plain.
    FileSeals::Use({}, FolderKey::Create());
    std::u16string caption;
    const std::string plain = path("plain.csv");
    // Records the dialog's caption to check the warning it carries.
    FileChooser::setScript([&](const FileChooser::Request& request) {
        caption = request.caption;
        return std::optional<std::u16string>(std::u16string(plain.begin(), plain.end()));
    });
    click(CreditorLogId::Export);
    FileSeals::Use({}, nullptr);
    EXPECT_NE(caption.find(u"the exported file is not protected by the folder's passphrase"),
              std::u16string::npos);
    EXPECT_NE(readFile(plain).find("Bank"), std::string::npos);
    EXPECT_TRUE(messages.empty());
}

// Rows each within bounds can still make a log of more entries than a file of
// its size may hold; nothing is added then, so the next start never sets the
// log aside.
TEST_F(CreditorCsvPageTest, AnImportTheLogCouldNotBeOpenedWithAgainAddsNothing) {
    // Each row of amount 1 passes the row checks, yet 100000 of them overfill a log of that size,
    // so the import stops before any preview.
    std::string text = "Creditor Name,Amount Owed\n";
    for (int i = 0; i < 100000; ++i) {
        text += "x,1\n";
    }
    writeFile(path("many.csv"), text);
    chooseFile(path("many.csv"), false);
    Preview seen;
    answerPreview(seen, IDOK);
    click(CreditorLogId::Import);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"With 100000 rows more the log would hold more entries than a "
                                u"log of its size can keep. Nothing was added.");
    EXPECT_TRUE(seen.summary.empty()); // no preview
    EXPECT_TRUE(rowsOf(*page().itemAs<ReportList>(CreditorLogId::List)).empty());
    // Nothing was added, so no creditor.sav was written either.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("creditor.sav"))));
}

} // namespace

} // namespace tallivant::ui
