#include "platform/Dialog.h"
#include "platform/DatePicker.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {
DialogTemplate notesAndDate() {
    using namespace ControlFlag;
    DialogTemplate dialog;
    dialog.id = 1;
    dialog.cx = 200;
    dialog.cy = 100;
    dialog.style = DialogStyle::Popup;
    dialog.controls = {
        {ControlKind::Edit, 11, u"", 5, 5, 100, 40, TabStop | Border | MultiLine, u""},
        {ControlKind::DatePicker, 12, u"", 5, 50, 60, 12, TabStop, u""},
    };
    return dialog;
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
