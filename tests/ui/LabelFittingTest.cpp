/*
 * Checks KeepTextInsideItsBox on labels that inherit the page's dialog font: a slight overflow is
 * fitted by tightening letter spacing below 100, while a large one is left alone.
 */
#include "platform/LabelFitting.h"
#include "platform/FontMapper.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace tallivant::ui {

TEST(LabelFittingTest, ATextSlightlyTooWideIsTightenedAndOneFarTooWideKeepsItsFont) {
    QWidget page;
    page.setFont(FontMapper::dialogFont());
    auto* label = new QLabel(QStringLiteral("A line a little too long"), &page);
    label->resize(label->sizeHint().width() - 2, label->sizeHint().height());
    KeepTextInsideItsBox(label);
    EXPECT_LT(label->font().letterSpacing(), 100.0);
    EXPECT_LE(label->sizeHint().width(), label->width());

    auto* far = new QLabel(QStringLiteral("A line far too long for its box"), &page);
    far->resize(far->sizeHint().width() / 2, far->sizeHint().height());
    KeepTextInsideItsBox(far);
    // Leaving a far too wide label alone means setting no font of its own, so it keeps inheriting
    // the page's font.
    EXPECT_FALSE(far->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(far->font(), page.font());

    QFont own = FontMapper::dialogFont();
    own.setBold(true);
    far->setFont(own);
    KeepTextInsideItsBox(far);
    EXPECT_EQ(far->font(), own);
}

} // namespace tallivant::ui
