/*
 * Shows a label beneath an input box, at most one per box: the box holds a dynamic property
 * pointing at its notice, so showing again at the same box reuses it with new text. The notice
 * filters the box's events and hides when the box loses focus or is hidden, or when its
 * single-shot timer runs out. While visible it lends its text to the box as the accessible
 * description, and gives back the saved one on dismiss.
 */
#include "platform/InputNotice.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>

namespace tallivant::platform {

namespace {
// Long enough to read a line twice.
constexpr int kShownMilliseconds = 8000;
// The dynamic property under which a box keeps its notice; shownAt reads it back.
const char kNoticeProperty[] = "tallivantInputNotice";
} // namespace

// Parented to the box's window rather than the box, so the notice can lie below the box instead of
// being clipped to it.
InputNotice::InputNotice(QWidget* box) : QLabel(box->window()), box_(box) {
    setObjectName(QStringLiteral("InputNotice"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    box->installEventFilter(this);
    box->setProperty(kNoticeProperty, QVariant::fromValue<QObject*>(this));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &InputNotice::dismiss);
}

void InputNotice::show(QWidget* box, const QString& text) {
    InputNotice* notice = shownAt(box);
    if (notice == nullptr) {
        notice = new InputNotice(box);
    }
    // Saved only when the notice is not yet visible, since a visible notice has already put its
    // own text there and would be saved in place of the box's.
    if (!notice->isVisible()) {
        notice->boxDescription_ = box->accessibleDescription();
    }
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->place();
    notice->raise();
    notice->QLabel::show();
    box->setAccessibleDescription(text);
    QAccessibleEvent shown(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    // Restarting the timer gives each new text the full time on screen.
    notice->timer_.start(kShownMilliseconds);
}

InputNotice* InputNotice::shownAt(const QWidget* box) {
    // Null when the box has no such property or it holds something that is not a notice.
    return qobject_cast<InputNotice*>(box->property(kNoticeProperty).value<QObject*>());
}

void InputNotice::place() {
    QWidget* window = parentWidget();
    // At least the box's width and enough for the text on one line with margin and frame, but no
    // more than the window less 2 pixels a side; a 120-pixel box, 310 pixels of text and a
    // 250-pixel window give 246.
    const int room = window->width() - 4;
    const int width =
        std::min(room, std::max(box_->width(),
                                fontMetrics().horizontalAdvance(text()) + 2 * (margin() + 2)));
    setFixedWidth(width);
    setFixedHeight(heightForWidth(width));
    QPoint place = box_->mapTo(window, QPoint(0, box_->height() + 1));
    // Kept inside the window: a notice at a box near the right edge opens leftwards.
    place.setX(std::clamp(place.x(), 2, std::max(2, window->width() - width - 2)));
    move(place);
}

void InputNotice::dismiss() {
    if (!isVisible()) {
        return;
    }
    hide();
    timer_.stop();
    // The QPointer is null once the box has been destroyed, leaving nothing to restore.
    if (box_ != nullptr) {
        box_->setAccessibleDescription(boxDescription_);
    }
}

bool InputNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) {
        dismiss();
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace tallivant::platform
