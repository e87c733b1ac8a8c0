#include "CreditMonitorFixture.h"
#include "ModelMirror.h"
#include "tests/ui/ScoreBureaus.h"

#include "common/ImportPreviewTemplate.h"
#include "platform/FileChooser.h"

#include "monitor/AddItemTemplate.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "monitor/logic/ScoreList.h"
#include "monitor/logic/ScoreOrder.h"
#include "platform/DatePicker.h"
#include "platform/ReportList.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tallivant::ui {

namespace {
using Rows = std::vector<std::vector<std::u16string>>;

// The example log of four readings, stored out of order and with stale progress.
const ScoreCollection kExampleFile = {
    Score(kEquifax, At(2008, 9, 1), u"Autumn", 620, 999, u"goal\r\n700"),
    Score(kFico, At(2008, 7, 1), u"Summer", 700, 5),
    Score(kEquifax, At(2008, 6, 1), u"June", 640, -1),
    Score(kEquifax, At(2008, 3, 1), u"Spring", 600, 7),
};
// The same log as the page holds it: by date, progress against the latest
// earlier reading of the same bureau.
const ScoreCollection kExampleShown = {
    Score(kEquifax, At(2008, 3, 1), u"Spring", 600, 0),
    Score(kEquifax, At(2008, 6, 1), u"June", 640, 40),
    Score(kFico, At(2008, 7, 1), u"Summer", 700, 0),
    Score(kEquifax, At(2008, 9, 1), u"Autumn", 620, -20, u"goal\r\n700"),
};

class CreditMonitorPageTest : public CreditMonitorFixture {
protected:
    // The page shows exactly these records, in this order, and the file holds them.
    void expectLog(const ScoreCollection& expected, const char* when) {
        Rows shown;
        for (const ScoreRecord& r : expected) {
            shown.push_back(RowOf(r));
        }
        EXPECT_EQ(rows(), shown) << when;
        EXPECT_EQ(fileBytes(), ScoreFile::Bytes(expected)) << when;
    }
    static std::vector<std::u16string> RowOf(const ScoreRecord& r) {
        const char16_t* bureaus[] = {u"Equifax", u"Experian", u"Trans Union", u"FICO"};
        auto twoDigits = [](int v) {
            return std::u16string(v < 10 ? u"0" : u"") + QString::number(v).toStdU16String();
        };
        std::u16string notes = r.notes;
        for (std::size_t at = notes.find(u"\r\n"); at != std::u16string::npos;
             at = notes.find(u"\r\n")) {
            notes.replace(at, 2, u" ");
        }
        return {twoDigits(r.date.day) + u"/" + twoDigits(r.date.month) + u"/" +
                    QString::number(r.date.year).toStdU16String(),
                r.name,
                r.bureau >= 0 && r.bureau < 4 ? std::u16string(bureaus[r.bureau])
                                              : QString::number(r.bureau).toStdU16String(),
                QString::number(r.score).toStdU16String(),
                QString::number(r.progress).toStdU16String(),
                notes};
    }
    EntryFields entry(int bureau, DateTime date, std::u16string name, int score) {
        return {bureau, date, std::move(name), QString::number(score).toStdU16String(), u""};
    }
};
// The locale the program finds as the user's while it lives.
class DefaultLocale {
public:
    explicit DefaultLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~DefaultLocale() { QLocale::setDefault(kept_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale kept_;
};
} // namespace

TEST_F(CreditMonitorPageTest, OpensOnTheWholeLogByDateWithEveryProgressRecomputed) {
    start(kExampleFile);
    EXPECT_EQ(rows(), (Rows{{u"01/03/2008", u"Spring", u"Equifax", u"600", u"0", u""},
                            {u"01/06/2008", u"June", u"Equifax", u"640", u"40", u""},
                            {u"01/07/2008", u"Summer", u"FICO", u"700", u"0", u""},
                            {u"01/09/2008", u"Autumn", u"Equifax", u"620", u"-20", u"goal 700"}}));
    // Loading saves nothing.
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(kExampleFile));
    EXPECT_TRUE(messages.empty());

