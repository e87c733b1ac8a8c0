/*
 * Drives the dispute tracker end to end through a host fixture. Each test saves a dispute log with
 * DisputeFile, starts the program on the Credit Disputes page and opens the tracker from that
 * page's button. It then works the tracker's table, filter, buttons and keys, and checks both the
 * widgets and what lands on disk. The entry, letter and Your details windows run modally, so the
 * helpers queue a zero-delay timer before the click that opens one and act on
 * QApplication::activeModalWidget() inside its event loop. Template dialogs, file choosers and
 * print dialogs are answered by static scripts, and message boxes by the answers queue.
 */
#include "HostFixture.h"

#include "common/ImportPreviewTemplate.h"
#include "common/logic/SettingsFile.h"
#include "core/TextConversion.h"
#include "creditors/AddCreditorTemplate.h"
#include "creditors/CreditorLogTemplate.h"
#include "disputes/CDisputeEntryDialog.h"
#include "disputes/CDisputeLetterDialog.h"
#include "disputes/CDisputeTrackerWindow.h"
#include "disputes/CYourDetailsDialog.h"
#include "disputes/DisputeDateText.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeFile.h"
#include "disputes/logic/DisputeLetter.h"
#include "disputes/logic/DisputeList.h"
#include "disputes/logic/DisputeTexts.h"
#include "info/CreditDisputesTemplate.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/ScoreHistoryTemplate.h"
#include "platform/Dialog.h"
#include "platform/FileChooser.h"
#include "platform/InputNotice.h"
#include "platform/PrintDialog.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrintRecorder.h"
#include "tests/ui/AccessibleTree.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace tallivant::ui {

namespace {
// Builds a collection dispute with a fixed reason and first-delinquency date, so each test sets
// only what it varies. An empty sent date marks a dispute not yet mailed, and the Sent column sort
// puts such a dispute first.
DisputeRecord Dispute(std::u16string recipient, std::u16string account, DisputeStatus status,
                      std::optional<CalendarDate> sent) {
    DisputeRecord record;
    record.recipient = std::move(recipient);
    record.accountNumber = std::move(account);
    record.kind = DisputeKind::Collection;
    record.reason = u"Not mine";
    record.status = status;
    record.dateSent = sent;
    record.firstDelinquency = CalendarDate{2019, 5, 1};
    return record;
}

class DisputeTracker : public HostFixture {
protected:
    // The answers given to the next message boxes, OK after them.
    int answerMessage(const MessageRequest& request) override {
        // When the queue is empty, the request goes to the fixture's own answer. Otherwise the
        // front value is used and removed, so each queued value answers exactly one message box,
        // in the order they are asked.
        if (answers.empty()) {
            return HostFixture::answerMessage(request);
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Filled by a test just before the action that asks; the values are dialog command ids such as
    // IDCANCEL or IDYES.
    std::deque<int> answers;

    // The scripts are static, so one left set would answer choosers and print dialogs in the next
    // test; they are cleared before the fixture's own teardown runs.
    void TearDown() override {
        PrintDialog::clearScript();
        FileChooser::clearScript();
        HostFixture::TearDown();
    }
    // The log on disk before the program starts, and the program showing the
    // Credit Disputes page.
    void startWith(const DisputeCollection& disputes) {
        // Because the log is written before startProgram, the page's first reading already holds
        // these disputes. The log's second member is left empty.
        DisputeLog log{disputes, {}};
        ASSERT_TRUE(DisputeFile().Save(log).saved);
        startProgram(Page::Disputes);
    }
    // The tracker is reached through the page's Track Disputes button, as a user opens it, and the
    // host is then asked for the window it made.
    CDisputeTrackerWindow& openTracker() {
        host().page(Page::Disputes).itemAs<QPushButton>(CreditDisputesId::TrackDisputes)->click();
        CDisputeTrackerWindow* window = host().disputeTracker();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    std::u16string overdueOnPage() {
        return host().page(Page::Disputes).itemText(CreditDisputesId::Overdue);
    }
    // Returns one column's texts from top to bottom as the table now shows them, so both the sort
    // order and the status filter show in the result.
    static QStringList column(const CDisputeTrackerWindow& window, DisputeColumn c) {
        QStringList texts;
        for (int r = 0; r < window.table()->rowCount(); ++r) {
            texts << window.table()->item(r, static_cast<int>(c))->text();
        }
        return texts;
    }
    // Clicks a button that opens the entry window and lets fill act on it
    // while it runs.
    static void withEntry(QPushButton* button,
                          const std::function<void(CDisputeEntryDialog&)>& fill) {
        // The zero-delay timer fires only once click() has started the entry window's modal loop,
        // so activeModalWidget() is the entry window; ran proves the timer fired before click()
        // returned.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* entry = qobject_cast<CDisputeEntryDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(entry, nullptr);
            ran = true;
            fill(*entry);
            // If fill did not close the window, it is rejected here so the modal loop ends and
            // click() can return.
            if (entry->isVisible()) {
                entry->reject();
            }
        });
        button->click();
        EXPECT_TRUE(ran);
    }
    // Clicks the letter button and lets act work in the letter window.
    static void withLetter(QPushButton* button,
                           const std::function<void(CDisputeLetterDialog&)>& act) {
        // Works like withEntry, but the letter window is rejected whatever act did, which ends its
        // modal loop so click() returns.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* letter = qobject_cast<CDisputeLetterDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(letter, nullptr);
            ran = true;
            act(*letter);
            letter->reject();
        });
        button->click();
        EXPECT_TRUE(ran);
    }
    // Selects the rows shown, and only them.
    static void selectRows(const CDisputeTrackerWindow& window, const std::vector<int>& rows) {
        // Selecting through the selection model with the Rows flag marks whole rows; clearing
        // first drops whatever an earlier case left selected.
        window.table()->clearSelection();
        for (int row : rows) {
            window.table()->selectionModel()->select(window.table()->model()->index(row, 0),
                                                     QItemSelectionModel::Select |
                                                         QItemSelectionModel::Rows);
        }
    }
    // The words of a PDF file, joined by single spaces.
    static QString wordsOf(const QString& pdf) {
        // Joining the words with single spaces lets a test search for a phrase that runs across
        // line breaks or across words placed apart on the page.
        QStringList words;
        const PdfWords printed(pdf);
        for (const PdfWord& word : printed.words()) {
            words << word.text;
        }
        return words.join(u' ');
    }
    // Reads the log back into a fresh record, so comparisons check what was saved rather than the
    // window's copy.
    static DisputeLog onDisk() {
        DisputeLog log;
        DisputeFile().Load(log);
        return log;
    }
};

TEST_F(DisputeTracker, OpensFromTheDisputesPageWithOverdueCountSortAndStatusFilter) {
    startWith({
        Dispute(u"Experian", u"A-1", DisputeStatus::Sent, CalendarDate{2020, 1, 10}),
        Dispute(u"Equifax", u"B-2", DisputeStatus::Draft, std::nullopt),
        Dispute(u"Trans Union", u"C-3", DisputeStatus::NoAnswer, CalendarDate{2021, 2, 1}),
    });
    // A-1 (sent) and C-3 (no answer) are counted; the B-2 draft with no sent date is not, which
    // gives 2. The page and the tracker must show the same sentence.
    const std::u16string overdue = u"2 disputes have had no answer for more than 30 days";
    EXPECT_EQ(overdueOnPage(), overdue);

    CDisputeTrackerWindow& window = openTracker();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dispute Tracker"));
    EXPECT_EQ(window.table()->accessibleName(), QStringLiteral("Disputes"));
    EXPECT_EQ(window.overdueLine()->text().toStdU16String(), overdue);
    // Buttons are looked up by their text, so renaming one breaks this check.
    for (const char* name : {"Add...", "Edit...", "Delete", "Print...", "Export...", "Import...",
                             "Export Calendar..."}) {
        EXPECT_NE(window.button(QString::fromLatin1(name)), nullptr) << name;
    }
    // The window is a resizable one of its own, not a page of the host.
    EXPECT_TRUE(window.isWindow());
    // Differing minimum and maximum sizes show that the window can be resized.
    EXPECT_NE(window.minimumSize(), window.maximumSize());

    QHeaderView* header = window.table()->horizontalHeader();
    struct Case {
        int clickOn;
        QStringList accounts;
    };
    // The window opens ordered by recipient; a second click turns a column's order round.
    EXPECT_EQ(column(window, DisputeColumn::Account),
              (QStringList{u"B-2"_qs, u"A-1"_qs, u"C-3"_qs}));
    // The clicks run in order, and each depends on the state the last one left: Account ascending,
    // Account again for descending, then Sent with the unsent B-2 ahead of A-1 (2020) and C-3
    // (2021).
    const Case cases[] = {
        {DisputeColumn::Account, {u"A-1"_qs, u"B-2"_qs, u"C-3"_qs}},
        {DisputeColumn::Account, {u"C-3"_qs, u"B-2"_qs, u"A-1"_qs}},
        // No date first, then by date.
        {DisputeColumn::Sent, {u"B-2"_qs, u"A-1"_qs, u"C-3"_qs}},
    };
    for (const Case& c : cases) {
        // sectionClicked is emitted by hand, just as a click on the header would emit it.
        header->sectionClicked(c.clickOn);
        EXPECT_EQ(column(window, DisputeColumn::Account), c.accounts);
    }
    // Index 0 of the filter comes before the statuses, so each status sits one index further on;
    // Draft leaves only B-2.
    window.statusFilter()->setCurrentIndex(1 + static_cast<int>(DisputeStatus::Draft));
    EXPECT_EQ(column(window, DisputeColumn::Account), QStringList{u"B-2"_qs});

    // The selected item's rule in one sentence.
    window.table()->selectRow(0);
    // After filtering, row 0 is B-2, which is entry 1 of the log, so the rule line must equal
    // LeaveReportRule for that record. The isEmpty check keeps the test from passing on two empty
    // strings.
    EXPECT_EQ(window.ruleLine()->text().toStdU16String(),
              LeaveReportRule(window.log().disputes[1]));
    EXPECT_FALSE(window.ruleLine()->text().isEmpty());
    // A screen reader walking the window speaks each sentence itself.
    for (const auto& [name, line] : {std::pair{"OverdueSentence", window.overdueLine()},
                                     std::pair{"RuleSentence", window.ruleLine()}}) {
        // FindAccessible finds the labels by object name through the accessibility tree, so the
        // names OverdueSentence and RuleSentence must stay as they are.
        QAccessibleInterface* told = FindAccessible(window, QString::fromLatin1(name));
        ASSERT_NE(told, nullptr) << name;
        EXPECT_EQ(told->text(QAccessible::Name), line->text()) << name;
    }
}

