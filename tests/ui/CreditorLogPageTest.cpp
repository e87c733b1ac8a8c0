/*
 * Drives the creditor log page end to end and checks what the user sees in the list and total box,
 * the bytes of creditor.sav, the history of amounts owed kept beside it, printing, and what screen
 * readers find. CreditorLogPageTest starts the program in a folder of its own and scripts every
 * modal window. Message boxes are recorded in messages and answered from answers. Each entry
 * dialog is recorded in opened and then filled from entries and pressed. A test must queue its
 * entries or answers before the click that opens the window. A test that installs its own dialog
 * script must call answerEntries to get queue answering back. Expected file contents are mostly
 * built with fileOf, so byte comparisons go through the same CreditorFile::Bytes writer the page
 * is expected to match.
 */
#include "app/CTallivantDlg.h"
#include "common/ImportPreviewTemplate.h"
#include "common/logic/PrintFonts.h"
#include "creditors/AddCreditorTemplate.h"
#include "creditors/CreditorLogTemplate.h"
#include "platform/FileChooser.h"
#include "platform/InputNotice.h"
#include "platform/MessageBoxes.h"
#include "platform/PrintDialog.h"
#include "platform/QtPrintDevice.h"
#include "platform/ReportList.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrintRecorder.h"
#include "tests/support/ProgramFixture.h"

#include "creditors/logic/CreditorFileFormat.h"
#include "creditors/logic/CreditorList.h"
#include "creditors/logic/CreditorOrder.h"
#include "progress/logic/BalanceHistoryFile.h"

#include "ModelMirror.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::vector<std::u16string>>;
// Every test starts the program on this page, and page() looks it up again by the same value.
constexpr Page kPage = Page::CreditorLog;

// Builds a record with the argument order most tests want (name, amount, then account and
// addresses), while the record itself stores the amount last.
CreditorRecord creditor(std::u16string name, std::uint32_t amount = 0, std::u16string account = u"",
                        std::u16string addresses = u"") {
    return {std::move(name), std::move(account), std::move(addresses), amount};
}

// Serialises the records in the order given, so an expected file lists records in file order, not
// in the sorted order the list shows.
Bytes fileOf(std::initializer_list<CreditorRecord> records) {
    return CreditorFile::Bytes(CreditorCollection(records));
}

// What the entry dialog showed when it opened, or what a test types into it
// before pressing a button.
struct Entry {
    std::u16string name;
    std::u16string account;
    std::u16string addresses;
    std::u16string amount;
    // The button sendCommand presses once the four texts are set; IDCANCEL makes the dialog close
    // without a change.
    int press = IDOK;

    // The defaulted comparison also compares press, but entries read back by shown() always carry
    // IDOK, so expectations built with the default compare equal.
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Lets gtest print an Entry in a failed expectation, each text in quotes; each UTF-16 code unit is
// narrowed to a char.
void PrintTo(const Entry& entry, std::ostream* out) {
    for (const std::u16string* text :
         {&entry.name, &entry.account, &entry.addresses, &entry.amount}) {
        *out << '"' << std::string(text->begin(), text->end()) << "\" ";
    }
}

// The program started in a folder of its own, with or without a creditor.sav.
// Message boxes are recorded and answered from a queue (OK when it is empty);
// each entry dialog is recorded as it opened and then answered with the next
// queued entry (left without an answer when there is none).
class CreditorLogPageTest : public ProgramFixture {
protected:
    // The queue script is installed only after the base fixture is set up, and every test begins
    // with it in place.
    void SetUp() override {
        ProgramFixture::SetUp();
        answerEntries();
    }
    // Entry dialogs are answered from the queue.
    void answerEntries() {
        // Runs once for each modal dialog the page opens. It records the dialog first, so opened
        // also counts dialogs left unanswered.
        Dialog::setModalScript([this](Dialog& dialog) {
            opened.push_back(shown(dialog));
            // With nothing queued the script returns without pressing a button.
            if (entries.empty()) {
                return;
            }
            const Entry entry = entries.front();
            entries.pop_front();
            dialog.setItemText(AddCreditorId::Name, entry.name);
            dialog.setItemText(AddCreditorId::Account, entry.account);
            dialog.setItemText(AddCreditorId::Addresses, entry.addresses);
            dialog.setItemText(AddCreditorId::Amount, entry.amount);
            // A press with IDOK takes the typed texts through the dialog's own checks. A refused
            // amount keeps the dialog open, and this script does not answer it a second time.
            dialog.sendCommand(entry.press, Notification::Clicked);
        });
    }
    // Message boxes never block. An empty queue answers OK, and each queued answer is used once,
    // in order.
    int answerMessage(const MessageRequest&) override {
        if (answers.empty()) {
            return IDOK;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Reads the four boxes in the same order as Entry's fields, so the result compares directly
    // with an Entry literal.
    static Entry shown(const Dialog& dialog) {
        return {dialog.itemText(AddCreditorId::Name), dialog.itemText(AddCreditorId::Account),
                dialog.itemText(AddCreditorId::Addresses), dialog.itemText(AddCreditorId::Amount)};
    }

    // With no bytes, start leaves the folder as it is. A file written earlier in the test is then
    // loaded again rather than removed, which is how later steps reopen the log after changes.
    void start(const std::optional<Bytes>& bytes) {
        if (bytes) {
            writeFile(*bytes);
        }
        startProgram(kPage);
    }

    // The page is looked up on every call, so it reflects the program started most recently.
    ChildPage& page() { return host().page(kPage); }
    // Gives the page's list item as a ReportList, so the model, header and selection can be
    // inspected.
    ReportList& list() { return *page().itemAs<ReportList>(CreditorLogId::List); }
    // Returns the display text of every cell, row by row and column by column, as the list's model
    // gives it.
    Rows rows() {
        Rows shown;
        const ReportListModel& model = list().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            auto& cells = shown.emplace_back();
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.push_back(model.data(model.index(row, column), Qt::DisplayRole)
                                    .toString()
                                    .toStdU16String());
            }
        }
        return shown;
    }
    // Gives the first column of rows(), the creditor names in the order shown.
    std::vector<std::u16string> names() {
        std::vector<std::u16string> column;
        for (const auto& row : rows()) {
            column.push_back(row.at(0));
        }
        return column;
    }
    // Gives the total box's text. It is empty when no file was loaded and "0" for a log with no
    // records.
    std::u16string total() { return page().itemText(CreditorLogId::Total); }