    auto* filter = page().itemAs<QComboBox>(CredMonId::BureauFilter);
    ASSERT_EQ(filter->count(), 5);
    EXPECT_EQ(filter->currentText(), QStringLiteral("All"));
    for (int i = 0; i < 5; ++i) {
        const char* texts[] = {"All", "Equifax", "Experian", "Trans Union", "FICO"};
        EXPECT_EQ(filter->itemText(i), QString::fromLatin1(texts[i]));
    }
    // Six columns, each a fixed share of the list's inside width.
    const QHeaderView* header = list().header();
    ASSERT_EQ(header->count(), 6);
    const int width = list().viewport()->width();
    const double shares[] = {0.15, 0.175, 0.175, 0.1, 0.15, 0.25};
    const char* headings[] = {"Date", "Name", "Bureau", "Score", "Progress", "Notes/Goals"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(header->sectionSize(i), static_cast<int>(width * shares[i])) << i;
        EXPECT_EQ(list().model().headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromLatin1(headings[i]));
    }
}

TEST_F(CreditMonitorPageTest, AddWritesTheOneEntryFileByteForByte) {
    start();
    const QDateTime before = QDateTime::currentDateTime();
    EntryFields opened;
    answerEntryDialog(entry(kEquifax, At(2008, 3, 5, 14, 30, 15), u"Bank", 650), &opened);
    click(CredMonId::Add);
    const QDateTime after = QDateTime::currentDateTime();

    // A new entry opens on Equifax, the time of opening, an empty name, 0 and no notes.
    EXPECT_EQ(opened.bureau, kEquifax);
    const QDateTime openedAt(QDate(opened.date.year, opened.date.month, opened.date.day),
                             QTime(opened.date.hour, opened.date.minute, opened.date.second));
    EXPECT_GE(openedAt.secsTo(before), -1);
    EXPECT_LE(openedAt.secsTo(after), 1);
    EXPECT_EQ(opened.name, u"");
    EXPECT_EQ(opened.score, u"0");
    EXPECT_EQ(opened.notes, u"");

    const std::vector<std::uint8_t> expected = {
        0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x0E, 0x00, 0x00, 0x00,
        0x1E, 0x00, 0x03, 0x00, 0x0F, 0x00, 0xD8, 0x07, 0xFF, 0xFE, 0xFF, 0x04,
        0x42, 0x00, 0x61, 0x00, 0x6E, 0x00, 0x6B, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x8A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00};
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_EQ(rows(), (Rows{{u"05/03/2008", u"Bank", u"Equifax", u"650", u"0", u""}}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditMonitorPageTest, EveryChangeRecomputesProgressSortsAndSaves) {
    start(kExampleFile);
    ScoreCollection log = kExampleShown;

    // An entry earlier than every other of its bureau is its first reading and
    // changes the progress of the one that used to be.
    answerEntryDialog(entry(kEquifax, At(2008, 1, 10), u"New year", 550));
    click(CredMonId::Add);
    log = {Score(kEquifax, At(2008, 1, 10), u"New year", 550, 0),
           Score(kEquifax, At(2008, 3, 1), u"Spring", 600, 50), log[1], log[2], log[3]};
    expectLog(log, "after adding the earliest reading");

    // Two readings of one day are told apart by their time of day.
    answerEntryDialog(entry(kFico, At(2008, 7, 1, 9), u"Morning", 650));
    click(CredMonId::Add);
    answerEntryDialog(entry(kFico, At(2008, 7, 1, 17), u"Evening", 660));
    click(CredMonId::Add);
    log = {log[0],
           log[1],
           log[2],
           Score(kFico, At(2008, 7, 1), u"Summer", 700, 0),
           Score(kFico, At(2008, 7, 1, 9), u"Morning", 650, -50),
           Score(kFico, At(2008, 7, 1, 17), u"Evening", 660, 10),
           log[4]};
    expectLog(log, "after two readings of one day");

    // Edit: the entry at the selection mark changes and, its key unchanged,
    // goes after the entries that share it.
    clickRow(3);
    EntryFields opened;
    answerEntryDialog({kFico, At(2008, 7, 1, 9), u"Summer", u"640", u""}, &opened);
    click(CredMonId::Edit);
    EXPECT_EQ(opened.name, u"Summer");
    EXPECT_EQ(opened.score, u"700");
    log = {log[0],
           log[1],
           log[2],
           Score(kFico, At(2008, 7, 1, 9), u"Morning", 650, 0),
           Score(kFico, At(2008, 7, 1, 9), u"Summer", 640, 0),
           Score(kFico, At(2008, 7, 1, 17), u"Evening", 660, 10),
           log[6]};
    expectLog(log, "after moving a reading onto another's time");

    // Delete: only the entry at the selection mark goes, however many are selected.
    clickRow(0);
    clickRow(5, true);
    clickRow(1, true);
    ASSERT_EQ(list().selectedRows().size(), 3u);
    click(CredMonId::Delete);
    log = {Score(kEquifax, At(2008, 1, 10), u"New year", 550, 0),
           Score(kEquifax, At(2008, 6, 1), u"June", 640, 90),
           log[3],
           log[4],
           log[5],
           Score(kEquifax, At(2008, 9, 1), u"Autumn", 620, -20, u"goal\r\n700")};
    expectLog(log, "after deleting the marked reading");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditMonitorPageTest, TheFirstOfEqualTimesInTheLogIsThePreviousReading) {
    // Two Experian readings at the same second, the 610 first in the file; a
    // later reading is measured against the first of them.
    start(ScoreCollection{Score(kExperian, At(2009, 2, 2, 8), u"B", 610),
                          Score(kExperian, At(2009, 2, 2, 8), u"A", 600)});
    answerEntryDialog(entry(kExperian, At(2009, 5, 5), u"Later", 650));
    click(CredMonId::Add);
    expectLog({Score(kExperian, At(2009, 2, 2, 8), u"B", 610, 0),
               Score(kExperian, At(2009, 2, 2, 8), u"A", 600, 0),
               Score(kExperian, At(2009, 5, 5), u"Later", 650, 40)},
              "after a reading later than the tie");
}

TEST_F(CreditMonitorPageTest, TheFilterShowsOneBureauAndItsRowsLeadToTheirRecords) {
    const ScoreCollection log = {Score(kExperian, At(2008, 1, 1), u"X1", 600),
                                 Score(kEquifax, At(2008, 2, 1), u"E1", 610),
                                 Score(kExperian, At(2008, 3, 1), u"X2", 620),
                                 Score(kTransUnion, At(2008, 4, 1), u"T1", 630),
                                 Score(kExperian, At(2008, 5, 1), u"X3", 640)};
    start(log);
    chooseFilter(1 + kExperian);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[1][1], u"X2");

    // The second row shown is the second Experian record, whatever lies between.
    clickRow(1);
    EntryFields opened;
    answerEntryDialog({kExperian, At(2008, 3, 1), u"X2 changed", u"625", u""}, &opened);
    click(CredMonId::Edit);
    EXPECT_EQ(opened.name, u"X2");
    EXPECT_EQ(opened.bureau, kExperian);
    const ScoreCollection edited = {Score(kExperian, At(2008, 1, 1), u"X1", 600, 0),
                                    Score(kEquifax, At(2008, 2, 1), u"E1", 610),
                                    Score(kExperian, At(2008, 3, 1), u"X2 changed", 625, 25),
                                    Score(kTransUnion, At(2008, 4, 1), u"T1", 630),
                                    Score(kExperian, At(2008, 5, 1), u"X3", 640, 15)};
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(edited));
    EXPECT_EQ(rows(), (Rows{RowOf(edited[0]), RowOf(edited[2]), RowOf(edited[4])}));

    // An Equifax entry added under the Experian filter is saved but not shown.
    answerEntryDialog(entry(kEquifax, At(2008, 6, 1), u"E2", 650));
    click(CredMonId::Add);
    EXPECT_EQ(rows(), (Rows{RowOf(edited[0]), RowOf(edited[2]), RowOf(edited[4])}));
    const ScoreRecord added = Score(kEquifax, At(2008, 6, 1), u"E2", 650, 40);
    ScoreCollection withAdded = edited;
    withAdded.push_back(added);
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(withAdded));
    chooseFilter(1 + kEquifax);
    EXPECT_EQ(rows(), (Rows{RowOf(edited[1]), RowOf(added)}));
    chooseFilter(0);
    EXPECT_EQ(rows().size(), 6u);

