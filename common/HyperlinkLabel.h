#pragma once

#include "core/Namespaces.h"

#include <QColor>
#include <QFont>
#include <QObject>

class QLabel;
class QPalette;

namespace tallivant::common {

// The behaviour that makes a static text a link: text in the palette's link
// colour (its visited-link colour once clicked), a hand cursor, and an
// underline while the pointer is over it. The colour follows the palette when
// it changes, and is made readable on the window's colour where the palette's
// own is too faint there. It lives as a child of its label and goes with it. A
// click reaches the page as the label's command.
class HyperlinkLabel : public QObject {
    Q_OBJECT
public:
    explicit HyperlinkLabel(QLabel* label);

    // The colour a link is drawn in on palette.
    static QColor linkColour(const QPalette& palette, bool visited);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);
    void followPalette();

    QLabel* label_;
    // The font the label had when it became a link, and an underlined copy.
    QFont originalFont_;
    QFont underlineFont_;
    bool hovered_ = false;
    bool visited_ = false;
};

// Turns a static text into a link; call it after any font has been set on the
// label, since the underline is derived from that font. Converting a label that
// is already a link changes nothing. Returns true, as there is nothing that can fail.
bool MakeHyperlinkFromStatic(QWidget* control);

} // namespace tallivant::common
