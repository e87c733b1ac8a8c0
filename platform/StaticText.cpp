/*
 * A QLabel that emits clicked on a left-button release inside itself, only while notify_ is set.
 */
#include "platform/StaticText.h"

#include <QMouseEvent>

namespace tallivant::platform {

StaticText::StaticText(QWidget* parent) : QLabel(parent) {}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release dragged outside the label emits nothing.
    if (notify_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tallivant::platform