    // Deleting through a filter removes the record its row shows.
    chooseFilter(1 + kTransUnion);
    clickRow(0);
    click(CredMonId::Delete);
    EXPECT_TRUE(rows().empty());
    chooseFilter(0);
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes({edited[0], edited[1], edited[2], edited[4], added}));
}

TEST_F(CreditMonitorPageTest, HeaderClicksSortAndReverseWithoutSaving) {
    const ScoreCollection log = {
        Score(kEquifax, At(2008, 1, 1), u"b", 700), Score(kEquifax, At(2008, 2, 1), u"B", 650),
        Score(kFico, At(2008, 3, 1), u"a", 700), Score(kFico, At(2008, 4, 1), u"c", 650),
        Score(kExperian, At(2008, 5, 1), u"d", 640)};
    start(log);
    auto names = [this] {
        std::u16string order;
        for (const auto& row : rows()) {
            order += row[1];
        }
        return order;
    };
    EXPECT_EQ(names(), u"bBacd");
    const struct {
        int column;
        const char16_t* order;
    } clicks[] = {
        {0, u"dcaBb"},                // Date was already the sort column: descending
        {0, u"bBacd"},                // and back
        {1, u"Babcd"},                // names by code unit: capitals first
        {1, u"dcbaB"}, {2, u"bBdca"}, // Equifax, Experian, Trans Union, FICO; each as it stood
        {3, u"dBcba"},                // scores; equal scores keep the order they had
        {4, u"Bcdba"},                // progress; equal progress keeps the order by score
    };
    for (const auto& c : clicks) {
        clickHeader(c.column);
        EXPECT_EQ(names(), c.order) << "column " << c.column;
    }
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(log));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditMonitorPageTest, TheDeleteKeyOnTheListDoesWhatTheDeleteButtonDoes) {
    // The same row deleted by the button, then by the key, leaves the same log.
    start(kExampleFile);
    clickRow(1);
    click(CredMonId::Delete);
    const Rows byButton = rows();
    const std::vector<std::uint8_t> savedByButton = fileBytes();
    ASSERT_EQ(byButton.size(), 3u);

    start(kExampleFile);
    list().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(rows().size(), 4u) << "no row was marked";
    clickRow(1);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(rows(), byButton);
    EXPECT_EQ(fileBytes(), savedByButton);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CreditMonitorPageTest, EditDeleteAndDoubleClickNeedASelectionMark) {
    start(kExampleFile);
    answerEntryDialog(entry(kEquifax, At(2010, 1, 1), u"Never", 700));
    click(CredMonId::Edit);
    click(CredMonId::Delete);
    EXPECT_EQ(dialogsOpened, 0);
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(kExampleFile));
    EXPECT_EQ(rows().size(), 4u);

    // A double-click edits the row clicked.
    EntryFields opened;
    answerEntryDialog({kFico, At(2008, 7, 1), u"Summer", u"710", u""}, &opened);
    doubleClickRow(2);
    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_EQ(opened.name, u"Summer");
    EXPECT_EQ(rows()[2][3], u"710");

    // Cancel changes nothing.
    Dialog::setModalScript([this](Dialog& dialog) {
        ++dialogsOpened;
        dialog.setItemText(AddItemId::Score, u"800");
        dialog.sendCommand(IDCANCEL, Notification::Clicked);
    });
    const std::vector<std::uint8_t> saved = fileBytes();
    clickRow(0);
    click(CredMonId::Edit);
    click(CredMonId::Add);
    EXPECT_EQ(dialogsOpened, 3);
    EXPECT_EQ(fileBytes(), saved);
    EXPECT_EQ(rows()[0][3], u"600");
    EXPECT_EQ(rows().size(), 4u);
}