    // Events are processed after the click, so that any dialog, save and list refill it triggers
    // are done before the test reads the page.
    void click(int id) {
        page().itemAs<QPushButton>(id)->click();
        QApplication::processEvents();
    }
    // Clicks a row as the user does, with Ctrl to add it to the selection.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Clicks the centre of the row's first cell on the viewport, so selection goes through the
        // same mouse handling a user's click does.
        const QRect cell = list().visualRect(list().model().index(row, 0));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, cell.center());
        QApplication::processEvents();
    }

    // Every read and write of the log goes to creditor.sav in the fixture's folder, the file the
    // page loads at start.
    QString filePath() const { return folder.filePath(QStringLiteral("creditor.sav")); }
    void writeFile(const Bytes& bytes) {
        QFile out(filePath());
        // Truncating replaces any file left by an earlier case of the same test.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // Gives std::nullopt when the file cannot be opened. Tests compare this against a case's
    // std::nullopt file to prove no file was created.
    std::optional<Bytes> file() const {
        QFile in(filePath());
        if (!in.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray data = in.readAll();
        return Bytes(data.begin(), data.end());
    }
    // Clearing the owner's write permission makes the page's next save fail, and setting it back
    // lets saving succeed again.
    void setFileWritable(bool writable) {
        QFile::setPermissions(filePath(), writable ? QFile::ReadOwner | QFile::WriteOwner
                                                   : QFile::ReadOwner | QFile::ReadGroup);
    }
    // Gives only the texts, in the order the messages were shown; icon, caption and buttons are
    // checked against messages directly.
    std::vector<std::u16string> messageTexts() const {
        std::vector<std::u16string> texts;
        for (const MessageRequest& message : messages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    // Button codes returned, one per message box, by answerMessage.
    std::deque<int> answers;
    // Texts typed into the entry dialogs, one entry per dialog, taken from the front.
    std::deque<Entry> entries;
    // Each entry dialog as it looked on opening, before any queued text was typed over it.
    std::vector<Entry> opened;
};
} // namespace

TEST_F(CreditorLogPageTest, StartShowsTheLogSortedByNameWithItsTotal) {
    struct Case {
        const char* what;
        std::optional<Bytes> file;
        Rows rows;
        std::u16string total;
        std::vector<std::u16string> messages;
    };
    // Cutting the last two bytes leaves the second record short, so reading it runs past the end
    // of the data.
    const Bytes damaged = [] {
        // Two records announced, one complete.
        Bytes bytes = fileOf({creditor(u"Bank", 10), creditor(u"Shop", 20)});
        bytes.resize(bytes.size() - 2);
        return bytes;
    }();
    // The sort is by code unit: "" sorts before "B" (0x42), which sorts before "a" and "b".
    // Records with equal names keep file order. Amounts are read as unsigned 32-bit values, and
    // their total is not limited to 32 bits: 4294967295 plus 2147483648 is 6442450943. A damaged
    // file shows no rows and an empty total, the same as no file, plus one error message.
    const Case cases[] = {
        {"no file", std::nullopt, {}, u"", {}},
        {"an empty log", Bytes{0, 0, 0, 0}, {}, u"0", {}},
        {"capitals before small letters, the empty name first",
         fileOf({creditor(u"b", 1), creditor(u"B", 2), creditor(u"a", 3), creditor(u"", 4)}),
         {{u"", u"", u"", u"4"},
          {u"B", u"", u"", u"2"},
          {u"a", u"", u"", u"3"},
          {u"b", u"", u"", u"1"}},
         u"10",
         {}},
        {"equal names in file order",
         fileOf({creditor(u"Visa", 1, u"first"), creditor(u"Amex", 2, u"", u"PO Box 7"),
                 creditor(u"Visa", 3, u"second")}),
         {{u"Amex", u"", u"PO Box 7", u"2"},
          {u"Visa", u"first", u"", u"1"},
          {u"Visa", u"second", u"", u"3"}},
         u"6",
         {}},
        {"amounts above 2^31 and a total above 2^32",
         fileOf({creditor(u"Loan", 4294967295u), creditor(u"Card", 2147483648u)}),
         {{u"Card", u"", u"", u"2147483648"}, {u"Loan", u"", u"", u"4294967295"}},
         u"6442450943",
         {}},
        {"a damaged file",
         damaged,
         {},
         u"",
         {u"An attempt was made to access creditor.sav past its end."}},
    };
    // All cases share one fixture, so each clears the messages and removes the file before the
    // next case starts.
    for (const Case& c : cases) {
        messages.clear();
        start(c.file);
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_EQ(total(), c.total) << c.what;
        EXPECT_EQ(messageTexts(), c.messages) << c.what;
        for (const MessageRequest& message : messages) {
            EXPECT_EQ(message.icon, MessageIcon::Error) << c.what;
            EXPECT_EQ(message.caption, u"Tallivant") << c.what;
        }
        // Loading leaves the file as it found it: no file is created when none exists, and a
        // damaged file is not rewritten.
        EXPECT_EQ(file(), c.file) << c.what << ": starting writes nothing";
        QFile::remove(filePath());
    }
}

TEST_F(CreditorLogPageTest, HeadingAndTotalInTheHeadingFontAndFourColumnsAcrossTheList) {
    start(fileOf({creditor(u"Bank", 250)}));
    const QFont heading = page().item(CreditorLogId::Heading)->font();
    EXPECT_EQ(heading.pixelSize(), 16);
    EXPECT_EQ(page().item(CreditorLogId::Total)->font(), heading);
    EXPECT_EQ(page().itemText(CreditorLogId::Heading),
              u"Use this tool to record and maintain information about your creditors.");
    EXPECT_NE(page().item(CreditorLogId::List)->font(), heading);

    QHeaderView* header = list().header();
    // Each column takes a fixed share of the list's inner width, cut down to whole pixels. For
    // example, a width of 800 gives 200, 200, 224 and 176.
    const int width = list().contentsRect().width();
    const struct {
        const char* heading;
        double share;
    } columns[] = {{"Creditor Name", 0.25},
                   {"Account Number", 0.25},
                   {"Mailing Addresses", 0.28},
                   {"Amount Owed", 0.22}};
    ASSERT_EQ(header->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list().model().headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromLatin1(columns[i].heading));
        EXPECT_EQ(header->sectionSize(i), static_cast<int>(columns[i].share * width)) << i;
    }
    // The total box is shown but never reached with Tab, and it cannot be typed into.
    EXPECT_FALSE(page().itemAs<QLineEdit>(CreditorLogId::Total)->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(page().itemAs<QLineEdit>(CreditorLogId::Total)->isReadOnly());
}

// The file's own example: one record abc with amount 5 is these 26 bytes.
TEST_F(CreditorLogPageTest, TheFirstAddWritesTheFileAndDeletingTheLastRecordLeavesAnEmptyLog) {
    start(std::nullopt);
    entries = {{u"abc", u"", u"", u"5"}};
    click(CreditorLogId::Add);
    EXPECT_EQ(rows(), (Rows{{u"abc", u"", u"", u"5"}}));
    EXPECT_EQ(total(), u"5");
    // The expected bytes are written out literally rather than built with fileOf, so this check
    // does not depend on CreditorFile::Bytes.
    EXPECT_EQ(file(), (Bytes{0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x61,
                             0x00, 0x62, 0x00, 0x63, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                             0xFF, 0xFE, 0xFF, 0x00, 0x05, 0x00, 0x00, 0x00}));

    // Delete acts only on a row the user chose, so the row is clicked first.
    clickRow(0);
    click(CreditorLogId::Delete);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(total(), u"0");
    // Deleting the last record writes an empty log (a zero count) rather than removing the file.
    EXPECT_EQ(file(), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(messages.empty());
    // The only dialog opened was Add's; Delete asks nothing.
    EXPECT_EQ(opened.size(), 1u);
}

// The file holds Shop, Bank, Card, but the list shows them sorted, and later changes are written
// back in the shown order.
TEST_F(CreditorLogPageTest, AddAppendsEditChangesInPlaceAndDeleteTakesTheSelectionMarkRow) {
    start(fileOf({creditor(u"Shop", 30), creditor(u"Bank", 10), creditor(u"Card", 20)}));
    ASSERT_EQ(names(), (std::vector<std::u16string>{u"Bank", u"Card", u"Shop"}));

    // A new creditor goes last, whatever its name.
    entries = {{u"Agency", u"77-1", u"1 Main St", u"4294967295"}};
    click(CreditorLogId::Add);
    // Add opens with every box empty and the amount set to "0".
    EXPECT_EQ(opened.back(), (Entry{u"", u"", u"", u"0"}));
    EXPECT_EQ(rows().back(),
              (std::vector<std::u16string>{u"Agency", u"77-1", u"1 Main St", u"4294967295"}));
    // 10 + 20 + 30 + 4294967295 = 4294967355, a total above 32 bits.
    EXPECT_EQ(total(), u"4294967355");
    // The file is rewritten in the order shown, so the records sorted at load are saved sorted,
    // with the new one appended.
    EXPECT_EQ(file(), fileOf({creditor(u"Bank", 10), creditor(u"Card", 20), creditor(u"Shop", 30),
                              creditor(u"Agency", 4294967295u, u"77-1", u"1 Main St")}));

    // Edit opens with the row's record and writes the change back in its place.
    clickRow(1);
    entries = {{u"Zeta Card", u"0042", u"", u"2147483648"}};
    click(CreditorLogId::Edit);
    // Row 1 is Card; the dialog opens with its record, and the empty account and addresses show as
    // empty boxes.
    EXPECT_EQ(opened.back(), (Entry{u"Card", u"", u"", u"20"}));
    // The edited record stays at row 1 even though its new name would sort last.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Bank", u"Zeta Card", u"Shop", u"Agency"}));
    EXPECT_EQ(rows()[1][3], u"2147483648");
    // 4294967355 - 20 + 2147483648 = 6442450983.
    EXPECT_EQ(total(), u"6442450983");
    EXPECT_EQ(file(), fileOf({creditor(u"Bank", 10), creditor(u"Zeta Card", 2147483648u, u"0042"),
                              creditor(u"Shop", 30),
                              creditor(u"Agency", 4294967295u, u"77-1", u"1 Main St")}));

    // Three rows selected; the one clicked last is the one deleted.
    clickRow(0);
    clickRow(3, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);
    // selectedRows lists rows in ascending order whatever the order of the clicks, but Delete
    // takes row 2, the row clicked last.
    ASSERT_EQ(list().selectedRows(), (std::vector<int>{0, 2, 3}));
    click(CreditorLogId::Delete);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Bank", u"Zeta Card", u"Agency"}));
    // Deleting Shop takes 30 off the total: 6442450983 - 30 = 6442450953.
    EXPECT_EQ(total(), u"6442450953");
    EXPECT_EQ(file(), fileOf({creditor(u"Bank", 10), creditor(u"Zeta Card", 2147483648u, u"0042"),
                              creditor(u"Agency", 4294967295u, u"77-1", u"1 Main St")}));

    // A double-click edits the row.
    const QRect cell = list().visualRect(list().model().index(2, 0));
    entries = {{u"Agency", u"77-1", u"1 Main St", u"0"}};
    // A single click selects row 2 first; the double-click that follows then opens Edit on it.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(opened.back(), (Entry{u"Agency", u"77-1", u"1 Main St", u"4294967295"}));
    // Setting Agency's amount to 0 removes 4294967295 from the total: 6442450953 - 4294967295 =
    // 2147483658.
    EXPECT_EQ(total(), u"2147483658");
    EXPECT_EQ(file(), fileOf({creditor(u"Bank", 10), creditor(u"Zeta Card", 2147483648u, u"0042"),
                              creditor(u"Agency", 0, u"77-1", u"1 Main St")}));
    EXPECT_TRUE(messages.empty());

    // The next start puts the added creditor in its sorted place.
    start(std::nullopt);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Agency", u"Bank", u"Zeta Card"}));
}

// Each change of an amount owed goes into the history beside the log, at
// today's date, while the log's own file stays as it always was.
TEST_F(CreditorLogPageTest, AddEditAndDeleteAreRecordedInTheHistoryOfAmountsOwed) {
    // The history is read from the fixture folder, the same folder as creditor.sav.
    start(fileOf({creditor(u"Bank", 10), creditor(u"Card", 20, u"12")}));
    // Entries are dated with the current date, so the expected value is built from the same clock.
    const QDate date = QDate::currentDate();
    const CalendarDate today = {date.year(), date.month(), date.day()};
    // Loads the history file afresh on each call and expects no load error, so each check sees
    // what was saved to disk.
    const auto history = [this] {
        BalanceHistoryFile file(folder.path().toStdString());
        EXPECT_EQ(file.Load().error, u"");
        return file.history().entries;
    };
    using Entries = std::vector<BalanceEntry>;

    // History amounts are kept in cents: the log's 10, 20 and 30 dollars appear as 1000, 2000 and
    // 3000.
    entries = {{u"Shop", u"", u"", u"30"}};
    click(CreditorLogId::Add);
    // The first change takes the whole log, so the total starts right.
    EXPECT_EQ(history(), (Entries{{today, u"Bank", u"", 1000, false, {}},
                                  {today, u"Card", u"12", 2000, false, {}},
                                  {today, u"Shop", u"", 3000, false, {}}}));
    // An edit that keeps the amount adds nothing; one of the same day
    // replaces that day's amount.
    clickRow(0);
    entries = {{u"Bank", u"", u"Head office", u"10"}};
    click(CreditorLogId::Edit);
    clickRow(1);
    entries = {{u"Card", u"12", u"", u"15"}};
    click(CreditorLogId::Edit);
    clickRow(0);
    click(CreditorLogId::Delete);
    // Bank's edit changed only its addresses, so it added no entry. Card's edit to 15 replaced
    // that day's 2000 with 1500. Deleting Bank recorded 0 with gone set to true.
    EXPECT_EQ(history(), (Entries{{today, u"Bank", u"", 0, true, {}},
                                  {today, u"Card", u"12", 1500, false, {}},
                                  {today, u"Shop", u"", 3000, false, {}}}));
    // creditor.sav still holds whole dollars and Card keeps its account 12. The address typed for
    // Bank is gone with Bank.
    EXPECT_EQ(file(), fileOf({creditor(u"Card", 15, u"12"), creditor(u"Shop", 30)}));
    EXPECT_TRUE(messages.empty());
}

// Each change is undone whole, the file back to the byte, and redone; an
// undo is recorded in the history of amounts owed and saved as any change.
TEST_F(CreditorLogPageTest, UndoAndRedoTakeEachChangeBackToTheByteAndMakeItAgain) {
    // Two Card records share the name and the account 12, so a record is not told apart by those
    // two fields alone.
    start(
        fileOf({creditor(u"Bank", 10), creditor(u"Card", 20, u"12"), creditor(u"Card", 5, u"12")}));
    // Writes the CSV beside the log, points the file chooser at it, and accepts the import preview
    // with its OK button.
    const auto importRows = [this](const std::string& csv) {
        const std::string in = folder.filePath(QStringLiteral("in.csv")).toStdString();
        std::ofstream(in, std::ios::binary) << csv;
        FileChooser::setScript([in](const FileChooser::Request&) {
            return std::optional(std::u16string(in.begin(), in.end()));
        });
        // The preview dialog replaces the entry-dialog script, so answerEntries must run
        // afterwards for the later Add and Edit steps to be answered from the queue.
        Dialog::setModalScript([](Dialog& preview) {
            preview.sendCommand(ImportPreviewId::Ok, Notification::Clicked);
        });
        click(CreditorLogId::Import);
        // The chooser script is cleared so that later clicks do not pick in.csv again.
        FileChooser::clearScript();
        answerEntries();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Add",
         [&] {
             entries = {{u"Shop", u"", u"", u"30"}};
             click(CreditorLogId::Add);
         }},
        // The second of two creditors alike in name and account.
        {"Edit",
         [&] {
             clickRow(2);
             entries = {{u"Card", u"12", u"", u"7"}};
             click(CreditorLogId::Edit);
         }},
        {"Delete",
         [&] {
             clickRow(1);
             click(CreditorLogId::Delete);
         }},
        {"Import", [&] { importRows("Creditor Name,Amount Owed\nAuto Loan,900\nBank,10\n"); }},
    };
    // Each case ends with an undo, which brings the file back to before. Every case therefore
    // starts from the same three records.
    for (const Case& c : cases) {
        const std::optional<Bytes> before = file();
        const Rows shownBefore = rows();
        c.change();
        const std::optional<Bytes> changed = file();
        // A change must actually rewrite the file, or the undo and redo checks below would pass
        // without doing anything.
        ASSERT_NE(changed, before) << c.what;
        click(CreditorLogId::Undo);
        // The undo restores the exact bytes and the rows shown, including the original order of
        // the two Card records.
        EXPECT_EQ(file(), before) << c.what;
        EXPECT_EQ(rows(), shownBefore) << c.what;
        // The redo writes the same bytes the change wrote.
        click(CreditorLogId::Redo);
        EXPECT_EQ(file(), changed) << c.what;
        // A second undo after the redo returns to the start, so an undone change can be redone and
        // undone again.
        click(CreditorLogId::Undo);
        EXPECT_EQ(file(), before) << c.what;
    }
    // The amount an undo brought back is the day's amount in the history.
    BalanceHistoryFile history(folder.path().toStdString());
    EXPECT_EQ(history.Load().error, u"");
    const std::vector<BalanceEntry>& recorded = history.history().entries;
    // Searches from the end for the latest entry for Card with account 12.
    const auto card = std::find_if(recorded.rbegin(), recorded.rend(), [](const BalanceEntry& e) {
        return e.name == u"Card" && e.accountNumber == u"12";
    });
    ASSERT_NE(card, recorded.rend());
    // 2500 cents is 20 plus 5 dollars, the two Card records with account 12 counted together.
    EXPECT_EQ(card->owedCents, 2500);
    EXPECT_FALSE(card->gone);
    EXPECT_TRUE(messages.empty());

    // A failed save during an undo is told, and asked about before closing, as any.
    entries = {{u"Shop", u"", u"", u"30"}};
    click(CreditorLogId::Add);
    // The Add before this saved normally; only the undo's save meets the read-only file.
    setFileWritable(false);
    click(CreditorLogId::Undo);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);
    // The failed undo leaves creditor.sav reported as unsaved, the same state a failed Add leaves.
    EXPECT_EQ(page().unsavedFile(), u"creditor.sav");
    setFileWritable(true);
    // A new change after an undo leaves nothing to redo.
    entries = {{u"Store", u"", u"", u"1"}};
    // The undone Shop stays undone: this Add saves Store onto the undone log, and Redo is
    // disabled.
    click(CreditorLogId::Add);
    EXPECT_FALSE(page().item(CreditorLogId::Redo)->isEnabled());
    // Store is appended after the rows shown, so it comes after the two Card records.
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Bank", u"Card", u"Card", u"Store"}));
    EXPECT_EQ(file(), fileOf({creditor(u"Bank", 10), creditor(u"Card", 20, u"12"),
                              creditor(u"Card", 5, u"12"), creditor(u"Store", 1)}));
}

TEST_F(CreditorLogPageTest, TheDeleteKeyOnTheListDoesWhatTheDeleteButtonDoes) {
    const Bytes three = fileOf({creditor(u"a", 1), creditor(u"b", 2), creditor(u"c", 3)});
    start(three);
    // With no row marked the key deletes nothing, as the button does.
    list().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    // Nothing was deleted, so the file was not rewritten either.
    EXPECT_EQ(file(), three);

    clickRow(1);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"a", u"c"}));
    EXPECT_EQ(total(), u"4");
    EXPECT_EQ(file(), fileOf({creditor(u"a", 1), creditor(u"c", 3)}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditorLogPageTest, EditAndDeleteActOnlyOnARowTheUserChose) {
    const Bytes start3 = fileOf({creditor(u"a", 1), creditor(u"b", 2), creditor(u"c", 3)});
    start(start3);
    // Presses Edit and Delete with no row chosen and expects no dialog to open, no rows to change
    // and the file to stay as it is.
    const auto nothingHappens = [&](const char* when) {
        const Rows before = rows();
        const std::optional<Bytes> saved = file();
        const std::size_t dialogs = opened.size();
        click(CreditorLogId::Edit);
        click(CreditorLogId::Delete);
        EXPECT_EQ(opened.size(), dialogs) << when;
        EXPECT_EQ(rows(), before) << when;
        EXPECT_EQ(file(), saved) << when;
    };
    nothingHappens("at start");

    // The list taking the focus from the keyboard marks no row.
    list().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    nothingHappens("after the list took the focus");

    // Clicking a heading neither sorts nor selects.
    QTest::mouseClick(list().header()->viewport(), Qt::LeftButton, {},
                      QPoint(list().header()->sectionViewportPosition(2) + 5, 5));
    QApplication::processEvents();
    nothingHappens("after a heading was clicked");

    // Every refill clears the mark: after Add, and after Edit.
    clickRow(1);
    entries = {{u"d", u"", u"", u"4"}};
    click(CreditorLogId::Add);
    nothingHappens("after Add");
    clickRow(0);
    entries = {{u"a2", u"", u"", u"1"}};
    click(CreditorLogId::Edit);
    nothingHappens("after Edit");

    // Cancel changes nothing, for Add and for Edit.
    const std::optional<Bytes> saved = file();
    // Both cancelled dialogs have texts typed in, so a Cancel that still applied them would change
    // the rows or the file.
    entries = {{u"x", u"y", u"z", u"9", IDCANCEL}};
    click(CreditorLogId::Add);
    clickRow(3);
    entries = {{u"x", u"y", u"z", u"9", IDCANCEL}};
    click(CreditorLogId::Edit);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"a2", u"b", u"c", u"d"}));
    EXPECT_EQ(file(), saved);
    // Four dialogs opened: Add d, Edit a2, and the two that were cancelled. None opened for the
    // presses made with no row chosen.
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditorLogPageTest, TheEntryDialogRefusesAnAmountItCannotReadAsAWholeNumber) {
    start(fileOf({creditor(u"Bank", 1234, u"0042", u"PO Box 1")}));
    const struct {
        const char16_t* amount;
        bool refused;
    } cases[] = {
        {u"", true},           {u"-5", true},          {u"+5", true},
        {u"4294967296", true}, {u"12abc", true},       {u" 7", true},
        {u"0", false},         {u"4294967295", false}, {u"0042", false},
    };
    // Each case edits row 0, the Bank record, and every case is put back to Bank and 1234 at its
    // end, so every dialog opens on the same record.
    for (const auto& c : cases) {
        // Narrows the UTF-16 amount to a char string for gtest labels. The amounts in the cases
        // are plain ASCII.
        const std::string label(c.amount, c.amount + std::char_traits<char16_t>::length(c.amount));
        messages.clear();
        bool stayedOpen = false;
        bool focusedAndSelected = false;
        // Replaces the queue script for the rest of this test. The dialog keeps the title "Add
        // item" even when it is opened by Edit.
        Dialog::setModalScript([&](Dialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add item"));
            EXPECT_EQ(shown(dialog), (Entry{u"Bank", u"0042", u"PO Box 1", u"1234"})) << label;
            dialog.setItemText(AddCreditorId::Name, u"  New name, as typed ");
            dialog.setItemText(AddCreditorId::Amount, c.amount);
            dialog.sendCommand(IDOK, Notification::Clicked);
            if (!messages.empty()) {
                auto* amount = dialog.itemAs<QLineEdit>(AddCreditorId::Amount);
                // After a refusal the amount box has the focus and all of its text is selected, so
                // typing replaces the bad amount.
                focusedAndSelected =
                    dialog.focusWidget() == amount && amount->selectedText() == amount->text();
                // Still open: a second OK with a good amount ends it.
                dialog.setItemText(AddCreditorId::Amount, u"99");
                dialog.sendCommand(IDOK, Notification::Clicked);
                stayedOpen = true;
            }
        });
        clickRow(0);
        click(CreditorLogId::Edit);
        // The dialog stays open exactly when the amount is refused. Refused amounts here include
        // empty text, a sign, 4294967296 (one past the largest unsigned 32-bit value), trailing
        // letters and a leading space.
        EXPECT_EQ(stayedOpen, c.refused) << label;
        if (c.refused) {
            ASSERT_EQ(messages.size(), 1u) << label;
            EXPECT_EQ(messages[0].text, u"Please enter a positive integer.");
            EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
            EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
            EXPECT_TRUE(focusedAndSelected) << label;
        } else {
            EXPECT_TRUE(messages.empty()) << label;
        }
        // A refused case ends with the 99 typed on the second OK. An accepted amount is shown as
        // the number it was read as, so "0042" shows as "42".
        std::u16string expected = c.refused ? u"99" : c.amount;
        // The name is stored exactly as typed, with its leading and trailing spaces.
        if (expected == u"0042") {
            expected = u"42";
        }
        EXPECT_EQ(rows().at(0), (std::vector<std::u16string>{u"  New name, as typed ", u"0042",
                                                             u"PO Box 1", expected}))
            << label;
        // Put the amount back for the next case.
        Dialog::setModalScript([](Dialog& dialog) {
            dialog.setItemText(AddCreditorId::Name, u"Bank");
            dialog.setItemText(AddCreditorId::Amount, u"1234");
            dialog.sendCommand(IDOK, Notification::Clicked);
        });
        clickRow(0);
        click(CreditorLogId::Edit);
    }
}

