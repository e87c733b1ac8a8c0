#include "platform/DatePicker.h"

#include "platform/InputNotice.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace tallivant::platform {

namespace {
// The parts of a short date format, in order, as the letters that stand for them.
struct FormatParts {
    DateOrder order = DateOrder::MonthDayYear;
    QChar separator = QLatin1Char('/');
    bool twoDigitDay = false;
    bool twoDigitMonth = false;
};

FormatParts PartsOf(const QLocale& locale) {
    FormatParts parts;
    if (locale.language() == QLocale::C) {
        return parts;
    }
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0) {
        return parts;
    }
    if (year < month && month < day) {
        parts.order = DateOrder::YearMonthDay;
    } else if (day < month) {
        parts.order = DateOrder::DayMonthYear;
    }
    parts.twoDigitDay = format.mid(day, 2) == QStringLiteral("dd");
    // A month by name is shown by number, as the box takes it.
    parts.twoDigitMonth = format.mid(month, 2) == QStringLiteral("MM") &&
                          format.mid(month, 3) != QStringLiteral("MMM");
    for (const QChar c : format) {
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
            parts.separator = c;
            break;
        }
    }
    return parts;
}

// Keys that edit the text as in any text box, where the toolkit's date box
// would go part by part (and read a part typed over as it pleased).
bool IsTextEditing(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll)) {
        return true;
    }
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().front().isPrint();
    }
}
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent) {
    // The toolkit's date box moves the caret from part to part and writes the
    // date it holds back over a part being typed; here the text is typed as in
    // any text box, and the arrows step the part the caret is in.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
    setCalendarPopup(true);
    followLocale();
    setMinimumDate(QDate(1752, 9, 14));
    setMaximumDate(QDate(9999, 12, 31));
    // A format without a time of day moves the value to midnight, so the
    // time of opening is set after it.
    const QSignalBlocker quiet(this);
    setDateTime(QDateTime::currentDateTime());
}

void DatePicker::followLocale() {
    const FormatParts parts = PartsOf(locale());
    order_ = parts.order;
    separator_ = parts.separator;
    const QString day = parts.twoDigitDay ? QStringLiteral("dd") : QStringLiteral("d");
    const QString month = parts.twoDigitMonth ? QStringLiteral("MM") : QStringLiteral("M");
    const QString year = QStringLiteral("yyyy");
    QStringList order;
    switch (order_) {
    case DateOrder::DayMonthYear:
        order = {day, month, year};
        break;
    case DateOrder::MonthDayYear:
        order = {month, day, year};
        break;
    case DateOrder::YearMonthDay:
        order = {year, month, day};
        break;
    }
    // The display format moves the value to midnight; the time of day is kept.
    const QDateTime kept = dateTime();
    const QSignalBlocker quiet(this);
    setDisplayFormat(order.join(separator_));
    setDateTime(kept);
}

QString DatePicker::orderHint() const {
    switch (order_) {
    case DateOrder::DayMonthYear:
        return QStringLiteral("day%1month%1year").arg(separator_);
    case DateOrder::MonthDayYear:
        return QStringLiteral("month%1day%1year").arg(separator_);
    case DateOrder::YearMonthDay:
        break;
    }
    return QStringLiteral("year%1month%1day").arg(separator_);
}

QString DatePicker::notADateNotice() const {
    return QStringLiteral("Not a date: type it as %1, such as %2")
        .arg(orderHint(), locale().toString(QDate(2025, 3, 15), displayFormat()));
}

QString DatePicker::outsideRangeNotice(const QDate& first, const QDate& last) const {
    return QStringLiteral("Type a date from %1 to %2")
        .arg(locale().toString(first, displayFormat()), locale().toString(last, displayFormat()));
}

std::optional<QDate> DatePicker::typedDate(const QString& text) const {
    const std::optional<CalendarDate> read = ReadTypedDate(text.toStdU16String(), order_);
    if (!read) {
        return std::nullopt;
    }
    const QDate date(read->year, read->month, read->day);
    if (date < minimumDate() || date > maximumDate()) {
        return std::nullopt;
    }
    return date;
}