TEST_F(CreditMonitorPageTest, TheEntryDialogTakesOnlyAScoreFrom300To900) {
    const struct {
        const char16_t* typed;
        const char16_t* message; // nullptr: accepted
        const char16_t* caption;
        int stored;
    } cases[] = {
        {u"300", nullptr, nullptr, 300},
        {u"900", nullptr, nullptr, 900},
        {u"0650", nullptr, nullptr, 650},
        {u"299", u"There is Score field should contain\nvalue between 300 and 900", u"Add item", 0},
        {u"901", u"There is Score field should contain\nvalue between 300 and 900", u"Add item", 0},
        {u"0", u"There is Score field should contain\nvalue between 300 and 900", u"Add item", 0},
        {u"", u"Please enter an integer.", u"Tallivant", 0},
        {u"2147483648", u"Please enter an integer.", u"Tallivant", 0},
        // Kept as typed, never read in part as 720 or 7.
        {u"720.5", u"Please enter an integer.", u"Tallivant", 0},
        {u"7,20", u"Please enter an integer.", u"Tallivant", 0},
    };
    start();
    for (const auto& c : cases) {
        messages.clear();
        const std::vector<std::uint8_t> before = fileBytes();
        const std::size_t rowsBefore = rows().size();
        bool focused = false;
        std::u16string selected;
        Dialog::setModalScript([&](Dialog& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            type(dialog, {kTransUnion, At(2011, 11, 11), u"N", c.typed, u"n"});
            dialog.sendCommand(IDOK, Notification::Clicked);
            auto* score = dialog.itemAs<QLineEdit>(AddItemId::Score);
            focused = score->hasFocus();
            selected = score->selectedText().toStdU16String();
        });
        click(CredMonId::Add);
        const std::string typed(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed));
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.empty()) << typed;
            ASSERT_EQ(rows().size(), rowsBefore + 1) << typed;
            EXPECT_EQ(page().scores().back().score, c.stored) << typed;
            continue;
        }
        // Refused: one message, the score box selected, the dialog still open
        // (the script ended without closing it), nothing saved.
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, c.caption);
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(focused) << typed;
        EXPECT_EQ(selected, c.typed);
        EXPECT_EQ(rows().size(), rowsBefore) << typed;
        EXPECT_EQ(fileBytes(), before) << typed;
    }
}

TEST_F(CreditMonitorPageTest, EditKeepsTheStoredTimeOfDayToTheSecond) {
    DateTime stored = At(2008, 3, 5, 9, 15, 42);
    stored.millisecond = 250;
    const DefaultLocale locale("en_US");
    start(ScoreCollection{Score(kTransUnion, stored, u"Card", 700, 0, u"a\r\nb")});
    clickRow(0);
    EntryFields opened;
    Dialog::setModalScript([&](Dialog& dialog) {
        opened = shown(dialog);
        // The user changes the date by keyboard: the month steps up, then a
        // whole date is typed over the text.
        auto* picker = dialog.itemAs<DatePicker>(AddItemId::Date);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Up);
        EXPECT_EQ(picker->time(), At(2008, 4, 5, 9, 15, 42));
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(picker, QStringLiteral("4/20/2008"));
        dialog.sendCommand(IDOK, Notification::Clicked);
    });
    click(CredMonId::Edit);
    EXPECT_EQ(opened.bureau, kTransUnion);
    EXPECT_EQ(opened.date, At(2008, 3, 5, 9, 15, 42));
    EXPECT_EQ(opened.notes, u"a\r\nb");
    // The picker holds no fraction of a second.
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes({Score(kTransUnion, At(2008, 4, 20, 9, 15, 42), u"Card",
                                                   700, 0, u"a\r\nb")}));
}

TEST_F(CreditMonitorPageTest, ADateIsTypedInTheLocalesOrderAndOneThatDoesNotExistIsRefused) {
    const struct {
        const char* locale;
        const char* typed;
        const char16_t* listed;       // empty: refused
        const char* notice = nullptr; // null: not a date
    } cases[] = {
        {"en_US", "3/15/2025", u"15/03/2025"},
        {"en_US", "03152025", u"15/03/2025"},
        {"en_US", "2/29/2024", u"29/02/2024"},
        {"en_US", "2/29/2025", u""},
        {"en_US", "15/3/2025", u""},
        {"en_GB", "15/3/2025", u"15/03/2025"},
        {"en_GB", "5.1.2025", u"05/01/2025"},
        {"en_GB", "1532025", u"15/03/2025"},
        {"en_GB", "31/2/2025", u""},
        {"en_GB", "29/2/2023", u""},
        {"en_GB", "3/15/2025", u""},
        // Dated before the chart and Progress can place a reading.
        {"en_US", "12/31/1899", u"", "Type a date from 1/1/1900 to 12/31/9999"},
        {"en_GB", "31/12/1899", u"", "Type a date from 01/01/1900 to 31/12/9999"},
        {"en_US", "1/1/1900", u"01/01/1900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        const bool us = std::string(c.locale) == "en_US";
        const DefaultLocale locale(c.locale);
        start(ScoreCollection{});
        bool refused = false;
        Dialog::setModalScript([&](Dialog& dialog) {
            ++dialogsOpened;
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            auto* picker = dialog.itemAs<DatePicker>(AddItemId::Date);
            const QString order =
                us ? QStringLiteral("month/day/year") : QStringLiteral("day/month/year");
            EXPECT_EQ(dialog.itemText(AddItemId::DateOrder), order.toStdU16String());
            const QWidget* hint = dialog.item(AddItemId::DateOrder);
            EXPECT_TRUE(hint != nullptr && hint->isVisible());
            EXPECT_EQ(picker->accessibleDescription(), order);
            dialog.setItemText(AddItemId::Name, u"Typed");
            dialog.setItemText(AddItemId::Score, u"700");
            // Reached by Tab from the bureau list, the date is typed over whole.
            dialog.item(AddItemId::Bureau)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), picker);
            QTest::keyClicks(picker, QString::fromLatin1(c.typed));
            QTest::keyClick(picker, Qt::Key_Return);
            if (std::u16string_view(c.listed).empty()) {
                // Still open, the text as typed, the focus on it and a notice at it.
                refused = true;
                EXPECT_EQ(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->text(), QString::fromLatin1(c.typed));
                const QString notice =
                    c.notice != nullptr ? QString::fromLatin1(c.notice)
                    : us
                        ? QStringLiteral("Not a date: type it as month/day/year, such as 3/15/2025")
                        : QStringLiteral(
                              "Not a date: type it as day/month/year, such as 15/03/2025");
                bool shown = false;
                for (QLabel* label : dialog.findChildren<QLabel*>()) {
                    shown = shown || (label->isVisible() && label->text() == notice);
                }
                EXPECT_TRUE(shown);
                // Pressing OK instead refuses it the same way.
                QTest::mouseClick(dialog.item(IDOK), Qt::LeftButton);
                EXPECT_EQ(QApplication::focusWidget(), picker);
                EXPECT_EQ(picker->text(), QString::fromLatin1(c.typed));
                dialog.sendCommand(IDCANCEL, Notification::Clicked);
            }
            dialog.hide();
        });
        click(CredMonId::Add);
        Dialog::clearModalScript();
        EXPECT_EQ(dialogsOpened, 1);
        EXPECT_EQ(refused, std::u16string_view(c.listed).empty());
        if (refused) {
            EXPECT_TRUE(rows().empty());
        } else {
            ASSERT_EQ(rows().size(), 1u);
            EXPECT_EQ(rows()[0][0], c.listed);
        }
        EXPECT_TRUE(messages.empty());
        dialogsOpened = 0;
    }
}