// The page reads the saved log each time it comes up, so a log changed while
// it was hidden is counted anew.
// A change the tracker could not save is asked about before the tracker or
// the program closes, as a log page's is; Yes tries the save again.
TEST_F(DisputeTracker, ClosingAfterAFailedSaveAsksFirst) {
    // An empty log makes the Add below the only change, so exactly one dispute is on disk at the
    // end.
    startWith({});
    CDisputeTrackerWindow& window = openTracker();
    const QString path = folder.filePath(u"disputes.json"_qs);
    // Removing the owner's write permission makes the save after Add fail, while the window keeps
    // the new dispute.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    withEntry(window.button(u"Add..."_qs), [](CDisputeEntryDialog& entry) {
        entry.recipientBox()->setEditText(u"Equifax"_qs);
        entry.accountBox()->setText(u"9876"_qs);
        entry.reasonBox()->setPlainText(u"Not mine"_qs);
        entry.accept();
    });
    // The failed save leaves the file's name recorded as unsaved and shows a single error message.
    EXPECT_EQ(window.unsavedFile(), u"disputes.json");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);

    messages.clear();
    // Each close asks once. Answering Cancel keeps first the tracker and then the host open, which
    // leaves two questions in messages.
    answers = {IDCANCEL};
    window.close();
    EXPECT_TRUE(window.isVisible());
    answers = {IDCANCEL};
    host().close();
    EXPECT_TRUE(host().isVisible());
    ASSERT_EQ(messages.size(), 2u);
    for (const MessageRequest& question : messages) {
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_NE(question.text.find(u"disputes.json"), std::u16string::npos);
    }

    // With write permission restored, the queued Yes lets the retried save succeed: the tracker
    // closes, the unsaved name is cleared and the file holds the one dispute.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    answers = {MessageBoxes::IDYES};
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.unsavedFile(), u"");
    EXPECT_EQ(onDisk().disputes.size(), 1u);
}

TEST_F(DisputeTracker, ThePageCountsTheSavedLogEachTimeItIsShown) {
    const DisputeRecord waiting =
        Dispute(u"Experian", u"A-1", DisputeStatus::Sent, CalendarDate{2020, 1, 10});
    startWith({waiting});
    EXPECT_EQ(overdueOnPage(), u"1 dispute has had no answer for more than 30 days");
    host().SwitchPage(Page::Menu);
    // The file changes while another page is shown; the count of 2 appears only if switching back
    // reads the file again.
    ASSERT_TRUE(DisputeFile().Save({{waiting, waiting}, {}}).saved);
    host().SwitchPage(Page::Disputes);
    EXPECT_EQ(overdueOnPage(), u"2 disputes have had no answer for more than 30 days");
}

TEST_F(DisputeTracker, AddEditAndDeleteSaveTheLogAfterEachChange) {
    startWith({});
    // An empty log gives an empty overdue line rather than a sentence with zero in it.
    EXPECT_EQ(overdueOnPage(), u"");
    CDisputeTrackerWindow& window = openTracker();
    withEntry(window.button(u"Add..."_qs), [](CDisputeEntryDialog& entry) {
        // The bureaus are offered, and any name may be typed.
        EXPECT_GE(entry.recipientBox()->findText(u"Trans Union"_qs), 0);
        // setEditText types a recipient that is not in the offered list.
        entry.recipientBox()->setEditText(u"Acme Collections"_qs);
        entry.accountBox()->setText(u"9876"_qs);
        // Kind index 1 is expected to save as Collection, and the status box index equals the
        // DisputeStatus value.
        entry.kindBox()->setCurrentIndex(1);
        entry.reasonBox()->setPlainText(u"Paid in full in 2020"_qs);
        entry.dateSentBox()->setText(LocaleDateText(CalendarDate{2021, 1, 31}));
        entry.freeReportBox()->setChecked(true);
        entry.statusBox()->setCurrentIndex(static_cast<int>(DisputeStatus::Sent));
        entry.accept();
        EXPECT_FALSE(entry.isVisible());
    });
    DisputeLog saved = onDisk();
    ASSERT_EQ(saved.disputes.size(), 1u);
    const DisputeRecord& added = saved.disputes[0];
    EXPECT_EQ(added.recipient, u"Acme Collections");
    EXPECT_EQ(added.accountNumber, u"9876");
    EXPECT_EQ(added.kind, DisputeKind::Collection);
    EXPECT_EQ(added.reason, u"Paid in full in 2020");
    EXPECT_EQ(added.dateSent, (CalendarDate{2021, 1, 31}));
    // The ticked free-report box is what stretches the answer time to 45 days: mailed 31 January
    // 2021, received 5 February, due 22 March.
    EXPECT_TRUE(added.afterFreeAnnualReport);
    // Received 5 days after it was mailed, answered in 45 days.
    EXPECT_EQ(DueDate(added), (CalendarDate{2021, 3, 22}));
    EXPECT_EQ(window.table()->rowCount(), 1);
    // The due date of 22 March 2021 is long past, so the line speaks of 45 days, not 30.
    EXPECT_EQ(overdueOnPage(), u"1 dispute has had no answer for more than 45 days");

    // The due date the user sets takes the counted one's place.
    window.table()->selectRow(0);
    // Edit works on the selected row; the account box opening with 9876 shows the entry window was
    // filled from that record.
    withEntry(window.button(u"Edit..."_qs), [](CDisputeEntryDialog& entry) {
        EXPECT_EQ(entry.accountBox()->text(), u"9876"_qs);
        entry.dueDateBox()->setText(LocaleDateText(CalendarDate{2021, 4, 1}));
        entry.accept();
    });
    saved = onDisk();
    ASSERT_EQ(saved.disputes.size(), 1u);
    EXPECT_EQ(DueDate(saved.disputes[0]), (CalendarDate{2021, 4, 1}));

    window.table()->selectRow(0);
    // The Delete key on the table deletes the row without asking first, as the empty message list
    // below confirms.
    QTest::keyClick(window.table(), Qt::Key_Delete);
    EXPECT_TRUE(onDisk().disputes.empty());
    EXPECT_EQ(window.table()->rowCount(), 0);
    EXPECT_TRUE(messages.empty());
}

