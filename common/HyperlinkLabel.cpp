#include "common/HyperlinkLabel.h"

#include "platform/StaticText.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

namespace {
const QColor kLinkColour(0, 0, 192);
} // namespace

HyperlinkLabel::HyperlinkLabel(QLabel* label)
    : QObject(label), label_(label), originalFont_(label->font()), underlineFont_(originalFont_) {
    underlineFont_.setUnderline(true);
    // Only the label's own text colour changes; its background stays the page's.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLinkColour);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
}

bool HyperlinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::Enter:
            setHovered(true);
            break;
        // Also sent when the page is hidden under the pointer.
        case QEvent::Leave:
            setHovered(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HyperlinkLabel::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    label_->setFont(hovered ? underlineFont_ : originalFont_);
    label_->update();
}

bool MakeHyperlinkFromStatic(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr ||
        label->findChild<HyperlinkLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        return true;
    }
    // A click must reach the page even though the template gave the label no notify style.
    if (auto* text = qobject_cast<StaticText*>(label)) {
        text->setNotify(true);
    }
    new HyperlinkLabel(label);
    return true;
}