TEST_F(CreditorLogPageTest, TheAmountBoxTakesOnlyDigitsAndOKIsTheFirstStop) {
    start(std::nullopt);
    Dialog::setModalScript([&](Dialog& dialog) {
        auto* amount = dialog.itemAs<QLineEdit>(AddCreditorId::Amount);
        amount->clear();
        // Letters, the minus sign, the plus sign and the space are refused as they are typed, and
        // only the digits reach the box.
        QTest::keyClicks(amount, QStringLiteral("1a2-3 +45"));
        EXPECT_EQ(amount->text(), QStringLiteral("12345"));
        // A long name is kept whole; it scrolls in its box.
        auto* name = dialog.itemAs<QLineEdit>(AddCreditorId::Name);
        const QString longName =
            QStringLiteral("First National Bank of the Greater Metropolitan Area");
        QTest::keyClicks(name, longName);
        EXPECT_EQ(name->text(), longName);
        // In the focus chain, Tab moves from OK to Cancel.
        EXPECT_EQ(dialog.item(AddCreditorId::Ok)->nextInFocusChain(),
                  dialog.item(AddCreditorId::Cancel));
        for (int id : {AddCreditorId::Name, AddCreditorId::Account, AddCreditorId::Addresses,
                       AddCreditorId::Amount}) {
            EXPECT_TRUE(dialog.item(id)->focusPolicy() & Qt::TabFocus) << id;
        }
        dialog.sendCommand(IDOK, Notification::Clicked);
    });
    click(CreditorLogId::Add);
    EXPECT_EQ(rows(), (Rows{{u"First National Bank of the Greater Metropolitan Area", u"", u"",
                             u"12345"}}));
}

