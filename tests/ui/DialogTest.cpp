/*
 * Tests Dialog windows built from templates: each template row becomes a control reached by its
 * id, and handlers registered with on() in OnInitDialog receive what those controls report. Text
 * and dates set by code are not reported, while changes made through the widgets are. Further
 * tests check where a DropDownRight picker opens its calendar, how Return acts in multi-line
 * boxes, and how a modal run ends, whether driven by a static script or by real events queued on a
 * timer.
 */
#include "platform/Dialog.h"
#include "platform/DatePicker.h"
#include "platform/logic/ControlRows.h"
#include "tests/support/PopupTemplate.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace tallivant::ui {

namespace {
namespace NotesAndDateId {
enum : int { Notes = 11, Day = 12 };
} // namespace NotesAndDateId

// Two controls, each a tab stop: a bordered multi-line edit and a date picker, both watched by
// RecordingDialog.
DialogTemplate notesAndDate() {
    using namespace ControlFlag;
    return PopupTemplate(
        1, 200, 100,
        {
            Rows::Edit(NotesAndDateId::Notes, {5, 5, 100, 40}, TabStop | Border | MultiLine),
            Rows::DatePicker(NotesAndDateId::Day, {5, 50, 60, 12}, TabStop),
        });
}

// Records every change its controls report.
class RecordingDialog : public Dialog {
public:
    RecordingDialog() : Dialog(notesAndDate()) {}
    std::vector<std::pair<int, Notification>> reported;

protected:
    // Handlers are added in OnInitDialog, so anything reported before that is not recorded; each
    // handler appends its id and notification in the order they arrive.
    void OnInitDialog() override {
        on(NotesAndDateId::Notes, Notification::EditChange,
           [this](int) { reported.emplace_back(NotesAndDateId::Notes, Notification::EditChange); });
        on(NotesAndDateId::Day, Notification::DateChange,
           [this](int) { reported.emplace_back(NotesAndDateId::Day, Notification::DateChange); });
    }
};
} // namespace

TEST(DialogTest, OnlyTheUsersChangesAreReported) {
    RecordingDialog dialog;
    dialog.Create();
    DateTime day{};
    day.year = 2024;
    day.month = 2;
    day.day = 29;
    // These are changes made by code: text with a CR LF break and a leap-day date. Neither may
    // reach the handlers, and both must read back as set.
    dialog.setItemText(NotesAndDateId::Notes, u"first\r\nsecond");
    dialog.itemAs<DatePicker>(NotesAndDateId::Day)->setTime(day);
    EXPECT_TRUE(dialog.reported.empty());
    EXPECT_EQ(dialog.itemText(NotesAndDateId::Notes), u"first\r\nsecond");
    EXPECT_EQ(dialog.itemAs<DatePicker>(NotesAndDateId::Day)->time().day, 29);

    // What the user does still arrives.
    dialog.itemAs<QPlainTextEdit>(NotesAndDateId::Notes)->insertPlainText(QStringLiteral("!"));
    // Unlike setTime above, a date set through setDate is reported. The expected list also fixes
    // the order: the edit first, then the date.
    dialog.itemAs<DatePicker>(NotesAndDateId::Day)->setDate(QDate(2024, 3, 1));
    const std::vector<std::pair<int, Notification>> expected = {
        {NotesAndDateId::Notes, Notification::EditChange},
        {NotesAndDateId::Day, Notification::DateChange}};
    EXPECT_EQ(dialog.reported, expected);
}

// A template can ask for the calendar to drop down from the picker's right
// edge.
TEST(DialogTest, TheCalendarDropsDownFromTheRightEdgeWhenAsked) {
    using namespace ControlFlag;
    // The picker sits at x 120 of a 200-wide dialog, and DropDownRight asks for the calendar to
    // line up with its right edge.
    Dialog dialog(PopupTemplate(
        3, 200, 100,
        {Rows::DatePicker(NotesAndDateId::Day, {120, 5, 60, 12}, TabStop | DropDownRight)}));
    dialog.Create();
    // The dialog is moved, shown and made active so that the mouse and the keys reach the picker
    // and its positions are real screen positions.
    dialog.move(200, 100);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* picker = dialog.itemAs<DatePicker>(NotesAndDateId::Day);
    // A click on the drop-down arrow.
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 4, picker->height() / 2));
    // The calendar's top-level window is the popup; its geometry is in global coordinates, like
    // the mapped picker points below.
    QWidget* popup = picker->calendarWidget()->window();
    ASSERT_TRUE(popup->isVisible());
    const QRect shown = popup->geometry();
    // The popup's right edge meets the picker's right edge, and the popup's top meets the picker's
    // bottom.
    EXPECT_EQ(shown.left() + shown.width(), picker->mapToGlobal(QPoint(picker->width(), 0)).x());
    EXPECT_EQ(shown.top(), picker->mapToGlobal(QPoint(0, picker->height())).y());
    popup->hide();

    // The keyboard drops it down as well, at the same place.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
        // F4 and Alt+Down are both tried, and SCOPED_TRACE names the key that failed.
        SCOPED_TRACE(key);
        picker->setFocus();
        QTest::keyClick(picker, key, modifiers);
        ASSERT_TRUE(popup->isVisible());
        // Compared with the rectangle the mouse click produced, so every way of opening the
        // calendar places it the same.
        EXPECT_EQ(popup->geometry(), shown);
        popup->hide();
    }
}

