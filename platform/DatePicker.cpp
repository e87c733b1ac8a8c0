#include "platform/DatePicker.h"

#include <QSignalBlocker>

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(QDateTime::currentDateTime(), parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("M/d/yyyy"));
    setMinimumDate(QDate(1752, 9, 14));
    setMaximumDate(QDate(9999, 12, 31));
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
    if (date.isValid()) {
        // Only the user's changes are reported; the program knows what it set.
        const QSignalBlocker quiet(this);
        setDateTime(QDateTime(date, clock.isValid() ? clock : QTime(0, 0)));
    }
}