TEST_F(CreditorLogPageTest, TheAmountBoxRefusesWhatIsNotWholeDollarsVisiblyAndNeverInPart) {
    start(std::nullopt);
    const QString notice = QStringLiteral("Amounts are whole dollars: type digits only");
    Dialog::setModalScript([&](Dialog& dialog) {
        // The dialog is shown and made active so that focus, visibility and the notice's position
        // are real during the test.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* amount = dialog.itemAs<QLineEdit>(AddCreditorId::Amount);
        amount->setFocus();
        amount->clear();
        // The notice as a user and a screen reader find it: text shown at the box.
        const auto shownNotice = [&]() -> QLabel* {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == notice) {
                    return label;
                }
            }
            return nullptr;
        };
        QTest::keyClicks(amount, QStringLiteral("4850"));
        EXPECT_EQ(shownNotice(), nullptr);
        // Four digits bring no notice; the period is the first character that brings one.
        QTest::keyClick(amount, Qt::Key_Period);
        QLabel* shown = shownNotice();
        ASSERT_NE(shown, nullptr);
        const QRect box(amount->mapTo(&dialog, QPoint(0, 0)), amount->size());
        const QRect at(shown->mapTo(&dialog, QPoint(0, 0)), shown->size());
        // The notice sits within 4 pixels below the amount box and wholly inside the dialog. Its
        // text is also the label's accessible name and the box's accessible description.
        EXPECT_LE(std::abs(at.top() - box.bottom()), 4);
        EXPECT_TRUE(dialog.rect().contains(at));
        EXPECT_EQ(shown->accessibleName(), notice);
        EXPECT_EQ(amount->accessibleDescription(), notice);
        // A fast typist's cents stay where they were typed, never run into
        // the dollars; the letter is refused as it is typed.
        QTest::keyClicks(amount, QStringLiteral("2x5"));
        EXPECT_EQ(amount->text(), QStringLiteral("4850.25"));
        dialog.sendCommand(IDOK, Notification::Clicked);
        // OK refuses 4850.25 with a message, puts the focus back in the box, and selects all of
        // its text.
        EXPECT_EQ(QApplication::focusWidget(), amount);
        EXPECT_EQ(amount->selectedText(), QStringLiteral("4850.25"));
        // Leaving the box takes the notice away.
        dialog.item(AddCreditorId::Name)->setFocus();
        EXPECT_EQ(shownNotice(), nullptr);

        const struct {
            const char* pasted;
            const char* kept;
            bool noticed;
        } pastes[] = {
            {"$4,850", "", true}, {"4850.25", "4850.25", true},
            {"4 850", "", true},  {"-5", "", true},
            {"٤٨", "", true},     {"76", "76", false},
        };
        // A paste is either kept whole or not kept at all: "$4,850", "4 850", "-5" and the two
        // non-ASCII digits leave the box empty, and each brings the notice. "4850.25" is kept
        // whole, but still brings the notice. "76" is kept with no notice.
        for (const auto& paste : pastes) {
            SCOPED_TRACE(paste.pasted);
            amount->setFocus();
            amount->clear();
            // Each paste goes through the clipboard and Ctrl+V on an empty, focused box. Focus is
            // moved away afterwards so the notice is cleared before the next paste.
            QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.pasted));
            QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(amount->text(), QString::fromUtf8(paste.kept));
            EXPECT_EQ(shownNotice() != nullptr, paste.noticed);
            dialog.item(AddCreditorId::Name)->setFocus();
        }
        // A digit past what the box can show is refused where it is typed,
        // and said to be; the digits before it stay.
        const QString full = QStringLiteral("Amount Owed is full: no more digits fit in the box");
        amount->setFocus();
        amount->clear();
        // Types the largest unsigned 32-bit value. The box stops somewhere between six and nine
        // digits, and the digits it kept are the start of what was typed.
        QTest::keyClicks(amount, QStringLiteral("4294967295"));
        EXPECT_GE(amount->text().size(), 6);
        EXPECT_LT(amount->text().size(), 10);
        EXPECT_TRUE(QStringLiteral("4294967295").startsWith(amount->text()));
        ASSERT_NE(InputNotice::shownAt(amount), nullptr);
        EXPECT_TRUE(InputNotice::shownAt(amount)->isVisible());
        EXPECT_EQ(InputNotice::shownAt(amount)->text(), full);
        EXPECT_EQ(amount->accessibleDescription(), full);
        // The box takes a comma from the keyboard without refusing it. OK then refuses "76,000"
        // with the second "Please enter a positive integer." message.
        amount->setText(QStringLiteral("76"));
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral(",000"));
        EXPECT_EQ(amount->text(), QStringLiteral("76,000"));
        dialog.sendCommand(IDOK, Notification::Clicked);
        // Because the refusal left all of the text selected, these keys replace it, and the box
        // holds exactly "76000".
        QTest::keyClicks(amount, QStringLiteral("76000"));
        dialog.sendCommand(IDOK, Notification::Clicked);
        dialog.hide();
    });
    click(CreditorLogId::Add);
    // Only the final OK added a row. The name box was never typed into, so the name is empty.
    EXPECT_EQ(rows(), (Rows{{u"", u"", u"", u"76000"}}));
    EXPECT_EQ(messageTexts(),
              (std::vector<std::u16string>(2, u"Please enter a positive integer.")));
}

