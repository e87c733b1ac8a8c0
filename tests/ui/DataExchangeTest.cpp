/*
 * Checks that text typed into a dialog's edit boxes is read back as a float, a signed and an
 * unsigned 32-bit integer, and that the first box that does not parse stops the exchange. The
 * fixture builds a dialog of two labelled boxes and one unlabelled box. It routes message boxes to
 * a script that records each request and answers 1, and it shows the dialog as the active window
 * so that focus can be checked. Each test types text straight into the boxes, creates a
 * DataExchange over the dialog, reads the boxes in order, and then checks ok(), the values and the
 * recorded messages.
 */
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/MessageBoxes.h"
#include "platform/logic/ControlRows.h"
#include "tests/support/PopupTemplate.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdint>

namespace tallivant::ui {

namespace {
namespace BoxesId {
// Each label's id is its box's id less one; Total has no label.
enum : int { AmountLabel = 10, Amount = 11, CountLabel = 20, Count = 21, Total = 31 };
} // namespace BoxesId

DialogTemplate threeBoxes() {
    using namespace ControlFlag;
    constexpr std::uint32_t kBox = TabStop | Border | AutoHScroll;
    // Each Text row comes just before the Edit it names; the last test expects each box to take
    // that label's words, without the colon, as its accessible name.
    return PopupTemplate(1, 200, 100,
                         {
                             Rows::Text(BoxesId::AmountLabel, u"Amount:", {5, 5, 40, 10}),
                             Rows::Edit(BoxesId::Amount, {50, 5, 60, 12}, kBox),
                             Rows::Text(BoxesId::CountLabel, u"Count:", {5, 25, 40, 10}),
                             Rows::Edit(BoxesId::Count, {50, 25, 60, 12}, kBox),
                             Rows::Edit(BoxesId::Total, {50, 45, 60, 12}, kBox),
                         });
}

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Answering at once keeps a failing read from blocking, and the recorded request lets the
        // tests check its text and caption.
        MessageBoxes::setScript([this](const MessageRequest& request) {
            messages.push_back(request);
            return 1;
        });
        dialog.Create();
        dialog.show();
        // hasFocus is true only for a widget in the active window, which the focus check in the
        // failing-box test needs.
        QApplication::setActiveWindow(&dialog);
    }
    // Cleared so that the script does not outlast this test.
    void TearDown() override { MessageBoxes::clearScript(); }

    // Sets the box's text directly; no key events are sent.
    void type(int id, const char16_t* text) { dialog.setItemText(id, text); }

    Dialog dialog{threeBoxes()};
    std::vector<MessageRequest> messages;
};
} // namespace

TEST_F(DataExchangeTest, ReadsEveryKindWhenAllBoxesAreReadable) {
    // A leading space and a trailing unit are expected to be ignored.
    type(BoxesId::Amount, u" 12.5kg");
    type(BoxesId::Count, u"-7");
    // The largest value a uint32_t holds, which must come back exactly.
    type(BoxesId::Total, u"4294967295");
    DataExchange dx(dialog);
    float amount = 0;
    std::int32_t count = 0;
    std::uint32_t total = 0;
    EXPECT_TRUE(dx.readFloat(BoxesId::Amount, amount));
    EXPECT_TRUE(dx.readInt(BoxesId::Count, count));
    EXPECT_TRUE(dx.readUnsigned(BoxesId::Total, total));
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
        {BoxesId::Amount, u"abc", u"Please enter a number."},
        {BoxesId::Amount, u"inf", u"Please enter a number."},
        {BoxesId::Count, u"x1", u"Please enter an integer."},
        {BoxesId::Total, u"-1", u"Please enter a positive integer."},
    };
    for (const auto& c : cases) {
        messages.clear();
        type(BoxesId::Amount, u"1");
        type(BoxesId::Count, u"2");
        type(BoxesId::Total, u"3");
        // The valid defaults are set first, then the case's box gets its bad text.
        type(c.failing, c.text);
        DataExchange dx(dialog);
        float amount = -1;
        std::int32_t count = -1;
        // Start values that no typed text here gives, so a box left unread is seen by its
        // unchanged value.
        std::uint32_t total = 99;
        dx.readFloat(BoxesId::Amount, amount);
        dx.readInt(BoxesId::Count, count);
        dx.readUnsigned(BoxesId::Total, total);
        EXPECT_FALSE(dx.ok());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, u"Tallivant");
        auto* box = dialog.itemAs<QLineEdit>(c.failing);
        EXPECT_TRUE(box->hasFocus());
        // The failing box's whole text is expected to be selected, ready to be typed over.
        EXPECT_EQ(box->selectedText().toStdU16String(), c.text);
        // Boxes after the failing one are not read.
        if (c.failing == BoxesId::Amount) {
            EXPECT_EQ(count, -1);
        }
        // When Total fails it is the last box read, so its value is not checked.
        if (c.failing != BoxesId::Total) {
            EXPECT_EQ(total, 99u);
        }
    }
}

TEST_F(DataExchangeTest, InputsAreNamedByTheirLabels) {
    EXPECT_EQ(dialog.item(BoxesId::Amount)->accessibleName(), QStringLiteral("Amount"));
    EXPECT_EQ(dialog.item(BoxesId::Count)->accessibleName(), QStringLiteral("Count"));
}

} // namespace tallivant::ui
