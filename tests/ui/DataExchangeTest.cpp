#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/MessageBoxes.h"
#include "tests/support/PopupTemplate.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
DialogTemplate threeBoxes() {
    using namespace ControlFlag;
    return PopupTemplate(
        1, 200, 100,
        {
            {ControlKind::StaticText, 10, u"Amount:", 5, 5, 40, 10, 0, u""},
            {ControlKind::Edit, 11, u"", 50, 5, 60, 12, TabStop | Border | AutoHScroll, u""},
            {ControlKind::StaticText, 20, u"Count:", 5, 25, 40, 10, 0, u""},
            {ControlKind::Edit, 21, u"", 50, 25, 60, 12, TabStop | Border | AutoHScroll, u""},
            {ControlKind::Edit, 31, u"", 50, 45, 60, 12, TabStop | Border | AutoHScroll, u""},
        });
}

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageBoxes::setScript([this](const MessageRequest& request) {
            messages.push_back(request);
            return 1;
        });
        dialog.Create();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }
    void TearDown() override { MessageBoxes::clearScript(); }

    void type(int id, const char16_t* text) { dialog.setItemText(id, text); }

    Dialog dialog{threeBoxes()};
    std::vector<MessageRequest> messages;
};
} // namespace

TEST_F(DataExchangeTest, ReadsEveryKindWhenAllBoxesAreReadable) {
    type(11, u" 12.5kg");
    type(21, u"-7");
    type(31, u"4294967295");
    DataExchange dx(dialog);
    float amount = 0;
    std::int32_t count = 0;
    std::uint32_t total = 0;
    EXPECT_TRUE(dx.readFloat(11, amount));
    EXPECT_TRUE(dx.readInt(21, count));
    EXPECT_TRUE(dx.readUnsigned(31, total));
    EXPECT_TRUE(dx.ok());
    EXPECT_EQ(amount, 12.5f);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(total, 4294967295u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DataExchangeTest, FailingBoxShowsTheMessageTakesFocusAndStopsTheExchange) {
    const struct {
        int failing;
        const char16_t* text;
        const char16_t* message;
    } cases[] = {
        {11, u"abc", u"Please enter a number."},
        {11, u"inf", u"Please enter a number."},
        {21, u"x1", u"Please enter an integer."},
        {31, u"-1", u"Please enter a positive integer."},
    };
    for (const auto& c : cases) {
        messages.clear();
        type(11, u"1");
        type(21, u"2");
        type(31, u"3");
        type(c.failing, c.text);
        DataExchange dx(dialog);
        float amount = -1;
        std::int32_t count = -1;
        std::uint32_t total = 99;
        dx.readFloat(11, amount);
        dx.readInt(21, count);
        dx.readUnsigned(31, total);
        EXPECT_FALSE(dx.ok());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, u"Tallivant");
        auto* box = dialog.itemAs<QLineEdit>(c.failing);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText().toStdU16String(), c.text);
        // Boxes after the failing one are not read.
        if (c.failing == 11) {
            EXPECT_EQ(count, -1);
        }
        if (c.failing <= 21) {
            EXPECT_EQ(total, 99u);
        }
    }
}

TEST_F(DataExchangeTest, InputsAreNamedByTheirLabels) {
    EXPECT_EQ(dialog.item(11)->accessibleName(), QStringLiteral("Amount"));
    EXPECT_EQ(dialog.item(21)->accessibleName(), QStringLiteral("Count"));
}
