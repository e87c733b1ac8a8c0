#include "platform/DatePicker.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("M/d/yyyy"));
    setMinimumDate(QDate(1752, 9, 14));
    setMaximumDate(QDate(9999, 12, 31));
    // A format without a time of day moves the value to midnight, so the
    // time of opening is set after it.
    const QSignalBlocker quiet(this);
    setDateTime(QDateTime::currentDateTime());
}

SystemTime DatePicker::time() const {
    const QDateTime value = dateTime();
    const QDate date = value.date();
    const QTime clock = value.time();
    SystemTime result;
    result.wYear = static_cast<std::uint16_t>(date.year());
    result.wMonth = static_cast<std::uint16_t>(date.month());
    result.wDay = static_cast<std::uint16_t>(date.day());
    // Sunday is 0, as the stored dates count the days of the week.
    result.wDayOfWeek = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    result.wHour = static_cast<std::uint16_t>(clock.hour());
    result.wMinute = static_cast<std::uint16_t>(clock.minute());
    result.wSecond = static_cast<std::uint16_t>(clock.second());
    result.wMilliseconds = static_cast<std::uint16_t>(clock.msec());
    return result;
}

void DatePicker::setTime(const SystemTime& value) {
    const QDate date(value.wYear, value.wMonth, value.wDay);
    const QTime clock(value.wHour, value.wMinute, value.wSecond, value.wMilliseconds);
    if (date.isValid() && clock.isValid()) {
        // Only the user's changes are reported; the program knows what it set.
        const QSignalBlocker quiet(this);
        setDateTime(QDateTime(date, clock));
    }
}

void DatePicker::setDropDownRight(bool right) {
    dropDownRight_ = right;
}

void DatePicker::watchCalendar() {
    if (dropDownRight_ && !calendarWatched_) {
        // The calendar's window exists from here on; it is placed each time it shows.
        calendarWidget()->window()->installEventFilter(this);
        calendarWatched_ = true;
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (dropDownRight_ && event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* popup = static_cast<QWidget*>(watched);
        QPoint place = mapToGlobal(QPoint(width() - popup->width(), height()));
        // Kept on the screen, as the toolkit keeps its left-aligned drop-down.
        if (const QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()))) {
            const QRect available = screen->availableGeometry();
            place.setX(std::max(place.x(), available.left()));
            if (place.y() + popup->height() > available.bottom()) {
                place.setY(mapToGlobal(QPoint(0, 0)).y() - popup->height());
            }
        }
        popup->move(place);
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void DatePicker::dropCalendarDown() {
    const QPointF arrow(isRightToLeft() ? 4 : width() - 4, height() / 2);
    const QPointF screen = mapToGlobal(arrow);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, screen, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateTimeEdit::mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, arrow, screen, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QDateTimeEdit::mouseReleaseEvent(&release);
}

bool DatePicker::event(QEvent* event) {
    // Making the calendar takes longer than the rest of a dialog, so it waits
    // for the click or key that may drop it down.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        watchCalendar();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() == Qt::AltModifier;
        if ((key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) ||
            (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
            // The keys that drop a date's calendar down elsewhere on the desktop;
            // the toolkit opens it only for a click on the arrow, so it gets one.
            dropCalendarDown();
            return true;
        }
        const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward =
                key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
            // The widget's own step would go to its next section instead.
            QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateTimeEdit::event(event);
}