TEST_F(CreditMonitorPageTest, TextsAreKeptExactlyAsTypedAndTheScoreBoxTakesOnlyDigits) {
    start();
    Dialog::setModalScript([&](Dialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // Tab order starts at OK and passes Cancel, the bureau and the date
        // (in one step: Tab leaves the picker) on its way to the name.
        EXPECT_EQ(QApplication::focusWidget(), dialog.item(IDOK));
        for (int id :
             {IDCANCEL, int(AddItemId::Bureau), int(AddItemId::Date), int(AddItemId::Name)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dialog.item(id)) << id;
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  Bank  "));
        auto* score = dialog.itemAs<QLineEdit>(AddItemId::Score);
        score->clear();
        QTest::keyClicks(score, QStringLiteral("6a5-0+"));
        EXPECT_EQ(score->text(), QStringLiteral("650"));
        // A pasted sign is refused with the rest of the paste.
        QApplication::clipboard()->setText(QStringLiteral("-7"));
        score->paste();
        EXPECT_EQ(score->text(), QStringLiteral("650"));
        // Enter in the notes box starts a new line instead of pressing OK.
        QWidget* notes = dialog.item(AddItemId::Notes);
        notes->setFocus();
        QTest::keyClicks(notes, QString::fromUtf16(u" first\u00a0line"));
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, QStringLiteral("second "));
        QTest::keyClick(notes, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(notes, QStringLiteral("third"));
        QApplication::processEvents();
        EXPECT_EQ(rows().size(), 0u);
        // Enter anywhere else presses OK.
        QTest::keyClick(dialog.item(AddItemId::Name), Qt::Key_Return);
    });
    click(CredMonId::Add);
    ASSERT_EQ(page().scores().size(), 1u);
    const ScoreRecord& saved = page().scores().front();
    EXPECT_EQ(saved.name, u"  Bank  ");
    EXPECT_EQ(saved.score, 650);
    EXPECT_EQ(saved.notes, u" first\u00a0line\r\nsecond \r\nthird");
    EXPECT_EQ(rows()[0][5], u" first\u00a0line second  third");
}

TEST_F(CreditMonitorPageTest, BackSavesAndAFailedSaveKeepsThePageAndIsAskedAboutOnClosing) {
    start(kExampleFile);
    click(CredMonId::Back);
    EXPECT_EQ(host().visiblePage(), Page::Menu);
    // Back writes the log in the order shown.
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(kExampleShown));
    EXPECT_EQ(page().unsavedFile(), u"");

    host().SwitchPage(kMonitorPage);
    ASSERT_EQ(::chmod(path("monitor.sav").c_str(), 0444), 0);
    answerEntryDialog(entry(kEquifax, At(2009, 1, 1), u"Kept", 700));
    click(CredMonId::Add);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Access to monitor.sav was denied.");
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages[0].caption, u"Tallivant");
    // The change is on screen and in memory; the file is as it was.
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(kExampleShown));
    EXPECT_EQ(page().unsavedFile(), u"monitor.sav");
    click(CredMonId::Back);
    EXPECT_EQ(host().visiblePage(), kMonitorPage);
    EXPECT_EQ(messages.size(), 2u);

    // Closing asks; Cancel stays, Yes tries again (and fails while the file is
    // read-only, so the question comes back), then Yes once it can be written.
    std::vector<int> answers = {IDCANCEL, MessageBoxes::IDYES, MessageBoxes::IDYES};
    std::vector<std::u16string> asked;
    answer = [&](const MessageRequest& request) {
        if (request.buttons != MessageButtons::YesNoCancel) {
            return IDOK;
        }
        asked.push_back(request.text);
        const int given = answers.front();
        answers.erase(answers.begin());
        if (answers.empty()) {
            ::chmod(path("monitor.sav").c_str(), 0644);
        }
        return given;
    };
    host().close();
    EXPECT_TRUE(host().isVisible());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(u"monitor.sav"), std::u16string::npos);
    host().close();
    EXPECT_FALSE(host().isVisible());
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(page().unsavedFile(), u"");
    ScoreCollection saved = kExampleShown;
    saved.push_back(Score(kEquifax, At(2009, 1, 1), u"Kept", 700, 80));
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(saved));
}

