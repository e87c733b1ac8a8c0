#include "common/HyperlinkLabel.h"
#include "platform/Dialog.h"
#include "platform/StaticText.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// A dialog with two labels that the template did not give the notify style.
class TwoLabels : public Dialog {
public:
    TwoLabels() : Dialog(makeTemplate()) {}
    std::vector<int> commands;

protected:
    void OnInitDialog() override {
        for (int id : {10, 11}) {
            on(id, Notification::Clicked, [this, id](int) { commands.push_back(id); });
        }
        QFont big = font();
        big.setPixelSize(19);
        setItemFont(10, big);
        MakeHyperlinkFromStatic(item(10));
        MakeHyperlinkFromStatic(item(11));
    }

private:
    static DialogTemplate makeTemplate() {
        DialogTemplate t;
        t.cx = 200;
        t.cy = 100;
        t.controls = {{ControlKind::StaticText, 10, u"one", 10, 10, 100, 14, 0, u""},
                      {ControlKind::StaticText, 11, u"two", 10, 40, 100, 14, 0, u""}};
        return t;
    }
};
} // namespace

TEST(HyperlinkLabel, ClicksArriveAsTheLabelsCommand) {
    TwoLabels dialog;
    dialog.Create();
    dialog.show();
    QTest::mouseClick(dialog.item(11), Qt::LeftButton);
    QTest::mouseClick(dialog.item(10), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, (std::vector<int>{11, 10}));
}

TEST(HyperlinkLabel, ConvertingTwiceKeepsTheFirstFontAndOneBehaviour) {
    TwoLabels dialog;
    dialog.Create();
    QWidget* label = dialog.item(10);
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
    QPointer<HyperlinkLabel> behaviour = dialog->item(10)->findChild<HyperlinkLabel*>();
    ASSERT_FALSE(behaviour.isNull());
    dialog.reset();
    EXPECT_TRUE(behaviour.isNull());
}