// Each change is undone whole, the file back to the byte, and redone, by the
// buttons and by the keys.
TEST_F(DisputeTracker, UndoAndRedoTakeEachChangeBackToTheByteAndMakeItAgain) {
    startWith({
        Dispute(u"Experian", u"A-1", DisputeStatus::Sent, CalendarDate{2020, 1, 10}),
        Dispute(u"Equifax", u"B-2", DisputeStatus::Draft, std::nullopt),
        Dispute(u"Trans Union", u"C-3", DisputeStatus::NoAnswer, CalendarDate{2021, 2, 1}),
    });
    CDisputeTrackerWindow& window = openTracker();
    QPushButton* undoButton = window.button(u"Undo"_qs);
    QPushButton* redoButton = window.button(u"Redo"_qs);
    ASSERT_NE(undoButton, nullptr);
    ASSERT_NE(redoButton, nullptr);
    EXPECT_FALSE(undoButton->isEnabled());
    EXPECT_FALSE(redoButton->isEnabled());
    // Reads disputes.json by a relative path, so the working directory must be the test folder.
    // Comparing raw bytes catches any change, even one a field-by-field comparison would miss.
    const auto bytes = [] {
        QFile file(u"disputes.json"_qs);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // Activating the window and focusing the table first makes sure the shortcut reaches the
    // tracker.
    const auto keys = [&window](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QApplication::setActiveWindow(&window);
        window.table()->setFocus();
        QTest::keyClick(window.table(), key, modifiers);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Each case changes the three-dispute log in a different way. Since every pass ends with its
    // change undone, each case starts from the same file.
    const Case cases[] = {
        // One dispute for each bureau, in one change.
        {"Add",
         [&] {
             // Ticking all bureaus makes a single Add write several disputes, which a single undo
             // must remove together.
             withEntry(window.button(u"Add..."_qs), [](CDisputeEntryDialog& entry) {
                 entry.recipientBox()->setEditText(u"Equifax"_qs);
                 entry.accountBox()->setText(u"9876"_qs);
                 entry.reasonBox()->setPlainText(u"Not mine"_qs);
                 entry.allBureausBox()->setChecked(true);
                 entry.accept();
             });
         }},
        {"Edit",
         [&] {
             selectRows(window, {1});
             withEntry(window.button(u"Edit..."_qs), [](CDisputeEntryDialog& entry) {
                 entry.accountBox()->setText(u"B-22"_qs);
                 entry.accept();
             });
         }},
        // Two rows apart in the log.
        {"Delete",
         [&] {
             // Rows 0 and 2 are not next to each other, so undo must put each back in its own
             // place for the bytes to match.
             selectRows(window, {0, 2});
             window.button(u"Delete"_qs)->click();
         }},
        {"Import",
         [&] {
             QFile table(folder.filePath(u"in.csv"_qs));
             ASSERT_TRUE(table.open(QIODevice::WriteOnly));
             table.write("Recipient,Account Number,Item,Status\n"
                         "Trans Union,D-4,Collection,Draft\nEquifax,E-5,Collection,Draft\n");
             table.close();
             const std::u16string path = table.fileName().toStdU16String();
             // The chooser script returns the path of the written file and the preview script
             // presses its OK, so the import runs without any window shown.
             FileChooser::setScript(
                 [path](const FileChooser::Request&) { return std::optional(path); });
             Dialog::setModalScript([](Dialog& preview) {
                 preview.sendCommand(ImportPreviewId::Ok, Notification::Clicked);
             });
             window.button(u"Import..."_qs)->click();
             // Cleared at once, so the modal script does not answer a later dialog in this test.
             Dialog::clearModalScript();
         }},
    };
    for (const Case& c : cases) {
        const QByteArray before = bytes();
        const QStringList accountsBefore = column(window, DisputeColumn::Account);
        c.change();
        const QByteArray changed = bytes();
        // ASSERT stops the test if a case did not change the file, since the undo checks would
        // then prove nothing.
        ASSERT_NE(changed, before) << c.what;
        EXPECT_TRUE(undoButton->isEnabled()) << c.what;
        // Ctrl+Z must restore both the file and the row order, and Ctrl+Shift+Z then redoes the
        // change. The buttons repeat the round trip, and the final Ctrl+Z leaves the change undone
        // for the next case.
        keys(Qt::ControlModifier, Qt::Key_Z);
        EXPECT_EQ(bytes(), before) << c.what;
        EXPECT_EQ(column(window, DisputeColumn::Account), accountsBefore) << c.what;
        keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        EXPECT_EQ(bytes(), changed) << c.what;
        undoButton->click();
        EXPECT_EQ(bytes(), before) << c.what;
        redoButton->click();
        keys(Qt::ControlModifier, Qt::Key_Z);
        EXPECT_EQ(bytes(), before) << c.what;
    }
    // A new change after an undo leaves nothing to redo.
    selectRows(window, {0});
    // A delete made after the last undo clears the redo history, so Ctrl+Y leaves the file as the
    // delete wrote it.
    window.button(u"Delete"_qs)->click();
    EXPECT_FALSE(redoButton->isEnabled());
    const QByteArray deleted = bytes();
    keys(Qt::ControlModifier, Qt::Key_Y);
    EXPECT_EQ(bytes(), deleted);
    // After all the undoing and redoing, the window's log and the file still agree.
    EXPECT_EQ(onDisk(), window.log());
    EXPECT_TRUE(messages.empty());
}

// The entry window names the item's date for its kind, says how the due date
// is counted as the dates, the recipient and the kind are typed, and asks when
// more information was sent; the tracker's lines name each dispute's own time
// and both reporting periods of a chapter 13.
TEST_F(DisputeTracker, TheLawsClocksInTheEntryWindowAndTheTrackersLines) {
    // Filed on 30 June 2015, this chapter 13 record gives both dates checked below: seven years
    // on, 2022-06-30, and ten years on, 2025-06-30.
    DisputeRecord chapter13 = Dispute(u"Equifax", u"BK-13", DisputeStatus::Draft, std::nullopt);
    chapter13.kind = DisputeKind::PublicRecord;
    chapter13.bankruptcyChapter = 13;
    chapter13.firstDelinquency = CalendarDate{2015, 6, 30};
    // Both disputes are mailed the same day. The free-report tick gives A-45 45 days while A-30
    // keeps 30, so the overdue sentence splits them.
    DisputeRecord fortyFive =
        Dispute(u"Experian", u"A-45", DisputeStatus::Sent, CalendarDate{2023, 12, 1});
    fortyFive.afterFreeAnnualReport = true;
    const DisputeRecord thirty =
        Dispute(u"Trans Union", u"A-30", DisputeStatus::Sent, CalendarDate{2023, 12, 1});
    startWith({chapter13, fortyFive, thirty});
    // The page's line holds the longer sentence whole.
    const std::u16string overdue =
        u"2 disputes have had no answer in time: 1 for more than 30 days, 1 for more than 45 days";
    EXPECT_EQ(overdueOnPage(), overdue);
    const auto* pageLine = host().page(Page::Disputes).itemAs<QLabel>(CreditDisputesId::Overdue);
    // heightForWidth at the label's width must fit within its height, so the wrapped sentence is
    // not cut off.
    EXPECT_LE(pageLine->heightForWidth(pageLine->width()), pageLine->height());
    CDisputeTrackerWindow& window = openTracker();
    window.setToday(CalendarDate{2024, 3, 1});
    EXPECT_EQ(window.overdueLine()->text().toStdU16String(), overdue);
    ASSERT_EQ(window.table()->item(0, DisputeColumn::Account)->text(), u"BK-13"_qs);
    // Sorted by recipient, the chapter 13 dispute is row 0.
    EXPECT_EQ(window.table()->item(0, DisputeColumn::Notice)->text(),
              u"the bureaus usually remove it by 2022-06-30"_qs);
    EXPECT_EQ(window.table()->item(0, DisputeColumn::LeavesReport)->text(), u"2025-06-30"_qs);
    window.table()->selectRow(0);
    EXPECT_TRUE(window.ruleLine()->text().contains(u"10 years"_qs));
    EXPECT_TRUE(window.ruleLine()->text().contains(u"chapter 13 after 7 years"_qs));

    withEntry(window.button(u"Add..."_qs), [&](CDisputeEntryDialog& entry) {
        // The kind box lists kDisputeKinds in order, so a kind's position in that array is its
        // index in the box.
        const auto kindAt = [&entry](DisputeKind kind) {
            entry.kindBox()->setCurrentIndex(
                static_cast<int>(std::find(kDisputeKinds.begin(), kDisputeKinds.end(), kind) -
                                 kDisputeKinds.begin()));
        };
        struct Label {
            DisputeKind kind;
            int chapter;
            QString text;
        };
        // Each kind names its item date differently, and the label keeps the delinquency box as
        // its buddy, so the & shortcut still focuses that box.
        const Label labels[] = {
            {DisputeKind::Collection, 0, u"Date of first &delinquency:"_qs},
            {DisputeKind::Judgment, 0, u"Date entere&d:"_qs},
            {DisputeKind::PaidTaxLien, 0, u"Date pai&d:"_qs},
            {DisputeKind::PublicRecord, 7, u"Date file&d:"_qs},
        };
        for (const Label& l : labels) {
            kindAt(l.kind);
            // findData looks up the chapter number stored with each entry; 0 means not a
            // bankruptcy.
            entry.chapterBox()->setCurrentIndex(entry.chapterBox()->findData(l.chapter));
            EXPECT_EQ(entry.itemDateLabel()->text(), l.text);
            EXPECT_EQ(entry.itemDateLabel()->buddy(), entry.delinquencyBox());
        }
        // Index 0 puts the box back to not a bankruptcy before the record typed below.
        entry.chapterBox()->setCurrentIndex(0);

        // What the note says follows what is typed, box by box, its dates as
        // the boxes show them.
        const auto written = [](const CalendarDate& date) {
            return LocaleDateText(date).toStdU16String();
        };
        // typed mirrors what is put into the boxes, so AnswerClockNote on it gives the note the
        // window should show.
        DisputeRecord typed;
        typed.recipient = u"Acme Bank";
        typed.kind = DisputeKind::Inquiry;
        entry.recipientBox()->setEditText(u"Acme Bank"_qs);
        kindAt(DisputeKind::Inquiry);
        entry.dateSentBox()->setText(LocaleDateText(CalendarDate{2024, 1, 2}));
        typed.dateSent = CalendarDate{2024, 1, 2};
        // Not a kind a creditor must investigate: why, and no due date.
        EXPECT_EQ(entry.clockNote()->text().toStdU16String(), AnswerClockNote(typed, written));
        // An inquiry gets a reason and no counted due date, so the due box shows only the date
        // format hint.
        EXPECT_TRUE(entry.clockNote()->text().contains(u"need not investigate"_qs));
        EXPECT_EQ(entry.dueDateBox()->placeholderText(), LocaleDateHint());
        kindAt(DisputeKind::Collection);
        typed.kind = DisputeKind::Collection;
        EXPECT_EQ(entry.clockNote()->text().toStdU16String(), AnswerClockNote(typed, written));
        // Sent on 2 January 2024, plus 5 days for the mail, gives 7 January as the received date
        // the count starts from.
        EXPECT_TRUE(entry.clockNote()->text().contains(
            u"plus 5 days for the mail, %1"_qs.arg(LocaleDateText(CalendarDate{2024, 1, 7}))));
        EXPECT_TRUE(entry.clockNote()->text().contains(u"address it gives for disputes"_qs));
        entry.recipientBox()->setEditText(u"Experian"_qs);
        entry.dateReceivedBox()->setText(LocaleDateText(CalendarDate{2024, 1, 5}));
        typed.recipient = u"Experian";
        typed.dateReceived = CalendarDate{2024, 1, 5};
        EXPECT_EQ(entry.clockNote()->text().toStdU16String(), AnswerClockNote(typed, written));
        // Once the recipient is a bureau and a received date is typed, the remark about the
        // address is gone.
        EXPECT_FALSE(entry.clockNote()->text().contains(u"address"_qs));
        // Received on 5 January plus 30 days gives 4 February as the counted due date.
        EXPECT_EQ(entry.dueDateBox()->placeholderText(),
                  u"%1 (counted)"_qs.arg(LocaleDateText(CalendarDate{2024, 2, 4})));

        // More information sent on the 31st day keeps 30 days; its box
        // is open only while the tick is set.
        EXPECT_FALSE(entry.moreInformationSentBox()->isEnabled());
        entry.moreInformationBox()->setChecked(true);
        EXPECT_TRUE(entry.moreInformationSentBox()->isEnabled());
        entry.moreInformationSentBox()->setText(LocaleDateText(CalendarDate{2024, 2, 5}));
        // More information sent on 5 February, the 31st day after receipt, leaves the due date at
        // 4 February.
        EXPECT_EQ(entry.dueDateBox()->placeholderText(),
                  u"%1 (counted)"_qs.arg(LocaleDateText(CalendarDate{2024, 2, 4})));
        // Sent on 4 February, within the 30 days, it stretches the due date to 45 days after
        // receipt: 19 February.
        entry.moreInformationSentBox()->setText(LocaleDateText(CalendarDate{2024, 2, 4}));
        EXPECT_EQ(entry.dueDateBox()->placeholderText(),
                  u"%1 (counted)"_qs.arg(LocaleDateText(CalendarDate{2024, 2, 19})));
        // A delinquency date and a status are set so the dispute saves; the saved record below
        // must keep the counted 19 February.
        entry.delinquencyBox()->setText(LocaleDateText(CalendarDate{2019, 5, 1}));
        entry.statusBox()->setCurrentIndex(static_cast<int>(DisputeStatus::Sent));
        entry.accept();
        EXPECT_FALSE(entry.isVisible());
    });
    const DisputeLog saved = onDisk();
    ASSERT_EQ(saved.disputes.size(), 4u);
    // The added dispute is last in the log, after the three saved at the start.
    const DisputeRecord& added = saved.disputes[3];
    EXPECT_EQ(added.kind, DisputeKind::Collection);
    EXPECT_EQ(added.moreInformationSent, (CalendarDate{2024, 2, 4}));
    EXPECT_EQ(DueDate(added), (CalendarDate{2024, 2, 19}));
    EXPECT_EQ(added.firstDelinquency, (CalendarDate{2019, 5, 1}));
}

// Dates and a bankruptcy chapter that cannot be are refused at their boxes,
// the window left open with everything typed.
TEST_F(DisputeTracker, RefusesBadDatesAndChaptersInPlaceWithTheirMessages) {
    // Kept by an older version, which took any chapter up to 15.
    DisputeRecord oldChapter = Dispute(u"Equifax", u"P-1", DisputeStatus::Draft, std::nullopt);
    // Chapter 1 is not among the chapters the chapter box offers; it is loaded from the file as it
    // was kept.
    oldChapter.kind = DisputeKind::PublicRecord;
    oldChapter.bankruptcyChapter = 1;
    startWith({oldChapter});
    CDisputeTrackerWindow& window = openTracker();
    // Today is fixed at 15 June 2026, so 16 June is tomorrow, and the sent date typed below, 1
    // June, is the date the other dates are compared with.
    window.setToday(CalendarDate{2026, 6, 15});
    struct Case {
        const char* what;
        std::function<QLineEdit*(CDisputeEntryDialog&)> box;
        std::optional<CalendarDate> date; // none: a text that is no date
        QString message;
    };
    // Each case picks its box through a function, because the boxes exist only once the entry
    // window is open.
    const auto sent = [](CDisputeEntryDialog& e) { return e.dateSentBox(); };
    const auto received = [](CDisputeEntryDialog& e) { return e.dateReceivedBox(); };
    const auto due = [](CDisputeEntryDialog& e) { return e.dueDateBox(); };
    const auto delinquency = [](CDisputeEntryDialog& e) { return e.delinquencyBox(); };
    // The message quotes the locale's date hint and today's date written the locale's way.
    const QString cannotRead =
        QStringLiteral("Type a date as %1 with the year in four digits, such as %2, or leave "
                       "the box empty.")
            .arg(LocaleDateHint(), LocaleDateText(CalendarDate{2026, 6, 15}));
    // The cases are grouped by the rule each one breaks: a future sent date, a due or received
    // date before the 1 June sent date, a delinquency after today or before 1950, and text that
    // cannot be read as a date.
    const Case cases[] = {
        {"sent tomorrow", sent, CalendarDate{2026, 6, 16}, QString::fromUtf16(kDateSentInFuture)},
        {"due before sent", due, CalendarDate{2026, 5, 31}, QString::fromUtf16(kDueBeforeSent)},
        {"received before sent", received, CalendarDate{2026, 5, 31},
         QString::fromUtf16(kReceivedBeforeSent)},
        {"delinquency tomorrow", delinquency, CalendarDate{2026, 6, 16},
         u"The date of first delinquency cannot be after today."_qs},
        {"delinquency in 1949", delinquency, CalendarDate{1949, 12, 31},
         u"The date of first delinquency cannot be before 1950."_qs},
        {"no date", delinquency, std::nullopt, cannotRead},
        {"two-digit year", sent, std::nullopt, cannotRead},
    };
    for (const Case& c : cases) {
        withEntry(window.button(u"Add..."_qs), [&](CDisputeEntryDialog& entry) {
            QApplication::setActiveWindow(&entry);
            // A valid sent date is typed first, so the due and received cases have a date to fall
            // before.
            entry.dateSentBox()->setText(LocaleDateText(CalendarDate{2026, 6, 1}));
            // A case with a date types it in locale form; with no date, the sent box gets a year
            // of two digits and the other boxes get a text no calendar allows.
            QLineEdit* box = c.box(entry);
            // Typed as a user types, fast; a date it cannot read stays as typed.
            const QString typed = c.date                       ? LocaleDateText(c.date)
                                  : box == entry.dateSentBox() ? u"3/7/26"_qs
                                                               : u"31/31/31"_qs;
            box->clear();
            QTest::keyClicks(box, typed);
            // Return tries to accept the window. The refusal keeps the window open, leaves the
            // text as typed, returns focus to the box and shows the notice there.
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(entry.isVisible()) << c.what;
            EXPECT_EQ(box->text(), typed) << c.what;
            EXPECT_TRUE(box->hasFocus()) << c.what;
            InputNotice* notice = InputNotice::shownAt(box);
            ASSERT_NE(notice, nullptr) << c.what;
            EXPECT_EQ(notice->text(), c.message) << c.what;
        });
    }
    // None of the refused entries reached the log or the file.
    EXPECT_EQ(window.log().disputes, DisputeCollection{oldChapter});
    EXPECT_EQ(onDisk().disputes, DisputeCollection{oldChapter});

    // Only the chapters a bankruptcy is filed under are offered; one kept
    // from before shows as it is, and OK refuses it until another is chosen.
    window.table()->selectRow(0);
    withEntry(window.button(u"Edit..."_qs), [&](CDisputeEntryDialog& entry) {
        QApplication::setActiveWindow(&entry);
        QComboBox* chapter = entry.chapterBox();
        QStringList offered;
        for (int i = 0; i < chapter->count(); ++i) {
            offered << chapter->itemText(i);
        }
        // The kept chapter 1 is added after the offered chapters so that it can be shown.
        EXPECT_EQ(offered, (QStringList{u"Not a bankruptcy"_qs, u"Chapter 7"_qs, u"Chapter 11"_qs,
                                        u"Chapter 12"_qs, u"Chapter 13"_qs, u"Chapter 1"_qs}));
        EXPECT_EQ(chapter->currentText(), u"Chapter 1"_qs);
        entry.reasonBox()->setPlainText(u"Never filed"_qs);
        // accept() is refused for chapter 1: focus goes to the chapter box, and the typed reason
        // stays in place.
        entry.accept();
        EXPECT_TRUE(entry.isVisible());
        EXPECT_TRUE(chapter->hasFocus());
        InputNotice* notice = InputNotice::shownAt(chapter);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), QString::fromUtf16(kNoSuchChapter));
        EXPECT_EQ(entry.reasonBox()->toPlainText(), u"Never filed"_qs);
        EXPECT_EQ(window.log().disputes, DisputeCollection{oldChapter});
        // Once Chapter 7 is chosen, the same accept closes the window and saves the reason along
        // with the new chapter.
        chapter->setCurrentText(u"Chapter 7"_qs);
        entry.accept();
        EXPECT_FALSE(entry.isVisible());
    });
    ASSERT_EQ(onDisk().disputes.size(), 1u);
    EXPECT_EQ(onDisk().disputes[0].bankruptcyChapter, 7);
    EXPECT_EQ(onDisk().disputes[0].reason, u"Never filed");
    // The kind column names the chapter.
    EXPECT_EQ(window.table()->item(0, DisputeColumn::ItemKind)->text(),
              u"Bankruptcy, chapter 7"_qs);
}