TEST_F(CreditMonitorPageTest, ClosingWithoutSavingAgainLeavesTheFileAsItWas) {
    start(kExampleFile);
    ASSERT_EQ(::chmod(path("monitor.sav").c_str(), 0444), 0);
    clickRow(0);
    click(CredMonId::Delete);
    ASSERT_EQ(page().unsavedFile(), u"monitor.sav");
    answer = [](const MessageRequest& request) {
        return request.buttons == MessageButtons::YesNoCancel ? MessageBoxes::IDNO : IDOK;
    };
    host().close();
    EXPECT_FALSE(host().isVisible());
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(kExampleFile));
}

TEST_F(CreditMonitorPageTest, ADamagedFileIsReportedShowsNothingAndIsKeptBeforeTheNextSave) {
    // A count of three, then one whole entry and half of the next.
    std::vector<std::uint8_t> bytes = ScoreFile::Bytes({kExampleFile[0], kExampleFile[1]});
    bytes[0] = 3;
    bytes.resize(bytes.size() - 10);
    start(bytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"An attempt was made to access monitor.sav past its end.");
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(rows().empty());

    messages.clear();
    answerEntryDialog(entry(kEquifax, At(2008, 10, 1), u"After", 630));
    click(CredMonId::Add);
    // The entry read before the damage shows with the new one; the damaged
    // file is kept under another name before the log is written.
    expectLog({Score(kEquifax, At(2008, 9, 1), u"Autumn", 620, 0, u"goal\r\n700"),
               Score(kEquifax, At(2008, 10, 1), u"After", 630, 10)},
              "after the first change");
    EXPECT_EQ(fileBytes("monitor.sav.damaged-1"), bytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
}

namespace {
// What a screen reader says for an input: its labelled-by relation where it
// has one (a drop-down list is named by its value), else its name.
QString spokenLabel(QWidget* widget) {
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(widget);
    const auto labels = input->relations(QAccessible::Label);
    if (!labels.isEmpty()) {
        return labels.front().first->text(QAccessible::Name);
    }
    return input->text(QAccessible::Name);
}
} // namespace

TEST_F(CreditMonitorPageTest, ScreenReadersHearTheLabelsAndReadTheTable) {
    start(kExampleFile);
    EXPECT_EQ(spokenLabel(page().item(CredMonId::BureauFilter)), QStringLiteral("Bureau"));

    // The table: its cells, its column headings and which rows are selected.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4);
    EXPECT_EQ(cells->columnCount(), 6);
    QAccessibleInterface* cell = cells->cellAt(3, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("goal 700"));
    const auto headings = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings[0]->text(QAccessible::Name), QStringLiteral("Notes/Goals"));
    clickRow(1);
    EXPECT_EQ(cells->selectedRows(), QList<int>{1});
    EXPECT_TRUE(cells->cellAt(1, 0)->state().selected);

    // Every input of the entry dialog, whose labels all come before the inputs.
    std::vector<QString> heard;
    Dialog::setModalScript([&](Dialog& dialog) {
        for (int id : {AddItemId::Bureau, AddItemId::Date, AddItemId::Name, AddItemId::Score,
                       AddItemId::Notes}) {
            heard.push_back(spokenLabel(dialog.item(id)));
        }
    });
    click(CredMonId::Add);
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("Bureau"), QStringLiteral("Date"),
                                           QStringLiteral("Name"), QStringLiteral("Score"),
                                           QStringLiteral("Notes/Goals")}));
}

TEST_F(CreditMonitorPageTest, EntriesNoDialogCouldMakeAreShownKeptAndNeverStopAChange) {
    // From a damaged or foreign file: a bureau number beyond FICO, a date
    // before 1970 and a thirteenth month.
    DateTime thirteenth = At(2008, 12, 1);
    thirteenth.month = 13;
    const ScoreRecord unknownBureau = Score(7, At(2008, 5, 1), u"Seven", 650, 33);
    start(ScoreCollection{Score(kEquifax, thirteenth, u"Thirteenth", 700),
                          Score(kEquifax, At(2008, 6, 1), u"June", 600), unknownBureau,
                          Score(kEquifax, At(1969, 12, 31), u"Old", 500)});
    // By time value: the old date before every other, the thirteenth month as
    // January of the next year. An unknown bureau keeps its stored progress
    // and shows its number; an entry before 1970 is nobody's previous reading.
    ScoreCollection log = {Score(kEquifax, At(1969, 12, 31), u"Old", 500, 0), unknownBureau,
                           Score(kEquifax, At(2008, 6, 1), u"June", 600, 0),
                           Score(kEquifax, thirteenth, u"Thirteenth", 700, 100)};
    EXPECT_EQ(rows()[1],
              (std::vector<std::u16string>{u"01/05/2008", u"Seven", u"7", u"650", u"33", u""}));
    EXPECT_EQ(rows()[3][0], u"01/13/2008");
    chooseFilter(1 + kEquifax);
    EXPECT_EQ(rows().size(), 3u);
    chooseFilter(0);

    answerEntryDialog(entry(kEquifax, At(2010, 1, 1), u"New", 720));
    click(CredMonId::Add);
    log.push_back(Score(kEquifax, At(2010, 1, 1), u"New", 720, 20));
    expectLog(log, "after an Add");

    // Edited without choosing a bureau, the entry keeps its number.
    clickRow(1);
    EntryFields opened;
    Dialog::setModalScript([&](Dialog& dialog) {
        opened = shown(dialog);
        dialog.setItemText(AddItemId::Name, u"Seven again");
        dialog.sendCommand(IDOK, Notification::Clicked);
    });
    click(CredMonId::Edit);
    EXPECT_EQ(opened.bureau, -1);
    log[1].name = u"Seven again";
    expectLog(log, "after editing the entry of an unknown bureau");
    EXPECT_TRUE(messages.empty());
}

