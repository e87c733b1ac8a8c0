#include "platform/Dialog.h"
#include "platform/DatePicker.h"
#include "tests/support/PopupTemplate.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {
DialogTemplate notesAndDate() {
    using namespace ControlFlag;
    return PopupTemplate(
        1, 200, 100,
        {
            {ControlKind::Edit, 11, u"", 5, 5, 100, 40, TabStop | Border | MultiLine, u""},
            {ControlKind::DatePicker, 12, u"", 5, 50, 60, 12, TabStop, u""},
        });
}

// Records every change its controls report.
class RecordingDialog : public Dialog {
public:
    RecordingDialog() : Dialog(notesAndDate()) {}
    std::vector<std::pair<int, Notification>> reported;

protected:
    void OnInitDialog() override {
        on(11, Notification::EditChange,
           [this](int) { reported.emplace_back(11, Notification::EditChange); });
        on(12, Notification::DateChange,
           [this](int) { reported.emplace_back(12, Notification::DateChange); });
    }
};
} // namespace

TEST(DialogTest, OnlyTheUsersChangesAreReported) {
    RecordingDialog dialog;
    dialog.Create();
    SystemTime day{};
    day.wYear = 2024;
    day.wMonth = 2;
    day.wDay = 29;
    dialog.setItemText(11, u"first\r\nsecond");
    dialog.itemAs<DatePicker>(12)->setTime(day);
    EXPECT_TRUE(dialog.reported.empty());
    EXPECT_EQ(dialog.itemText(11), u"first\r\nsecond");
    EXPECT_EQ(dialog.itemAs<DatePicker>(12)->time().wDay, 29);

    // What the user does still arrives.
    dialog.itemAs<QPlainTextEdit>(11)->insertPlainText(QStringLiteral("!"));
    dialog.itemAs<DatePicker>(12)->setDate(QDate(2024, 3, 1));
    const std::vector<std::pair<int, Notification>> expected = {{11, Notification::EditChange},
                                                                {12, Notification::DateChange}};
    EXPECT_EQ(dialog.reported, expected);
}

namespace {
DialogTemplate framedBoxAndNotes() {
    using namespace ControlFlag;
    return PopupTemplate(
        2, 200, 120,
        {
            {ControlKind::GroupBox, 10, u"Framed", 5, 5, 190, 110, ClientEdge | ModalFrame, u""},
            {ControlKind::Edit, 11, u"", 10, 20, 100, 30, TabStop | Border | MultiLine, u""},
            {ControlKind::Edit, 12, u"", 10, 60, 100, 30, TabStop | Border | MultiLine | WantReturn,
             u""},
        });
}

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
    ASSERT_NE(dialog.itemAs<QGroupBox>(10), nullptr);
    EXPECT_EQ(dialog.itemText(10), u"Framed");
    dialog.setItemText(10, u"Renamed");
    EXPECT_EQ(dialog.itemAs<QGroupBox>(10)->title(), QStringLiteral("Renamed"));
}

TEST(DialogTest, EnterMakesANewLineOnlyInABoxThatWantsReturn) {
    EnterCountingDialog dialog;
    dialog.Create();
    dialog.show();
    QTest::keyClicks(dialog.item(11), QStringLiteral("a"));
    QTest::keyClick(dialog.item(11), Qt::Key_Return);
    EXPECT_EQ(dialog.itemText(11), u"a");
    EXPECT_EQ(dialog.okCommands, 1);

    QTest::keyClicks(dialog.item(12), QStringLiteral("b"));
    QTest::keyClick(dialog.item(12), Qt::Key_Return);
    EXPECT_EQ(dialog.itemText(12), u"b\r\n");
    EXPECT_EQ(dialog.okCommands, 1);
}

namespace {
DialogTemplate nameAndButtons() {
    using namespace ControlFlag;
    DialogTemplate dialog = PopupTemplate(
        3, 150, 60,
        {
            {ControlKind::PushButton, IDOK, u"OK", 10, 40, 50, 14, TabStop | DefaultButton, u""},
            {ControlKind::PushButton, IDCANCEL, u"Cancel", 90, 40, 50, 14, TabStop, u""},
            {ControlKind::Edit, 11, u"", 10, 10, 130, 14, TabStop | Border, u""},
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
    void OnOK() override {
        name = itemText(11);
        if (!name.empty()) {
            EndDialog(IDOK);
        }
    }
};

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
    const Case cases[] = {
        {"OK with a name", u"Ann", IDOK, IDOK},
        {"OK refused while empty, nothing else ends it", u"", IDOK, IDCANCEL},
        {"Cancel", u"Ann", IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog::setModalScript([&](Dialog& dialog) {
            dialog.setItemText(11, c.typed);
            dialog.sendCommand(c.command, Notification::Clicked);
        });
        NameDialog dialog;
        EXPECT_EQ(dialog.DoModal(nullptr), c.result);
    }
}

TEST(DialogTest, AModalWindowEndsByItsButtonsAndByClosing) {
    NameDialog typed;
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(typed.item(11), QStringLiteral("Bo"));
        QTest::mouseClick(typed.itemAs<QPushButton>(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(typed.DoModal(nullptr), IDOK);
    EXPECT_EQ(typed.name, u"Bo");
    EXPECT_EQ(typed.itemText(11), u"Bo");
    EXPECT_EQ(typed.parentWidget(), nullptr);

    NameDialog closed;
    QTimer::singleShot(0, [&] { closed.window()->close(); });
    EXPECT_EQ(closed.DoModal(nullptr), IDCANCEL);
}