TEST_F(DisputeTracker, PrintsTheListAndExportsTheDueDatesAsACalendar) {
    startWith({
        Dispute(u"Experian", u"A-1", DisputeStatus::Sent, CalendarDate{2020, 1, 10}),
        Dispute(u"Equifax", u"B-2", DisputeStatus::Draft, std::nullopt),
    });
    CDisputeTrackerWindow& window = openTracker();
    auto printer = std::make_shared<PrintRecorder>();
    // The print script picks a recording device, so the print calls are captured in printer
    // instead of reaching a real printer.
    PrintDialog::setScript([printer] { return PrintDialogChoice::device(printer); });
    window.button(u"Print..."_qs)->click();
    std::u16string printed;
    for (const PrintCall& call : printer->callsOf(PrintCallKind::TextOut)) {
        // A heading that wraps reads on from one line to the next.
        printed += call.text + u" ";
    }
    // Every heading from DisputeHeadings must be among the printed texts, and the LineTo calls
    // show that lines were drawn.
    for (const std::u16string& heading : DisputeHeadings()) {
        EXPECT_NE(printed.find(heading), std::u16string::npos);
    }
    EXPECT_NE(printed.find(u"A-1"), std::u16string::npos);
    // A-1 was mailed in 2020 and never answered, so the printout must mark it overdue.
    EXPECT_NE(printed.find(u"overdue"), std::u16string::npos);
    EXPECT_FALSE(printer->callsOf(PrintCallKind::LineTo).empty());

    const QString path = folder.filePath(u"due.ics"_qs);
    // The chooser request must offer only .ics files; the script answers with the path.
    FileChooser::setScript([&](const FileChooser::Request& request) {
        EXPECT_EQ(request.filter, u"Calendar files (*.ics)");
        return std::optional<std::u16string>(path.toStdU16String());
    });
    window.button(u"Export Calendar..."_qs)->click();
    QFile ics(path);
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    const QByteArray text = ics.readAll();
    // Only the sent dispute waits for an answer: mailed 10 January 2020, due
    // Friday 14 February, its results by the fifth business day after, past
    // Washington's Birthday on Monday 17 February.
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 1);
    // Mailed 10 January plus 5 days is 15 January, and plus 30 days is 14 February. Counting
    // business days 18, 19, 20, 21 and 24 February makes the fifth one 24 February, the event's
    // all-day start date.
    EXPECT_TRUE(text.contains("DTSTART;VALUE=DATE:20200224")) << text.constData();
}
TEST_F(DisputeTracker, ExportsTheRowsShownAndImportsThroughThePreviewSavingTheLog) {
    DisputeRecord kept =
        Dispute(u"Experian", u"A-1", DisputeStatus::Sent, CalendarDate{2020, 1, 10});
    // Notes holding a comma, quotes and a line break exercise CSV quoting on export.
    kept.notes = u"Called, \"twice\"\nno answer";
    kept.creditor = u"Store Card";
    startWith({kept, Dispute(u"Equifax", u"D-4", DisputeStatus::Draft, std::nullopt)});
    CDisputeTrackerWindow& window = openTracker();
    const auto choose = [](const QString& path) {
        FileChooser::setScript([path](const FileChooser::Request&) {
            return std::optional<std::u16string>(path.toStdU16String());
        });
    };

    // With the filter on Sent only A-1 is shown, and export writes only the rows shown, so D-4
    // must be absent.
    window.statusFilter()->setCurrentIndex(1 + static_cast<int>(DisputeStatus::Sent));
    choose(folder.filePath(u"out.csv"_qs));
    window.button(u"Export..."_qs)->click();
    QFile exported(folder.filePath(u"out.csv"_qs));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray text = exported.readAll();
    // The file opens with the UTF-8 byte order mark, followed by the heading row.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFRecipient,Creditor,Account Number,"));
    // Rows are separated by CR LF.
    EXPECT_TRUE(text.contains("\r\nExperian,Store Card,A-1,Collection,")) << text.constData();
    // The notes field is wrapped in quotes, its inner quotes are doubled and its line break is
    // kept.
    EXPECT_TRUE(text.contains("\"Called, \"\"twice\"\"\nno answer\",")) << text.constData();
    EXPECT_FALSE(text.contains("D-4"));
    // Index 0 shows every status again, which the row count of 3 below relies on.
    window.statusFilter()->setCurrentIndex(0);

    QFile table(folder.filePath(u"in.csv"_qs));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // The import table has a header row; its columns need not match the export's order or set.
    table.write("Recipient,Creditor,Account Number,Item,Status,Sent\n"
                "Trans Union,City Loans,B-2,Collection,Sent,2021-02-01\n"
                "Trans Union,,C-3,Loan,Sent,2021-02-01\n");
    table.close();
    choose(table.fileName());
    std::u16string summary;
    // The preview script copies the summary and presses OK, so the import completes without a
    // window.
    Dialog::setModalScript([&summary](Dialog& preview) {
        summary = preview.itemText(ImportPreviewId::Summary);
        preview.sendCommand(IDOK, Notification::Clicked);
    });
    window.button(u"Import..."_qs)->click();
    Dialog::clearModalScript();
    // Only B-2 reaches the log, so C-3 is the refused row.
    EXPECT_EQ(summary, u"1 row will be added; 1 row is refused.");
    ASSERT_EQ(window.log().disputes.size(), 3u);
    EXPECT_EQ(window.log().disputes[2].accountNumber, u"B-2");
    EXPECT_EQ(window.log().disputes[2].creditor, u"City Loans");
    EXPECT_EQ(onDisk(), window.log());
    EXPECT_EQ(window.table()->rowCount(), 3);
    // A-1 and the imported B-2, sent 2021-02-01, are now overdue, and the page shows the same
    // count.
    const std::u16string overdue = u"2 disputes have had no answer for more than 30 days";
    EXPECT_EQ(window.overdueLine()->text().toStdU16String(), overdue);
    EXPECT_EQ(overdueOnPage(), overdue);
    EXPECT_TRUE(messages.empty());

    // Rows that would take the log past the disputes its file may hold: no
    // preview, nothing added, the file as it was.
    QByteArray many = "Recipient\n";
    // 9,998 rows on top of the 3 in the log make 10,001, past the 10,000 limit the message names.
    for (int i = 0; i < 9'998; ++i) {
        many += "x\n";
    }
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write(many);
    table.close();
    QFile file(u"disputes.json"_qs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes before the attempt are kept, to show that the refused import wrote nothing.
    const QByteArray before = file.readAll();
    file.close();
    bool previewed = false;
    Dialog::setModalScript([&previewed](Dialog& preview) {
        previewed = true;
        preview.sendCommand(IDOK, Notification::Clicked);
    });
    window.button(u"Import..."_qs)->click();
    Dialog::clearModalScript();
    // The limit is checked before the preview opens, so the modal script never runs.
    EXPECT_FALSE(previewed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"With 9998 rows more the log would hold more than 10000 "
                                u"entries, more than a log can keep. Nothing was added.");
    EXPECT_EQ(window.log().disputes.size(), 3u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(DisputeTracker, ALetterForTheSelectedDisputesHoldsEachItemAndTheBureausAddress) {
    DisputeRecord first =
        Dispute(u"Experian", u"4111-2222", DisputeStatus::Draft, CalendarDate{2026, 1, 5});
    first.reason = u"Never late on this card";
    DisputeRecord second =
        Dispute(u"Experian", u"ZX-9090", DisputeStatus::Draft, CalendarDate{2026, 1, 5});
    second.reason = u"Balance shown twice";
    DisputeRecord other = Dispute(u"Equifax", u"E-1", DisputeStatus::Draft, std::nullopt);
    // A dispute with no reason, used for the missing-reason refusal.
    DisputeRecord empty = Dispute(u"Equifax", u"E-2", DisputeStatus::Draft, std::nullopt);
    empty.reason.clear();
    startWith({first, second, other, empty});
    // The name and address are saved to settings.json before the tracker opens, for the letter's
    // sender lines.
    SettingsFile settings;
    settings.setText("yourName", u"Ana Quill");
    settings.setText("yourAddress", u"12 Birch Lane\nDover, DE 19901");
    ASSERT_TRUE(settings.Save().saved);

    CDisputeTrackerWindow& window = openTracker();
    QPushButton* letterButton = window.button(u"Letter..."_qs);
    ASSERT_NE(letterButton, nullptr);
    ASSERT_NE(window.button(u"Your details"_qs), nullptr);
    // Rows by recipient: Equifax E-1, Equifax E-2, Experian, Experian.
    struct Refused {
        std::vector<int> rows;
        const char16_t* why;
    };
    // Row numbers follow recipient order: no row at all; E-2 together with a row for another
    // recipient; and E-1 together with E-2, whose reason is empty.
    const Refused refused[] = {
        {{}, kNoDisputeChosen},
        {{1, 2}, kRecipientsDiffer},
        {{0, 1}, kReasonMissing},
    };
    for (const Refused& r : refused) {
        window.table()->clearSelection();
        for (int row : r.rows) {
            window.table()->selectionModel()->select(window.table()->model()->index(row, 0),
                                                     QItemSelectionModel::Select |
                                                         QItemSelectionModel::Rows);
        }
        // The button's tooltip gives the reason even before the click, and the click shows that
        // same text as its only message.
        EXPECT_EQ(letterButton->toolTip(), QString::fromUtf16(r.why));
        messages.clear();
        letterButton->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, r.why);
    }

    // Rows 2 and 3 share a recipient and both have reasons, so a letter can be made for them.
    window.table()->clearSelection();
    for (int row : {2, 3}) {
        window.table()->selectionModel()->select(window.table()->model()->index(row, 0),
                                                 QItemSelectionModel::Select |
                                                     QItemSelectionModel::Rows);
    }
    const QString pdf = folder.filePath(u"letter.pdf"_qs);
    withLetter(letterButton, [&](CDisputeLetterDialog& letter) {
        // A follow-up needs an overdue dispute: refused in the window with why.
        letter.kindBox()->setCurrentIndex(1);
        // Kind index 1 is the follow-up letter. Neither dispute is overdue, so OnPrint puts the
        // reason in the problem line instead of printing.
        letter.OnPrint();
        EXPECT_EQ(letter.problemLine()->text(), QString::fromUtf16(kFollowUpNeedsOverdue));
        letter.kindBox()->setCurrentIndex(0);
        // Back on kind 0 with the ID copy enclosure ticked, the scripted print dialog writes a
        // PDF, and the problem line clears.
        letter.enclosureBox(Enclosure::CopyOfId)->setChecked(true);
        PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
        letter.OnPrint();
        EXPECT_TRUE(letter.problemLine()->text().isEmpty());
    });
    // The PDF must hold both items, the bureau's address, the sender's details and the enclosure
    // line, and must not hold the other recipient's E-1.
    QStringList words;
    const PdfWords printed(pdf);
    for (const PdfWord& word : printed.words()) {
        words << word.text;
    }
    const QString text = words.join(u' ');
    for (const char* expected :
         {"4111-2222", "Never late on this card", "ZX-9090", "Balance shown twice", "P.O. Box 4500",
          "Allen, TX 75013", "Ana Quill", "12 Birch Lane", "A copy of my identification"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_FALSE(text.contains(u"E-1"_qs));
    // Nothing that identifies the user beyond name and address is kept anywhere.
    for (const char* file : {"settings.json", "disputes.json"}) {
        // Lowercasing the bytes lets the check catch the searched words in any capitalisation.
        QFile kept(folder.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << file;
        const QByteArray bytes = kept.readAll().toLower();
        EXPECT_FALSE(bytes.contains("ssn") || bytes.contains("social") || bytes.contains("birth"))
            << file;
    }

    // Details too long for the settings file are refused where they were
    // typed; the file keeps what it had.
    QFile settingsFile(folder.filePath(u"settings.json"_qs));
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settingsFile.readAll();
    settingsFile.close();
    bool tooLong = false;
    // The timer acts in the Your details window once that window's modal loop is running.
    QTimer::singleShot(0, [&] {
        auto* details = qobject_cast<CYourDetailsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(details, nullptr);
        QApplication::setActiveWindow(details);
        // An address of 70,000 characters is more than the settings file takes, so OK leaves the
        // window open with a notice at the address box.
        details->addressBox()->setPlainText(QString(70'000, u'a'));
        details->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(details->isVisible());
        InputNotice* notice = InputNotice::shownAt(details->addressBox());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), CYourDetailsDialog::kTooLong);
        tooLong = true;
        details->reject();
    });
    window.button(u"Your details"_qs)->click();
    EXPECT_TRUE(tooLong);
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    // The settings file still has its earlier bytes.
    EXPECT_EQ(settingsFile.readAll(), settingsBefore);
}

// The creditor of each dispute is chosen from the creditor log as it is now,
// or typed; it is kept, shown, named in letters to a bureau, and a goodwill
// letter goes to it at the address the log holds.
TEST_F(DisputeTracker, EachDisputeNamesItsCreditorAndAGoodwillLetterGoesToIt) {
    startWith({});
    CDisputeTrackerWindow& window = openTracker();
    // Creditors added to the log while the tracker is open.
    struct Creditor {
        const char16_t* name;
        const char16_t* account;
        const char16_t* address;
    };
    // The second creditor has no address, for the goodwill case that leaves lines to write one in.
    const Creditor creditors[] = {
        {u"Store Card", u"4111-2222", u"P.O. Box 77\r\nSioux Falls, SD 57117"},
        {u"First Bank", u"5500-9", u""},
    };
    // Creditors are added through the Creditor Log page with the add dialog run by a script, so
    // the tracker, which is already open, must pick them up.
    host().SwitchPage(Page::CreditorLog);
    for (const Creditor& c : creditors) {
        Dialog::setModalScript([&c](Dialog& dialog) {
            dialog.setItemText(AddCreditorId::Name, c.name);
            dialog.setItemText(AddCreditorId::Account, c.account);
            dialog.setItemText(AddCreditorId::Addresses, c.address);
            dialog.setItemText(AddCreditorId::Amount, u"120");
            dialog.sendCommand(IDOK, Notification::Clicked);
        });
        host().page(Page::CreditorLog).itemAs<QPushButton>(CreditorLogId::Add)->click();
        Dialog::clearModalScript();
    }

    struct Added {
        const char* creditor;
        const char* recipient;
        const char* account;
    };
    // Chosen from the log, typed as no creditor of the log, chosen again.
    const Added added[] = {{"Store Card", "Experian", "4111-2222"},
                           {"Corner Credit Union", "Equifax", "77"},
                           {"First Bank", "Experian", "5500-9"}};
    // Three disputes: one with a creditor chosen from the log, one typed that the log does not
    // hold, and one chosen again. The creditor box starts empty each time.
    for (const Added& a : added) {
        withEntry(window.button(u"Add..."_qs), [&a](CDisputeEntryDialog& entry) {
            QComboBox* creditor = entry.creditorBox();
            EXPECT_TRUE(creditor->isEditable());
            EXPECT_EQ(creditor->currentText(), QString());
            EXPECT_GE(creditor->findText(u"Store Card"_qs), 0);
            EXPECT_GE(creditor->findText(u"First Bank"_qs), 0);
            creditor->setEditText(QString::fromLatin1(a.creditor));
            entry.recipientBox()->setEditText(QString::fromLatin1(a.recipient));
            entry.accountBox()->setText(QString::fromLatin1(a.account));
            // Kind index 0 saves as LatePayment, as checked below.
            entry.kindBox()->setCurrentIndex(0);
            entry.reasonBox()->setPlainText(u"Paid on time"_qs);
            entry.accept();
            EXPECT_FALSE(entry.isVisible());
        });
    }
    const DisputeLog saved = onDisk();
    ASSERT_EQ(saved.disputes.size(), 3u);
    // The log keeps the order in which the disputes were added, whatever order the table shows.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(saved.disputes[i].creditor, Utf8ToUtf16(added[i].creditor));
        EXPECT_EQ(saved.disputes[i].kind, DisputeKind::LatePayment);
    }
    EXPECT_EQ(window.log(), saved);
    // Rows by recipient: Equifax, then the two for Experian in log order.
    EXPECT_EQ(column(window, DisputeColumn::Creditor),
              (QStringList{u"Corner Credit Union"_qs, u"Store Card"_qs, u"First Bank"_qs}));
    // Row 1 is account 4111-2222, so the edit window must open showing its creditor.
    window.table()->selectRow(1);
    withEntry(window.button(u"Edit..."_qs), [](CDisputeEntryDialog& entry) {
        EXPECT_EQ(entry.creditorBox()->currentText(), u"Store Card"_qs);
    });

    // A letter to the bureau names the creditor beside each account.
    const QString pdf = folder.filePath(u"letter.pdf"_qs);
    // Rows 1 and 2 share a recipient but name two different creditors.
    selectRows(window, {1, 2});
    withLetter(window.button(u"Letter..."_qs), [&](CDisputeLetterDialog& letter) {
        EXPECT_EQ(letter.recipientLine()->text(), u"Experian"_qs);
        // Two creditors: no one goodwill letter.
        letter.kindBox()->setCurrentIndex(2);
        // Kind index 2 is the goodwill letter, which needs a single creditor, so it is refused;
        // kind 0 then prints the letter to the bureau.
        letter.OnPrint();
        EXPECT_EQ(letter.problemLine()->text(), QString::fromUtf16(kGoodwillCreditorsDiffer));
        letter.kindBox()->setCurrentIndex(0);
        PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
        letter.OnPrint();
        EXPECT_TRUE(letter.problemLine()->text().isEmpty());
    });
    // Each item is numbered and names its creditor, its account and its kind.
    QString text = wordsOf(pdf);
    for (const char* expected : {"Experian P.O. Box 4500 Allen, TX 75013",
                                 "1. Store Card, account number 4111-2222 (Late payment)",
                                 "2. First Bank, account number 5500-9 (Late payment)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    }

    // A goodwill letter goes to the creditor, at its address in the log or
    // with lines to write one in, and asks what a creditor can do.
    struct Goodwill {
        int row;
        const char* to;
        const char* recipientLine;
        const char* address;
    };
    // Row 1's creditor has an address in the log and row 2's has none, so the second letter leaves
    // blank lines and its recipient line says so.
    const Goodwill goodwill[] = {
        {1, "Store Card", "Store Card", "Store Card P.O. Box 77 Sioux Falls, SD 57117 Re:"},
        {2, "First Bank",
         "First Bank (the Creditor Log holds no mailing address for it: the letter leaves lines "
         "to write it in by hand)",
         "First Bank ______________________________ ______________________________ Re:"},
    };
    for (const Goodwill& g : goodwill) {
        SCOPED_TRACE(g.to);
        selectRows(window, {g.row});
        withLetter(window.button(u"Letter..."_qs), [&](CDisputeLetterDialog& letter) {
            // The letter window is shown so that layout runs and the heights checked below are
            // real.
            letter.show();
            letter.kindBox()->setCurrentIndex(2);
            QLabel* to = letter.recipientLine();
            EXPECT_EQ(to->text(), QString::fromUtf8(g.recipientLine));
            // The window grows to the lines the sentence wraps to, squeezing nothing.
            QApplication::processEvents();
            // After processEvents lets the layout settle, the label must be tall enough for its
            // wrapped text, and each enclosure box at least as tall as its size hint.
            EXPECT_GE(to->height(), to->heightForWidth(to->width()));
            for (Enclosure each :
                 {Enclosure::CopyOfId, Enclosure::ProofOfAddress, Enclosure::MarkedReportPage}) {
                QCheckBox* box = letter.enclosureBox(each);
                EXPECT_GE(box->height(), box->sizeHint().height());
            }
            PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
            letter.OnPrint();
            EXPECT_TRUE(letter.problemLine()->text().isEmpty());
        });
        text = wordsOf(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(g.address))) << text.toStdString();
        EXPECT_TRUE(
            text.contains(QStringLiteral("1. %1, account number").arg(QString::fromUtf8(g.to))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"the reports you make to the credit bureaus no longer show "
                                  u"this late payment."_qs))
            << text.toStdString();
        // A goodwill letter names neither the bureau nor its address.
        EXPECT_FALSE(text.contains(u"Experian"_qs) || text.contains(u"Allen, TX"_qs));
    }
    EXPECT_TRUE(messages.empty());
}

// settings.json has one copy in the program: a goal set in the score chart
// while the tracker is open survives a later save of Your details, and the
// other way round, with no conflicting copy and nothing else lost.
TEST_F(DisputeTracker, TheScoreChartAndYourDetailsKeepOneSettingsFile) {
    {
        // Written before start with a name and a key that no code here uses, to show that later
        // saves keep keys they do not know.
        QFile settings(folder.filePath(u"settings.json"_qs));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"yourName": "Ana Quill", "laterTool": [1, {"a": null}]})");
    }
    startWith({});
    CDisputeTrackerWindow& window = openTracker();
    host().SwitchPage(Page::CreditMonitor);
    // Opens the score chart from the Credit Monitor page with a modal script, checks the goal it
    // shows, types the new goal and presses OK; opened proves the chart ran exactly once.
    const auto setGoal = [this](const char16_t* goal, const char16_t* shown) {
        int opened = 0;
        Dialog::setModalScript([&](Dialog& chart) {
            ++opened;
            EXPECT_EQ(chart.itemText(ScoreHistoryId::Goal), shown);
            chart.setItemText(ScoreHistoryId::Goal, goal);
            chart.item(ScoreHistoryId::Goal)->setFocus();
            chart.sendCommand(IDOK, Notification::Clicked);
        });
        host().page(Page::CreditMonitor).itemAs<QPushButton>(CredMonId::Chart)->click();
        Dialog::clearModalScript();
        EXPECT_EQ(opened, 1);
    };
    // Does the same for Your details through a timer, checking the name the window opens with.
    const auto setName = [&window](const char16_t* name, const char16_t* shown) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* details = qobject_cast<CYourDetailsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(details, nullptr);
            ran = true;
            EXPECT_EQ(details->nameBox()->text().toStdU16String(), shown);
            details->nameBox()->setText(QString::fromUtf16(name));
            details->accept();
        });
        window.button(u"Your details"_qs)->click();
        EXPECT_TRUE(ran);
    };
    // Each step checks the value the step of the other kind saved before it, so neither save may
    // drop or overwrite the other's key.
    setGoal(u"720", u"");
    setName(u"Ana Q. Quill", u"Ana Quill");
    setGoal(u"750", u"720");
    setName(u"Ana Quill", u"Ana Q. Quill");

    SettingsFile kept;
    ASSERT_TRUE(kept.Load().loaded);
    EXPECT_EQ(kept.integer("goalScore"), 750);
    EXPECT_EQ(kept.text("yourName"), u"Ana Quill");
    QFile file(folder.filePath(u"settings.json"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The unknown key survives, written back with four-space indentation.
    EXPECT_TRUE(bytes.contains("\"laterTool\": [\n    1,")) << bytes.constData();
    // goalScore appears only once, so the saves did not leave two copies of it.
    EXPECT_EQ(bytes.count("goalScore"), 1);
    // No other file whose name starts with settings.json is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({u"settings.json*"_qs}, QDir::Files),
              QStringList{u"settings.json"_qs});
    EXPECT_TRUE(messages.empty());
}
} // namespace