namespace {
namespace FramedId {
enum : int { Frame = 10, Notes = 11, Lines = 12 };
} // namespace FramedId

// A framed group box and two multi-line edits, of which only Lines has WantReturn.
DialogTemplate framedBoxAndNotes() {
    using namespace ControlFlag;
    return PopupTemplate(
        2, 200, 120,
        {
            Rows::Group(FramedId::Frame, u"Framed", {5, 5, 190, 110}, ClientEdge | ModalFrame),
            Rows::Edit(FramedId::Notes, {10, 20, 100, 30}, TabStop | Border | MultiLine),
            Rows::Edit(FramedId::Lines, {10, 60, 100, 30},
                       TabStop | Border | MultiLine | WantReturn),
        });
}

// The template has no OK button, yet IDOK commands are counted, because Return in an edit without
// WantReturn sends one.
class EnterCountingDialog : public Dialog {
public:
    EnterCountingDialog() : Dialog(framedBoxAndNotes()) {}
    int okCommands = 0;

protected:
    void OnInitDialog() override {
        on(IDOK, Notification::Clicked, [this](int) { ++okCommands; });
    }
};
} // namespace

TEST(DialogTest, AFramedGroupBoxIsReachedByItsId) {
    EnterCountingDialog dialog;
    dialog.Create();
    ASSERT_NE(dialog.itemAs<QGroupBox>(FramedId::Frame), nullptr);
    // itemText and setItemText read and write the group box's title.
    EXPECT_EQ(dialog.itemText(FramedId::Frame), u"Framed");
    dialog.setItemText(FramedId::Frame, u"Renamed");
    EXPECT_EQ(dialog.itemAs<QGroupBox>(FramedId::Frame)->title(), QStringLiteral("Renamed"));
}

TEST(DialogTest, EnterMakesANewLineOnlyInABoxThatWantsReturn) {
    EnterCountingDialog dialog;
    dialog.Create();
    dialog.show();
    QTest::keyClicks(dialog.item(FramedId::Notes), QStringLiteral("a"));
    QTest::keyClick(dialog.item(FramedId::Notes), Qt::Key_Return);
    // In Notes, Return adds nothing to the text and raises one OK command.
    EXPECT_EQ(dialog.itemText(FramedId::Notes), u"a");
    EXPECT_EQ(dialog.okCommands, 1);

    QTest::keyClicks(dialog.item(FramedId::Lines), QStringLiteral("b"));
    QTest::keyClick(dialog.item(FramedId::Lines), Qt::Key_Return);
    // In Lines, Return adds a CR LF line break and the OK count stays at 1.
    EXPECT_EQ(dialog.itemText(FramedId::Lines), u"b\r\n");
    EXPECT_EQ(dialog.okCommands, 1);
}

namespace {
namespace NameId {
enum : int { Name = 11 };
} // namespace NameId

// OK is the default button and the name edit is listed last; the caption is set on the template
// after it is built.
DialogTemplate nameAndButtons() {
    using namespace ControlFlag;
    DialogTemplate dialog =
        PopupTemplate(3, 150, 60,
                      {
                          Rows::Button(IDOK, u"OK", {10, 40, 50, 14}, TabStop | DefaultButton),
                          Rows::Button(IDCANCEL, u"Cancel", {90, 40, 50, 14}),
                          Rows::Edit(NameId::Name, {10, 10, 130, 14}, TabStop | Border),
                      });
    dialog.caption = u"Name";
    return dialog;
}

// Ends with OK only when the name box holds something.
class NameDialog : public Dialog {
public:
    NameDialog() : Dialog(nameAndButtons()) {}
    std::u16string name;

protected:
    // With an empty name, OnOK returns without calling EndDialog, so the dialog stays open.
    void OnOK() override {
        name = itemText(NameId::Name);
        if (!name.empty()) {
            EndDialog(IDOK);
        }
    }
};

// Clears the modal script when the test ends, even when an assertion leaves the test early, so no
// later test is answered by it.
struct ModalScriptGuard {
    ~ModalScriptGuard() { Dialog::clearModalScript(); }
};
} // namespace

TEST(DialogTest, AScriptedModalRunEndsAsTheDialogDecides) {
    ModalScriptGuard guard;
    struct Case {
        const char* what;
        std::u16string typed;
        int command;
        int result;
    };
    // In the second case OK is refused and the script ends with the dialog still open; DoModal
    // then returns IDCANCEL.
    const Case cases[] = {
        {"OK with a name", u"Ann", IDOK, IDOK},
        {"OK refused while empty, nothing else ends it", u"", IDOK, IDCANCEL},
        {"Cancel", u"Ann", IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script runs in place of the user once DoModal starts.
        Dialog::setModalScript([&](Dialog& dialog) {
            dialog.setItemText(NameId::Name, c.typed);
            dialog.sendCommand(c.command, Notification::Clicked);
        });
        NameDialog dialog;
        EXPECT_EQ(dialog.DoModal(nullptr), c.result);
    }
}

TEST(DialogTest, AModalWindowEndsByItsButtonsAndByClosing) {
    NameDialog typed;
    // The zero-delay timer fires inside DoModal's event loop, so the typing and the click reach
    // the real widgets.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(typed.item(NameId::Name), QStringLiteral("Bo"));
        QTest::mouseClick(typed.itemAs<QPushButton>(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(typed.DoModal(nullptr), IDOK);
    EXPECT_EQ(typed.name, u"Bo");
    EXPECT_EQ(typed.itemText(NameId::Name), u"Bo");
    // Passing nullptr leaves the dialog without a parent, and its text can still be read after the
    // run ends.
    EXPECT_EQ(typed.parentWidget(), nullptr);

    NameDialog closed;
    // Closing the window ends the run with IDCANCEL.
    QTimer::singleShot(0, [&] { closed.window()->close(); });
    EXPECT_EQ(closed.DoModal(nullptr), IDCANCEL);
}

} // namespace tallivant::ui