// Add, Edit and Delete tell the list only the rows they touched. A list that
// keeps what it was told must end with the rows a whole rebuild would show:
// the log appended to (an edited entry taken out and appended), every
// progress worked out and the whole log sorted, as the page did before.
TEST_F(CreditMonitorPageTest, RowsToldOfAChangeEqualTheRowsOfAWholeRebuild) {
    const ScoreCollection log = {
        Score(kEquifax, At(2008, 3, 1), u"Spring", 600),
        Score(kEquifax, At(2008, 6, 1), u"June", 640),
        Score(kFico, At(2008, 7, 1), u"Summer", 700),
        Score(kEquifax, At(2008, 9, 1), u"Autumn", 620),
        Score(kExperian, At(2009, 2, 2, 8), u"B", 610),
        Score(kExperian, At(2009, 2, 2, 8), u"A", 600),
        Score(kExperian, At(2009, 5, 5), u"Later", 650),
    };
    enum class Action { Add, Edit, Delete };
    struct Case {
        const char* what;
        std::vector<int> headerClicks;
        int filter;
        Action action;
        int row; // the row edited or deleted
        ScoreRecord typed;
    };
    const ScoreRecord none;
    const Case cases[] = {
        {"added first: the next reading of its bureau measures against it",
         {},
         0,
         Action::Add,
         0,
         Score(kEquifax, At(2008, 1, 10), u"New", 550)},
        {"added last", {}, 0, Action::Add, 0, Score(kFico, At(2010, 1, 1), u"Last", 720)},
        {"added between two readings of its bureau",
         {},
         0,
         Action::Add,
         0,
         Score(kEquifax, At(2008, 4, 1), u"April", 610)},
        {"added onto a tie: after it, and the first of the tie stays the previous reading",
         {},
         0,
         Action::Add,
         0,
         Score(kExperian, At(2009, 2, 2, 8), u"C", 605)},
        {"the first of a tie edited: it goes after the other, which becomes the previous "
         "reading",
         {},
         0,
         Action::Edit,
         4,
         Score(kExperian, At(2009, 2, 2, 8), u"B", 615)},
        {"edited into another bureau: both bureaus' next readings change",
         {},
         0,
         Action::Edit,
         1,
         Score(kFico, At(2008, 6, 1), u"June", 640)},
        {"edited from first to last",
         {},
         0,
         Action::Edit,
         0,
         Score(kEquifax, At(2011, 1, 1), u"Spring", 600)},
        {"the first row deleted", {}, 0, Action::Delete, 0, none},
        {"the last row deleted", {}, 0, Action::Delete, 6, none},
        {"by progress: a reading whose progress changes moves too",
         {4},
         0,
         Action::Add,
         0,
         Score(kEquifax, At(2008, 1, 10), u"New", 550)},
        {"by progress, descending: a delete that changes the next reading's progress",
         {4, 4},
         0,
         Action::Delete,
         3,
         none},
        {"by name: the tie's order changed, and with it the previous reading of the next one",
         {1},
         0,
         Action::Add,
         0,
         Score(kEquifax, At(2012, 1, 1), u"Z", 700)},
        {"by date, descending",
         {0},
         0,
         Action::Add,
         0,
         Score(kEquifax, At(2008, 8, 1), u"August", 630)},
        {"by score: an equal score goes after the others",
         {3},
         0,
         Action::Edit,
         2,
         Score(kFico, At(2008, 7, 1), u"Summer", 600)},
        {"one bureau shown: an edit changes the progress of its next row",
         {},
         1 + kEquifax,
         Action::Edit,
         1,
         Score(kEquifax, At(2008, 6, 1), u"June", 700)},
        {"one bureau shown: a reading of another bureau is added unseen",
         {},
         1 + kExperian,
         Action::Add,
         0,
         Score(kEquifax, At(2008, 1, 10), u"New", 550)},
        {"one bureau shown: its first row deleted", {}, 1 + kExperian, Action::Delete, 0, none},
    };
    for (const Case& c : cases) {
        start(log);
        // The log as the page held it before: sorted by date, then by each click.
        ScoreCollection expected = log;
        int column = kScoreDateColumn;
        bool descending = false;
        UpdateProgress(expected);
        SortScores(expected, column, descending);
        for (const int clicked : c.headerClicks) {
            descending = clicked == column && !descending;
            column = clicked;
            clickHeader(clicked);
            SortScores(expected, column, descending);
        }
        chooseFilter(c.filter);

        const ModelMirror mirror(list().model());
        const auto typed = [&c](int score) {
            return EntryFields{c.typed.bureau, c.typed.date, c.typed.name,
                               QString::number(score).toStdU16String(), u""};
        };
        if (c.action == Action::Add) {
            answerEntryDialog(typed(c.typed.score));
            click(CredMonId::Add);
            expected.push_back(c.typed);
        } else {
            clickRow(c.row);
            const auto index =
                static_cast<std::size_t>(RecordIndexFromRow(expected, c.filter, c.row));
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
            if (c.action == Action::Edit) {
                answerEntryDialog(typed(c.typed.score));
                click(CredMonId::Edit);
                expected.push_back(c.typed);
            } else {
                click(CredMonId::Delete);
            }
        }
        UpdateProgress(expected);
        SortScores(expected, column, descending);

        EXPECT_EQ(rows(), FillScoreList(expected, c.filter)) << c.what;
        EXPECT_EQ(mirror.rows(), rows()) << c.what;
        EXPECT_EQ(mirror.rebuilds(), 0) << c.what;
        EXPECT_EQ(fileBytes(), ScoreFile::Bytes(expected)) << c.what;
        EXPECT_EQ(list().selectionMark(), -1) << c.what;
    }
}

