/*
 * Implements the Credit Monitor fixture's helpers. start writes the starting save file into the
 * temporary folder and opens the program on the monitor page. page and list reach the score list,
 * and rows reads its shown texts back. The click helpers drive buttons, the filter, headers and
 * rows, processing events after each one. answerEntryDialog installs a modal script that records,
 * fills and confirms each entry dialog. path joins a name to the folder member, and both start and
 * fileBytes go through it.
 */
#include "CreditMonitorFixture.h"

#include "monitor/AddItemTemplate.h"
#include "monitor/CredMonTemplate.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "platform/DatePicker.h"
#include "platform/Dialog.h"
#include "platform/ReportList.h"
#include "tests/support/Days.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <iterator>

namespace tallivant::ui {

int CreditMonitorFixture::answerMessage(const MessageRequest& request) {
    // With no answer set, every message box is answered OK.
    return answer ? answer(request) : IDOK;
}

void CreditMonitorFixture::start(const std::vector<std::uint8_t>& bytes) {
    // An empty byte vector writes nothing, so no new save file is put in place.
    if (!bytes.empty()) {
        // The stream closes at the end of this block, so the bytes are flushed before startProgram
        // reads them.
        std::ofstream out(path("monitor.sav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    startProgram(kMonitorPage);
}

void CreditMonitorFixture::start(const ScoreCollection& log) {
    // Uses the same encoder the tests compare fileBytes against.
    start(ScoreFile::Bytes(log));
}

CCredMonDialog& CreditMonitorFixture::page() {
    return static_cast<CCredMonDialog&>(host().page(kMonitorPage));
}

ReportList& CreditMonitorFixture::list() {
    return *page().itemAs<ReportList>(CredMonId::ScoreList);
}

std::vector<std::vector<std::u16string>> CreditMonitorFixture::rows() {
    const ReportListModel& shown = list().model();
    // Rows are sized up front and filled column by column with the model's texts, so a filtered
    // list yields only its shown rows.
    std::vector<std::vector<std::u16string>> texts(static_cast<std::size_t>(shown.rowCount()));
    for (int row = 0; row < shown.rowCount(); ++row) {
        for (int column = 0; column < shown.columnCount(); ++column) {
            texts[static_cast<std::size_t>(row)].push_back(shown.text(row, column));
        }
    }
    return texts;
}

void CreditMonitorFixture::click(int id) {
    page().itemAs<QPushButton>(id)->click();
    // Lets queued work from the click run before the test checks the result.
    QApplication::processEvents();
}

void CreditMonitorFixture::chooseFilter(int index) {
    auto* combo = page().itemAs<QComboBox>(CredMonId::BureauFilter);
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so it is
    // emitted here to act as the user.
    emit combo->activated(index);
    QApplication::processEvents();
}

void CreditMonitorFixture::clickHeader(int column) {
    QHeaderView* header = list().header();
    // Aims at the middle of the section in viewport coordinates; a section at 0 that is 60 wide
    // gives x 30.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

void CreditMonitorFixture::clickRow(int row, bool control) {
    ReportList& shown = list();
    // Scrolling first keeps the row inside the viewport, so the click lands on it.
    shown.scrollTo(shown.model().index(row, 0));
    const QRect cell = shown.visualRect(shown.model().index(row, 0));
    QTest::mouseClick(shown.viewport(), Qt::LeftButton,
                      control ? Qt::ControlModifier : Qt::KeyboardModifiers(), cell.center());
    QApplication::processEvents();
}

void CreditMonitorFixture::doubleClickRow(int row) {
    ReportList& shown = list();
    const QRect cell = shown.visualRect(shown.model().index(row, 0));
    // A double-click is the second press of a click, as the toolkit reports it.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(shown.viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
}

EntryFields CreditMonitorFixture::shown(Dialog& dialog) {
    // Reads the fields in EntryFields order: bureau, picker time, name, score, notes.
    return {dialog.listSelection(AddItemId::Bureau),
            dialog.itemAs<DatePicker>(AddItemId::Date)->time(), dialog.itemText(AddItemId::Name),
            dialog.itemText(AddItemId::Score), dialog.itemText(AddItemId::Notes)};
}

void CreditMonitorFixture::type(Dialog& dialog, const EntryFields& typed) {
    // A bureau of -1 or a year of 0 leaves that field alone. The texts are always set, so an empty
    // one clears the box.
    if (typed.bureau >= 0) {
        dialog.setListSelection(AddItemId::Bureau, typed.bureau);
    }
    if (typed.date.year != 0) {
        dialog.itemAs<DatePicker>(AddItemId::Date)->setTime(typed.date);
    }
    dialog.setItemText(AddItemId::Name, typed.name);
    dialog.setItemText(AddItemId::Score, typed.score);
    dialog.setItemText(AddItemId::Notes, typed.notes);
}

void CreditMonitorFixture::answerEntryDialog(const EntryFields& typed, EntryFields* opened) {
    // The script stays installed until it is replaced; opened must outlive every dialog it fills.
    Dialog::setModalScript([this, typed, opened](Dialog& dialog) {
        ++dialogsOpened;
        if (opened != nullptr) {
            *opened = shown(dialog);
        }
        type(dialog, typed);
        // OK is sent once; a dialog that refuses the input is left open.
        dialog.sendCommand(IDOK, Notification::Clicked);
    });
}

std::vector<std::uint8_t> CreditMonitorFixture::fileBytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    // Reads the whole file; a missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CreditMonitorFixture::path(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
}

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    DateTime date = Day(year, month, day, hour, minute, second);
    // The day of the week as the date picker gives it: Sunday is 0.
    date.weekday = static_cast<std::uint16_t>(QDate(year, month, day).dayOfWeek() % 7);
    return date;
}

ScoreRecord Score(int bureau, DateTime date, std::u16string name, int score, int progress,
                  std::u16string notes) {
    // Fields not assigned below keep ScoreRecord's defaults.
    ScoreRecord record;
    record.bureau = bureau;
    record.date = date;
    record.name = std::move(name);
    record.score = score;
    record.progress = progress;
    record.notes = std::move(notes);
    return record;
}

} // namespace tallivant::ui