TEST_F(CreditorLogPageTest, ANameTypedAsTheDialogOpensGoesIntoTheNameBoxAndItsSpaceDoesNotPressOk) {
    start(std::nullopt);
    Dialog::setModalScript([&](Dialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // When the dialog opens, the focus is on its OK button.
        ASSERT_EQ(QApplication::focusWidget(), dialog.item(IDOK));
        // Each key goes where the focus is when it arrives, as typed keys do.
        for (QChar c : QStringLiteral("Visa Platinum")) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        EXPECT_EQ(dialog.itemText(AddCreditorId::Name), u"Visa Platinum");
        EXPECT_EQ(QApplication::focusWidget(), dialog.item(AddCreditorId::Name));
        EXPECT_TRUE(rows().empty());
        // No row exists until Return presses OK. The amount then is the "0" the Add dialog opens
        // with.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    click(CreditorLogId::Add);
    EXPECT_EQ(rows(), (Rows{{u"Visa Platinum", u"", u"", u"0"}}));
}

TEST_F(CreditorLogPageTest, AFailedSaveKeepsTheChangeOnScreenAndBackStaysUntilItIsSaved) {
    start(fileOf({creditor(u"Bank", 10)}));
    const std::optional<Bytes> before = file();
    // With the file read-only, the Add below fails to save but is still shown.
    setFileWritable(false);

    entries = {{u"Card", u"", u"", u"20"}};
    click(CreditorLogId::Add);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Bank", u"Card"}));
    EXPECT_EQ(total(), u"30");
    // The rows and the total change, but the file keeps the single Bank record.
    EXPECT_EQ(file(), before);
    ASSERT_EQ(messageTexts(), (std::vector<std::u16string>{u"Access to creditor.sav was denied."}));
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(page().unsavedFile(), u"creditor.sav");

    // Back does not leave while the file is unsaved: the page stays visible and one more message
    // is shown.
    click(CreditorLogId::Back);
    EXPECT_EQ(host().visiblePage(), kPage);
    EXPECT_EQ(messages.size(), 2u);

    // Closing asks; Cancel stays, a retry that fails asks again, No closes.
    messages.clear();
    // Closing asks one Yes/No/Cancel question; Cancel keeps the window open.
    answers = {IDCANCEL};
    host().close();
    EXPECT_TRUE(host().isVisible());
    // Yes, OK to the error box, then No.
    answers = {MessageBoxes::IDYES, IDOK, MessageBoxes::IDNO};
    host().close();
    EXPECT_FALSE(host().isVisible());
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_NE(messages[0].text.find(u"creditor.sav"), std::u16string::npos);
    EXPECT_EQ(messages[2].text, u"Access to creditor.sav was denied.");
    EXPECT_EQ(file(), before);

    // Once the file can be written, Back saves and returns, and nothing is left to ask.
    setFileWritable(true);
    QFile::remove(filePath());
    start(std::nullopt);
    setFileWritable(true);
    entries = {{u"Card", u"", u"", u"20"}};
    click(CreditorLogId::Add);
    // The Add was saved; the Delete after it fails to save and leaves creditor.sav reported as
    // unsaved.
    setFileWritable(false);
    clickRow(0);
    click(CreditorLogId::Delete);
    EXPECT_EQ(page().unsavedFile(), u"creditor.sav");
    setFileWritable(true);
    messages.clear();
    click(CreditorLogId::Back);
    EXPECT_EQ(host().visiblePage(), Page::Menu);
    EXPECT_EQ(page().unsavedFile(), u"");
    // Back saved the deletion, which leaves an empty log rather than no file, so closing shows no
    // question.
    EXPECT_EQ(file(), (Bytes{0, 0, 0, 0}));
    host().close();
    EXPECT_FALSE(host().isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditorLogPageTest, ScreenReadersFindTheCellsHeadingsTotalAndTheDialogsLabels) {
    start(fileOf({creditor(u"Bank", 250, u"0042", u"PO Box 1")}));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(table, nullptr);
    // The list is exposed as a table named "Creditors", with one accessible cell for each shown
    // cell and its heading as the column description.
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Creditors"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 1);
    ASSERT_EQ(cells->columnCount(), 4);
    const char* expected[] = {"Bank", "0042", "PO Box 1", "250"};
    const char* headings[] = {"Creditor Name", "Account Number", "Mailing Addresses",
                              "Amount Owed"};
    for (int column = 0; column < 4; ++column) {
        QAccessibleInterface* cell = cells->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(expected[column]));
        EXPECT_EQ(cells->columnDescription(column), QString::fromLatin1(headings[column]));
    }
    QAccessibleInterface* totalBox =
        QAccessible::queryAccessibleInterface(page().item(CreditorLogId::Total));
    EXPECT_EQ(totalBox->text(QAccessible::Name), QStringLiteral("Total"));
    EXPECT_EQ(totalBox->text(QAccessible::Value), QStringLiteral("250"));

    std::vector<QString> labels;
    // Reads the accessible name of each box while the dialog is open. The script presses no
    // button, and the names must match the list's headings.
    Dialog::setModalScript([&](Dialog& dialog) {
        for (int id : {AddCreditorId::Name, AddCreditorId::Account, AddCreditorId::Addresses,
                       AddCreditorId::Amount}) {
            labels.push_back(
                QAccessible::queryAccessibleInterface(dialog.item(id))->text(QAccessible::Name));
        }
    });
    click(CreditorLogId::Add);
    EXPECT_EQ(labels, (std::vector<QString>{
                          QStringLiteral("Creditor Name"), QStringLiteral("Account Number"),
                          QStringLiteral("Mailing Addresses"), QStringLiteral("Amount Owed")}));
}

namespace {
// A log of n creditors that sorts in file order; the first name is too wide
// for its column.
Bytes numberedLog(int n) {
    CreditorCollection records;
    for (int i = 0; i < n; ++i) {
        // Numbers below 10 get a leading zero, so "Creditor 01" through "Creditor 99" sort in file
        // order. The first name starts with "A", which sorts before "Creditor".
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        records.push_back(
            i == 0 ? creditor(u"A creditor whose name is far too long for its column", 4294967295u)
                   : creditor(u"Creditor " + std::u16string(number.begin(), number.end()),
                              static_cast<std::uint32_t>(i)));
    }
    return CreditorFile::Bytes(records);
}
} // namespace

TEST_F(CreditorLogPageTest, PrintsTheRowsAsShownTwentySixAPageWithTheTotalUnderTheLastRow) {
    const struct {
        int rows;
        int pages;
        int lastRowY;
        int totalY;
    } cases[] = {{1, 1, -230, -325}, {26, 1, -2605, -2700}, {27, 2, -230, -325}};
    for (const auto& c : cases) {
        start(numberedLog(c.rows));
        auto printer = std::make_shared<PrintRecorder>();
        PrintDialog::setScript([&] { return PrintDialogChoice::device(printer); });
        click(CreditorLogId::Print);

        const std::string label = std::to_string(c.rows) + " rows";
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartDoc).at(0).text, u"Creditor") << label;
        EXPECT_EQ(printer->callsOf(PrintCallKind::StartPage).size(),
                  static_cast<std::size_t>(c.pages))
            << label;
        const std::vector<PrintCall> texts = printer->callsOf(PrintCallKind::TextOut);
        // Each page prints four headings, each row four cells, and the last page adds "Total:" and
        // the amount. For 27 rows on 2 pages that is 8 + 108 + 2 = 118 texts.
        const std::size_t expectedTexts = 4 * c.pages + 4 * c.rows + 2;
        ASSERT_EQ(texts.size(), expectedTexts) << label;
        EXPECT_EQ(texts[0].text, u"Creditor Name");
        EXPECT_EQ(texts[0].font, TitlePrintFont());
        // The first name cut to 48 mm in the body font (17 units a letter here).
        EXPECT_EQ(texts[4].text, u"A creditor whose name is far") << label;
        EXPECT_EQ(texts[4].font, BodyPrintFont());
        EXPECT_EQ(texts[7].text, u"4294967295") << label;

        // The last six texts are the last row's four cells, then the label and the total, so size
        // - 6 is the last row's name.
        const PrintCall& lastName = texts[texts.size() - 6];
        EXPECT_EQ(lastName.y, c.lastRowY) << label;
        EXPECT_EQ(lastName.page, c.pages) << label;
        // Only the first 9 characters are compared, because a printed name can be cut to fit its
        // column.
        EXPECT_EQ(lastName.text.substr(0, 9), rows().back()[0].substr(0, 9)) << label;
        const PrintCall& totalLabel = texts[texts.size() - 2];
        const PrintCall& totalText = texts.back();
        EXPECT_EQ(totalLabel.text, u"Total:");
        // The label and the amount sit at fixed x positions, 120 units apart, on the total's line.
        EXPECT_EQ(std::make_pair(totalLabel.x, totalLabel.y), std::make_pair(1390, c.totalY));
        EXPECT_EQ(totalText.text, total()) << label;
        EXPECT_EQ(std::make_pair(totalText.x, totalText.y), std::make_pair(1510, c.totalY));
        EXPECT_EQ(totalText.font, TitlePrintFont());
        EXPECT_EQ(totalText.page, c.pages);

        // The vertical rules of the last page reach the rule under its last row.
        const int bottom = c.lastRowY - 60;
        std::vector<int> verticalsToBottom;
        const std::vector<PrintCall>& calls = printer->calls();
        for (std::size_t i = 1; i < calls.size(); ++i) {
            const PrintCall& from = calls[i - 1];
            const PrintCall& to = calls[i];
            if (from.kind == PrintCallKind::MoveTo && to.kind == PrintCallKind::LineTo &&
                to.page == c.pages && from.x == to.x && from.y == -100 && to.y == bottom) {
                verticalsToBottom.push_back(to.x);
            }
        }
        EXPECT_EQ(verticalsToBottom, (std::vector<int>{100, 600, 1000, 1500, 1800})) << label;
        // After printing, the device's font is back to the one it started with.
        EXPECT_EQ(printer->currentFont(), PrintRecorder::initialFont());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditorLogPageTest, AnEmptyListIsNotPrinted) {
    for (const std::optional<Bytes>& log :
         {std::optional<Bytes>(), std::optional(Bytes{0, 0, 0, 0})}) {
        start(log);
        messages.clear();
        int dialogs = 0;
        // Counts how often the print dialog is opened; the count must stay at zero.
        PrintDialog::setScript([&] {
            ++dialogs;
            return PrintDialogChoice::cancel();
        });
        click(CreditorLogId::Print);
        // With no rows, the page shows a warning and never reaches the print dialog, both with no
        // file and with an empty log.
        EXPECT_EQ(dialogs, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, u"No items to print");
        EXPECT_EQ(messages[0].caption, u"Tallivant");
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    }
}

namespace {} // namespace

// A full page printed through the toolkit's PDF printer and read back: on A4
// the total fits under the 26th row; Letter is too short for it there, so it
// goes on a second page under the headings.
TEST_F(CreditorLogPageTest, TheTotalStaysOnThePaperOnA4AndLetter) {
    start(numberedLog(26));
    const struct {
        const char* paper;
        QPageSize::PageSizeId size;
        int pages;
        double totalTop;
    } cases[] = {{"A4", QPageSize::A4, 1, 270.0}, {"Letter", QPageSize::Letter, 2, 23.0}};
    for (const auto& c : cases) {
        // The PDF is written to the current directory, one file for each paper size.
        const QString pdf = QDir::current().filePath(QString::fromLatin1(c.paper) + ".pdf");
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(c.size));
        const QRectF printable = printer->pageLayout().paintRectPoints().toRectF();
        // The printable area's height is converted from points to millimetres. Every word's bottom
        // must be above that depth.
        const double depth = printable.height() * kMillimetresPerPoint;
        auto device = std::make_shared<QtPrintDevice>(std::move(printer));
        PrintDialog::setScript([&] { return PrintDialogChoice::device(device); });
        click(CreditorLogId::Print);
        device.reset();

        // Word positions are in millimetres from the printable area's origin, so 139 and 151 match
        // the recorder's x positions of 1390 and 1510.
        const std::vector<PdfWord> words = PdfWords(pdf).inMillimetresFrom(printable);
        ASSERT_FALSE(words.empty()) << c.paper;
        // The last two words are the total's label and its amount, the same order the recorder
        // test checks.
        const PdfWord& totalLabel = words[words.size() - 2];
        const PdfWord& totalText = words.back();
        EXPECT_EQ(totalLabel.text, QStringLiteral("Total:")) << c.paper;
        EXPECT_EQ(totalText.text.toStdU16String(), total()) << c.paper;
        EXPECT_EQ(totalText.page, c.pages) << c.paper;
        EXPECT_NEAR(totalLabel.left, 139.0, 0.3) << c.paper;
        EXPECT_NEAR(totalText.left, 151.0, 0.3) << c.paper;
        EXPECT_NEAR(totalText.top, c.totalTop, 0.3) << c.paper;
        EXPECT_LT(totalText.bottom, depth) << c.paper;
        for (const PdfWord& word : words) {
            EXPECT_LT(word.bottom, depth) << c.paper << " " << word.text.toStdString();
        }
        // The 26th row closes the first page at 26.05 cm, and a page that carries
        // only the total repeats the headings above it.
        const auto lastRow = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
            // 26 rows are numbered 0 to 25, so "25" belongs to the last row. It is found on page
            // 1, 260.5 mm down.
            return word.text == QStringLiteral("25");
        });
        ASSERT_NE(lastRow, words.end()) << c.paper;
        EXPECT_EQ(lastRow->page, 1) << c.paper;
        EXPECT_NEAR(lastRow->top, 260.5, 0.3) << c.paper;
        // "Owed" comes from the heading "Amount Owed", so counting it counts the pages that carry
        // headings: one on A4, two on Letter.
        const auto headings = std::count_if(words.begin(), words.end(), [](const PdfWord& word) {
            return word.text == QStringLiteral("Owed");
        });
        EXPECT_EQ(headings, c.pages) << c.paper;
    }
    EXPECT_TRUE(messages.empty());
}