// Each change is undone whole, the file back to the byte, and redone; the
// keys work wherever the focus is on the page.
TEST_F(CreditMonitorPageTest, UndoAndRedoTakeEachChangeBackToTheByteAndMakeItAgain) {
    // Two readings of one day: the first taken out comes back first.
    const ScoreCollection log = {
        Score(kEquifax, At(2008, 3, 1), u"Spring", 600, 0),
        Score(kFico, At(2008, 3, 1), u"Spring too", 710, 0),
        Score(kEquifax, At(2008, 6, 1), u"June", 640, 40),
        Score(kFico, At(2008, 7, 1), u"Summer", 700, -10),
        Score(kEquifax, At(2008, 9, 1), u"Autumn", 620, -20, u"goal\r\n700"),
    };
    start(log);
    const auto keys = [this](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QApplication::setActiveWindow(&host());
        list().setFocus();
        QTest::keyClick(&list(), key, modifiers);
        QApplication::processEvents();
    };
    const auto undo = [&] { keys(Qt::ControlModifier, Qt::Key_Z); };
    const auto redoes = std::vector<std::function<void()>>{
        [&] { keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z); },
        [&] { keys(Qt::ControlModifier, Qt::Key_Y); }};
    const auto importRows = [this](const std::string& csv) {
        std::ofstream(path("in.csv"), std::ios::binary) << csv;
        const std::u16string file = QString::fromStdString(path("in.csv")).toStdU16String();
        FileChooser::setScript([file](const FileChooser::Request&) { return std::optional(file); });
        Dialog::setModalScript([](Dialog& preview) {
            preview.sendCommand(ImportPreviewId::Ok, Notification::Clicked);
        });
        click(CredMonId::Import);
        FileChooser::clearScript();
    };
    EXPECT_FALSE(page().item(CredMonId::Undo)->isEnabled());
    EXPECT_FALSE(page().item(CredMonId::Redo)->isEnabled());

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        // On the day of another reading: among equal dates it goes last, and
        // the next reading of its bureau gets a new progress.
        {"Add",
         [&] {
             answerEntryDialog(entry(kEquifax, At(2008, 6, 1), u"Same day", 650));
             click(CredMonId::Add);
         }},
        {"Edit",
         [&] {
             clickRow(1);
             answerEntryDialog({kEquifax, At(2008, 3, 1), u"June, moved", u"610", u""});
             click(CredMonId::Edit);
         }},
        // The first of the log: the progress of its bureau's next reading changes.
        {"Delete",
         [&] {
             clickRow(0);
             click(CredMonId::Delete);
         }},
        {"Import",
         [&] {
             importRows("Date,Name,Bureau,Score\n2008-06-01,Imported,Equifax,605\n"
                        "2007-01-01,Oldest,FICO,500\n");
         }},
    };
    int each = 0;
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> before = fileBytes();
        const Rows shownBefore = rows();
        c.change();
        const std::vector<std::uint8_t> changed = fileBytes();
        ASSERT_NE(changed, before) << c.what;
        EXPECT_TRUE(page().item(CredMonId::Undo)->isEnabled()) << c.what;
        undo();
        EXPECT_EQ(fileBytes(), before) << c.what;
        EXPECT_EQ(rows(), shownBefore) << c.what;
        EXPECT_TRUE(page().item(CredMonId::Redo)->isEnabled()) << c.what;
        redoes[each++ % 2]();
        EXPECT_EQ(fileBytes(), changed) << c.what;
        undo();
        EXPECT_EQ(fileBytes(), before) << c.what;
    }

    // A new change after an undo leaves nothing to redo.
    answerEntryDialog(entry(kFico, At(2009, 1, 1), u"New", 720));
    click(CredMonId::Add);
    EXPECT_FALSE(page().item(CredMonId::Redo)->isEnabled());
    const std::vector<std::uint8_t> added = fileBytes();
    redoes[0]();
    EXPECT_EQ(fileBytes(), added);

    // Sorted by score since: the undo takes out what the Add put in and the
    // log keeps the order of the sort.
    clickHeader(kScoreScoreColumn);
    undo();
    ScoreCollection byScore = log;
    SortScores(byScore, kScoreScoreColumn, false);
    EXPECT_EQ(fileBytes(), ScoreFile::Bytes(byScore));
    EXPECT_EQ(page().scores(), byScore);
    redoes[1]();
    ASSERT_EQ(page().scores().size(), byScore.size() + 1);
    EXPECT_EQ(page().scores().back().name, u"New");
    EXPECT_TRUE(messages.empty());
}

} // namespace tallivant::ui