namespace {
// Each kind of letter printed through the letter window to PDF: the lines it
// must hold and those it must not, every word whole within the page; the
// window says why no letter can be made (spoken as that sentence) and
// disables Print... meanwhile; Add sends one dispute to all three bureaus.
TEST_F(DisputeTracker, EveryKindOfLetterPrintsWholeAndRefusesWhatItCannotWrite) {
    QString longReason;
    // word0 to word9 add 6 characters each and later words add 7, so the loop stops after word32
    // at 221 characters, and then the end marker is added.
    for (int i = 0; longReason.size() < 220; ++i) {
        longReason += QStringLiteral("word%1 ").arg(i);
    }
    longReason += u"END-OF-REASON"_qs;
    // A verified dispute with a creditor, a wanted correction and a confirmation number, so the
    // dispute letter has all of those lines.
    DisputeRecord verified =
        Dispute(u"Experian", u"4111-2222", DisputeStatus::Verified, CalendarDate{2026, 1, 5});
    verified.creditor = u"First Bank";
    verified.reason = longReason.toStdU16String();
    verified.correctTo = u"a zero balance";
    verified.confirmationNumber = u"CN-2026-77";
    verified.dateAnswered = CalendarDate{2026, 2, 1};
    DisputeRecord collector =
        Dispute(u"Acme Collections", u"AC-55", DisputeStatus::Sent, CalendarDate{2026, 2, 20});
    collector.creditor = u"First Bank";
    // The collector's validation notice arrived on 15 February 2026; its 30 days run to 17 March,
    // as the rule line shows.
    collector.validationNoticeReceived = CalendarDate{2026, 2, 15};
    // Sent on 1 October 2025, this dispute is long past due by 10 March 2026, so it can take the
    // follow-up letter.
    DisputeRecord overdue =
        Dispute(u"Equifax", u"E-9", DisputeStatus::Sent, CalendarDate{2025, 10, 1});
    startWith({verified, collector, overdue});
    SettingsFile settings;
    settings.setText("yourName", u"Ana Quill");
    settings.setText("yourAddress", u"12 Birch Lane\nDover, DE 19901");
    ASSERT_TRUE(settings.Save().saved);
    CDisputeTrackerWindow& window = openTracker();
    window.setToday({2026, 3, 10});

    // The telephone typed in Your details is kept in settings.json.
    QTimer::singleShot(0, [&] {
        // The telephone number is saved through Your details before any letter is made, so every
        // letter can print it.
        auto* details = qobject_cast<CYourDetailsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(details, nullptr);
        details->telephoneBox()->setText(u"555-0100"_qs);
        details->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.button(u"Your details"_qs)->click();
    SettingsFile kept;
    ASSERT_TRUE(kept.Load().loaded);
    EXPECT_EQ(kept.text("yourTelephone"), u"555-0100");
    EXPECT_EQ(kept.text("yourName"), u"Ana Quill");

    // The collector's 30 days are shown with the dispute.
    selectRows(window, {0});
    EXPECT_TRUE(window.ruleLine()->text().contains(u"until 2026-03-17"_qs))
        << window.ruleLine()->text().toStdString();

    // Rows by recipient: Acme Collections, Equifax, Experian (then the
    // request of the method of verification, also to Experian).
    struct Case {
        int row;
        int kind;
        const char* name;
        std::vector<const char*> holds;
        std::vector<const char*> never;
    };
    // Each case names a row, a letter kind, the texts the PDF must hold, and texts it must not
    // hold, such as section numbers that belong to other kinds of letter.
    const Case cases[] = {
        {2,
         0,
         "dispute",
         {"First Bank, account number 4111-2222", "Report confirmation number: CN-2026-77",
          "Social Security number:", "END-OF-REASON", "Action wanted: correct to a zero balance",
          "Telephone: 555-0100"},
         {"1692"}},
        {0,
         0,
         "to-collector",
         {"First Bank, account number AC-55", "Action wanted: delete", "Telephone: 555-0100"},
         {"Social Security", "birth"}},
        {1, 1, "follow-up", {"1681i(a)(1)(A)", "1681i(a)(5)(A)", "E-9"}, {"1692"}},
        {2,
         3,
         "verification",
         {"1681i(a)(7)", "1681i(a)(6)(B)(iii)", "within 15 days", "END-OF-REASON"},
         {"1692"}},
        {0,
         4,
         "validation",
         {"1692g(b)", "original creditor", "February 15, 2026", "AC-55"},
         {"Social Security", "birth", "1681"}},
        {2, 5, "statement", {"1681i(b)", "I paid this account in full in 2023."}, {"1692"}},
    };
    // A high-resolution PDF printer gives the printable page rectangle that every word box must
    // fit inside.
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    const QRectF printable = paper.pageLayout().paintRectPoints().toRectF();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectRows(window, {c.row});
        const QString pdf = folder.filePath(QString::fromLatin1(c.name) + u".pdf"_qs);
        withLetter(window.button(u"Letter..."_qs), [&](CDisputeLetterDialog& letter) {
            letter.kindBox()->setCurrentIndex(c.kind);
            // The statement is set for every kind; only the statement letter's case expects to
            // find it in the PDF.
            letter.statementBox()->setPlainText(u"I paid this account in full in 2023."_qs);
            EXPECT_EQ(letter.problemLine()->text(), QString());
            // The problem line must be empty and Print... enabled before the letter is printed.
            ASSERT_TRUE(letter.printButton()->isEnabled());
            PrintDialog::setScript([&] { return PrintDialogChoice::pdfFile(pdf); });
            letter.printButton()->click();
        });
        const QString text = wordsOf(pdf);
        for (const char* expected : c.holds) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.toStdString();
        }
        for (const char* absent : c.never) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
        }
        EXPECT_TRUE(text.contains(u"Ana Quill"_qs));
        // No ellipsis character may appear, so no text was shortened to fit.
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        // boxProblems lists each word that falls outside the printable area; an empty list means
        // every word fits.
        EXPECT_EQ(PdfWords(pdf).boxProblems(printable), std::vector<std::string>{});
    }
    // The method of verification request printed is tracked with its due date.
    const DisputeRecord& request = window.log().disputes.back();
    // Printing the verification request added a fourth dispute to the log.
    EXPECT_EQ(window.log().disputes.size(), 4u);
    EXPECT_EQ(request.accountNumber, u"4111-2222");
    EXPECT_EQ(request.status, DisputeStatus::Sent);
    // The expected due date, 30 March 2026, equals today, 10 March, plus 5 days for the mail plus
    // the 15 days the letter names.
    EXPECT_EQ(request.dueDateSet, (CalendarDate{2026, 3, 30}));
    // The 220-character reason is printed whole, every word in its order.
    EXPECT_TRUE(wordsOf(folder.filePath(u"dispute.pdf"_qs)).contains(longReason));

