#include "common/HyperlinkLabel.h"
#include "core/ControlRows.h"
#include "platform/Dialog.h"
#include "platform/StaticText.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
namespace TwoLabelsId {
enum : int { One = 10, Two = 11 };
} // namespace TwoLabelsId

// A dialog with two labels that the template did not give the notify style.
class TwoLabels : public Dialog {
public:
    TwoLabels() : Dialog(makeTemplate()) {}
    std::vector<int> commands;

protected:
    void OnInitDialog() override {
        for (int id : {TwoLabelsId::One, TwoLabelsId::Two}) {
            on(id, Notification::Clicked, [this, id](int) { commands.push_back(id); });
        }
        QFont big = font();
        big.setPixelSize(19);
        setItemFont(TwoLabelsId::One, big);
        MakeHyperlinkFromStatic(item(TwoLabelsId::One));
        MakeHyperlinkFromStatic(item(TwoLabelsId::Two));
    }

private:
    static DialogTemplate makeTemplate() {
        DialogTemplate t;
        t.cx = 200;
        t.cy = 100;
        t.controls = {Rows::Text(TwoLabelsId::One, u"one", {10, 10, 100, 14}),
                      Rows::Text(TwoLabelsId::Two, u"two", {10, 40, 100, 14})};
        return t;
    }
};
} // namespace

TEST(HyperlinkLabel, ClicksArriveAsTheLabelsCommand) {
    TwoLabels dialog;
    dialog.Create();
    dialog.show();
    QTest::mouseClick(dialog.item(TwoLabelsId::Two), Qt::LeftButton);
    QTest::mouseClick(dialog.item(TwoLabelsId::One), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, (std::vector<int>{TwoLabelsId::Two, TwoLabelsId::One}));
}

TEST(HyperlinkLabel, ConvertingTwiceKeepsTheFirstFontAndOneBehaviour) {
    TwoLabels dialog;
    dialog.Create();
    QWidget* label = dialog.item(TwoLabelsId::One);
    EXPECT_TRUE(MakeHyperlinkFromStatic(label));
    EXPECT_EQ(label->findChildren<HyperlinkLabel*>().size(), 1);

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->font().pixelSize(), 19);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->font().pixelSize(), 19);
}

TEST(HyperlinkLabel, NothingIsLeftWhenThePageGoes) {
    auto dialog = std::make_unique<TwoLabels>();
    dialog->Create();
    QPointer<HyperlinkLabel> behaviour =
        dialog->item(TwoLabelsId::One)->findChild<HyperlinkLabel*>();
    ASSERT_FALSE(behaviour.isNull());
    dialog.reset();
    EXPECT_TRUE(behaviour.isNull());
}