// Add, Edit and Delete tell the list only the row they touched; a list that
// keeps what it was told ends with the rows a refill would show.
TEST_F(CreditorLogPageTest, RowsToldOfAChangeEqualTheRowsOfARefill) {
    enum class Action { Add, Edit, Delete };
    const struct {
        const char* what;
        std::initializer_list<CreditorRecord> log;
        Action action;
        int row;
    } cases[] = {
        {"added to an empty log", {}, Action::Add, 0},
        {"added after the rows shown",
         {creditor(u"Shop", 30), creditor(u"Bank", 10)},
         Action::Add,
         0},
        {"the first row edited", {creditor(u"Bank", 10), creditor(u"Card", 20)}, Action::Edit, 0},
        {"the last row edited", {creditor(u"Bank", 10), creditor(u"Card", 20)}, Action::Edit, 1},
        {"the first row deleted",
         {creditor(u"Bank", 10), creditor(u"Card", 20)},
         Action::Delete,
         0},
        {"the last row deleted",
         {creditor(u"Bank", 10), creditor(u"Card", 20), creditor(u"Shop", 30)},
         Action::Delete,
         2},
        {"the only row deleted", {creditor(u"Bank", 10)}, Action::Delete, 0},
    };
    for (const auto& c : cases) {
        // Each case writes its log in the given order, then builds the expected records the way
        // the page shows them, sorted.
        start(CreditorFile::Bytes(CreditorCollection(c.log)));
        CreditorCollection expected(c.log);
        SortCreditors(expected);
        // The mirror is created after the start, so it sees only the change the action reports.
        const ModelMirror mirror(list().model());
        const CreditorRecord typed = creditor(u"Agency", 5, u"77-1", u"1 Main St");
        // The typed amount is "5", the same as the record's amount, so expected can hold the
        // record unchanged.
        entries = {{typed.creditorName, typed.accountNumber, typed.mailingAddresses, u"5"}};
        if (c.action == Action::Add) {
            click(CreditorLogId::Add);
            expected.push_back(typed);
        } else {
            clickRow(c.row);
            click(c.action == Action::Edit ? CreditorLogId::Edit : CreditorLogId::Delete);
            const auto at = expected.begin() + c.row;
            if (c.action == Action::Edit) {
                *at = typed;
            } else {
                expected.erase(at);
            }
        }
        // Add appends after the sorted rows, Edit replaces the row in place, and Delete removes
        // it. FillCreditorList then gives the rows a full refill of expected would show.
        EXPECT_EQ(rows(), FillCreditorList(expected)) << c.what;
        EXPECT_EQ(mirror.rows(), rows()) << c.what;
        // A rebuild count of zero means the mirror reached the same rows without the list being
        // refilled.
        EXPECT_EQ(mirror.rebuilds(), 0) << c.what;
        EXPECT_EQ(total(), UpdateTotal(expected)) << c.what;
        EXPECT_EQ(file(), CreditorFile::Bytes(expected)) << c.what;
        // Every change clears the selection mark, so Edit and Delete then have no row to act on.
        EXPECT_EQ(list().selectionMark(), -1) << c.what;
    }
}

} // namespace tallivant::ui