    // No letter can be made: the sentence is what a screen reader says, and
    // Print... waits until one can.
    std::u16string over;
    // 101 words are too many for the statement letter, as the sentence checked after the loop
    // shows.
    for (int i = 0; i < 101; ++i) {
        over += u"word ";
    }
    struct Refused {
        int row;
        int kind;
        std::u16string statement;
        std::u16string why;
    };
    // Row 1 is not verified, row 2 has no collector, and the last case is a statement that is too
    // long.
    const Refused refused[] = {
        {1, 3, u"", kAfterVerifiedOnly},
        {2, 4, u"", kValidationNeedsCollection},
        {2, 5, over, WhyNoStatement(over)},
    };
    for (const Refused& r : refused) {
        selectRows(window, {r.row});
        withLetter(window.button(u"Letter..."_qs), [&](CDisputeLetterDialog& letter) {
            letter.kindBox()->setCurrentIndex(r.kind);
            letter.statementBox()->setPlainText(QString::fromStdU16String(r.statement));
            // The why line is found by its object name, whyNoLetter.
            auto* why = letter.findChild<QLabel*>(u"whyNoLetter"_qs);
            ASSERT_NE(why, nullptr);
            EXPECT_EQ(why->text(), QString::fromStdU16String(r.why));
            // Its accessible name is the sentence itself, so a screen reader speaks it.
            EXPECT_EQ(why->accessibleName(), why->text());
            EXPECT_FALSE(letter.printButton()->isEnabled());
        });
    }
    EXPECT_TRUE(WhyNoStatement(over).starts_with(u"The statement has 101 words"));

    // One dispute added for all three bureaus: three disputes, tracked apart.
    withEntry(window.button(u"Add..."_qs), [](CDisputeEntryDialog& entry) {
        // The all-bureaus box must be visible within the entry window for a new dispute.
        ASSERT_TRUE(entry.allBureausBox()->isVisibleTo(&entry));
        entry.allBureausBox()->setChecked(true);
        entry.accountBox()->setText(u"TRI-3"_qs);
        entry.reasonBox()->setPlainText(u"Not mine"_qs);
        entry.accept();
    });
    // Collecting the recipients of TRI-3 and sorting them checks that each bureau got one dispute,
    // whatever order the log holds them in.
    std::vector<std::u16string> recipients;
    for (const DisputeRecord& d : window.log().disputes) {
        if (d.accountNumber == u"TRI-3") {
            recipients.push_back(d.recipient);
        }
    }
    std::sort(recipients.begin(), recipients.end());
    EXPECT_EQ(recipients, (std::vector<std::u16string>{u"Equifax", u"Experian", u"Trans Union"}));
}
} // namespace

} // namespace tallivant::ui
