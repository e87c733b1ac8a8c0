/*
 * Tests MakeHyperlinkFromStatic on a small dialog of two plain text labels: a click comes back as
 * the label's Clicked notification, converting again adds no second behaviour, the behaviour
 * object dies with the dialog, and the link colour follows the palette while staying readable.
 * TwoLabels records each notified id in commands, in click order, and converts both labels in
 * OnInitDialog.
 */
#include "common/HyperlinkLabel.h"
#include "core/ContrastRatio.h"
#include "platform/Dialog.h"
#include "platform/StaticText.h"
#include "platform/logic/ControlRows.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tallivant::ui {

namespace {
namespace TwoLabelsId {
enum : int { One = 10, Two = 11 };
} // namespace TwoLabelsId

// A dialog with two labels that the template did not give the notify style.
class TwoLabels : public Dialog {
public:
    // makeTemplate is static because it runs in the base-class initializer, before this object
    // exists.
    TwoLabels() : Dialog(makeTemplate()) {}
    std::vector<int> commands;

protected:
    void OnInitDialog() override {
        for (int id : {TwoLabelsId::One, TwoLabelsId::Two}) {
            on(id, Notification::Clicked, [this, id](int) { commands.push_back(id); });
        }
        // Label One gets its 19 pixel font before conversion, so the tests can check that the link
        // keeps it.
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
    // Two is clicked first, so the recorded order shows each click maps to its own label rather
    // than to a fixed id.
    QTest::mouseClick(dialog.item(TwoLabelsId::Two), Qt::LeftButton);
    QTest::mouseClick(dialog.item(TwoLabelsId::One), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, (std::vector<int>{TwoLabelsId::Two, TwoLabelsId::One}));
}

TEST(HyperlinkLabel, ConvertingTwiceKeepsTheFirstFontAndOneBehaviour) {
    TwoLabels dialog;
    dialog.Create();
    QWidget* label = dialog.item(TwoLabelsId::One);
    // A second conversion still reports success, yet the label keeps a single HyperlinkLabel
    // child.
    EXPECT_TRUE(MakeHyperlinkFromStatic(label));
    EXPECT_EQ(label->findChildren<HyperlinkLabel*>().size(), 1);

    // Enter underlines and Leave removes the underline; the 19 pixel size set before the first
    // conversion survives both.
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
    // QPointer clears itself when its object is destroyed, so a null pointer after reset shows the
    // behaviour went with the dialog.
    ASSERT_FALSE(behaviour.isNull());
    dialog.reset();
    EXPECT_TRUE(behaviour.isNull());
}

// A link reads on a dark window, in the palette's own link colour where that
// reads, and follows the palette back to light as it was; once clicked it
// takes the visited colour, readable too.
TEST(HyperlinkLabel, TheLinkColourFollowsThePaletteAndReadsOnItsWindow) {
    TwoLabels dialog;
    dialog.Create();
    dialog.show();
    QWidget* label = dialog.item(TwoLabelsId::Two);
    const auto colour = [label] { return label->palette().color(QPalette::WindowText); };
    const auto contrast = [label, &colour] {
        // QRgb holds alpha in its top byte; masking keeps only 0xRRGGBB for ContrastRatio.
        return ContrastRatio(colour().rgb() & 0xFFFFFFU,
                             label->palette().color(QPalette::Window).rgb() & 0xFFFFFFU);
    };
    const QColor light = colour();
    EXPECT_GE(contrast(), kReadableContrast);

    QPalette dark = dialog.palette();
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    // kept true requires the link colour exactly; kept false requires only that whatever colour is
    // shown reads on the dark window.
    const struct {
        QColor link;
        QColor visited;
        // Expected as given, when it reads on the window.
        bool kept;
    } cases[] = {
        {QColor(0x8a, 0xb4, 0xf8), QColor(0xc5, 0x8a, 0xf9), true},
        // A dark theme that names no link colours of its own.
        {QColor(Qt::blue), QColor(Qt::magenta), false},
    };
    for (const auto& c : cases) {
        dark.setColor(QPalette::Link, c.link);
        dark.setColor(QPalette::LinkVisited, c.visited);
        dialog.setPalette(dark);
        // processEvents lets the palette change reach the label before its colour is read.
        QApplication::processEvents();
        EXPECT_GE(contrast(), kReadableContrast) << c.link.name().toStdString();
        if (c.kept) {
            EXPECT_EQ(colour(), c.link);
        }
    }
    dialog.setPalette(QPalette());
    QApplication::processEvents();
    EXPECT_EQ(colour(), light);

    // The click marks label Two visited, so under the same dark palette it shows LinkVisited while
    // One keeps Link.
    QTest::mouseClick(label, Qt::LeftButton);
    dark.setColor(QPalette::Link, cases[0].link);
    dark.setColor(QPalette::LinkVisited, cases[0].visited);
    dialog.setPalette(dark);
    QApplication::processEvents();
    EXPECT_EQ(colour(), cases[0].visited);
    // The other link was not clicked.
    EXPECT_EQ(dialog.item(TwoLabelsId::One)->palette().color(QPalette::WindowText), cases[0].link);
}

} // namespace tallivant::ui