bool DatePicker::holdsDate() const {
    return typedDate(lineEdit()->text()).has_value();
}

QValidator::State DatePicker::validate(QString& input, int&) const {
    if (typedDate(input)) {
        return QValidator::Acceptable;
    }
    return CouldBeTypedDate(input.toStdU16String(), order_) ? QValidator::Intermediate
                                                            : QValidator::Invalid;
}

void DatePicker::fixup(QString&) const {
    // A text that is no date is left as it is: the dialog refuses it.
}

QDateTime DatePicker::dateTimeFromText(const QString& text) const {
    const std::optional<QDate> date = typedDate(text);
    return date ? QDateTime(*date, dateTime().time()) : dateTime();
}

std::optional<DateTime> DatePicker::typedTime() const {
    if (!holdsDate()) {
        return std::nullopt;
    }
    DateTime typed = time();
    const QDate date = *typedDate(lineEdit()->text());
    typed.year = static_cast<std::uint16_t>(date.year());
    typed.month = static_cast<std::uint16_t>(date.month());
    typed.day = static_cast<std::uint16_t>(date.day());
    typed.weekday = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    return typed;
}

std::optional<DateTime> DatePicker::acceptedTime(const QDate& first) {
    const std::optional<DateTime> typed = typedTime();
    const bool early = typed && QDate(typed->year, typed->month, typed->day) < first;
    if (typed && !early) {
        return typed;
    }
    setFocus(Qt::OtherFocusReason);
    selectAll();
    InputNotice::show(this, early ? outsideRangeNotice(first, maximumDate()) : notADateNotice());
    return std::nullopt;
}

DateTime DatePicker::time() const {
    const QDateTime value = dateTime();
    const QDate date = value.date();
    const QTime clock = value.time();
    DateTime result;
    result.year = static_cast<std::uint16_t>(date.year());
    result.month = static_cast<std::uint16_t>(date.month());
    result.day = static_cast<std::uint16_t>(date.day());
    // Sunday is 0, as the stored dates count the days of the week.
    result.weekday = static_cast<std::uint16_t>(date.dayOfWeek() % 7);
    result.hour = static_cast<std::uint16_t>(clock.hour());
    result.minute = static_cast<std::uint16_t>(clock.minute());
    result.second = static_cast<std::uint16_t>(clock.second());
    result.millisecond = static_cast<std::uint16_t>(clock.msec());
    return result;
}

void DatePicker::setTime(const DateTime& value) {
    const QDate date(value.year, value.month, value.day);
    const QTime clock(value.hour, value.minute, value.second, value.millisecond);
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

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !holdsDate()) {
        // The dialog hears Enter and refuses the text; the picker would put
        // back the date it held before.
        event->ignore();
        return;
    }
    if (IsTextEditing(*event)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                      event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (step) {
        const QString before = lineEdit()->text().left(lineEdit()->cursorPosition());
        const auto separators =
            std::count_if(before.begin(), before.end(), [](QChar c) { return !c.isDigit(); });
        setCurrentSectionIndex(static_cast<int>(std::min<qsizetype>(separators, 2)));
    }
    QDateTimeEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    const QString typed = lineEdit()->text();
    const bool date = holdsDate();
    QDateTimeEdit::focusInEvent(event);
    if (!date && lineEdit()->text() != typed) {
        // The toolkit shows the date held again; a text refused stays to be corrected.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    }
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        // Reached by the keyboard, the whole date is typed over, as in a text box.
        lineEdit()->selectAll();
    }
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    const QString typed = lineEdit()->text();
    const bool date = holdsDate();
    QDateTimeEdit::focusOutEvent(event);
    if (!date && lineEdit()->text() != typed) {
        // Kept as typed, so that the dialog can point at it instead of keeping
        // the date shown before without a word.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    }
}

bool DatePicker::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        followLocale();
    }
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

} // namespace tallivant::platform
