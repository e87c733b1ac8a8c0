/*
 * Turns calendar dates into text in the order that the system locale's short date format puts day,
 * month and year. That order is found from where the letters d, M and y first appear in the
 * format. The text uses '/' for day-first and month-first orders and '-' for year-first, with
 * numbers unpadded.
 */
#include "disputes/DisputeDateText.h"

#include <QDate>
#include <QLocale>

#include <array>

namespace tallivant::disputes {

namespace {
// The parts in the order the locale's short date format names them.
std::array<char, 3> LocaleParts() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    // A format lacking any of the three letters falls back to month, day, year.
    if (day < 0 || month < 0 || year < 0) {
        return {'m', 'd', 'y'};
    }
    // Year-first only when the year comes before both others; otherwise the year is taken as last,
    // and day before month picks day-first. For example "dd.MM.yyyy" gives d, m, y.
    if (year < month && year < day) {
        return {'y', 'm', 'd'};
    }
    return day < month ? std::array{'d', 'm', 'y'} : std::array{'m', 'd', 'y'};
}
} // namespace

DateOrder LocaleDateOrder() {
    const std::array<char, 3> parts = LocaleParts();
    if (parts[0] == 'y') {
        return DateOrder::YearMonthDay;
    }
    return parts[0] == 'd' ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

QString LocaleDateText(const std::optional<CalendarDate>& date) {
    if (!date) {
        return {};
    }
    // No zero padding: 5 March 2024 in day-first order reads 5/3/2024.
    const QString day = QString::number(date->day);
    const QString month = QString::number(date->month);
    const QString year = QString::number(date->year);
    switch (LocaleDateOrder()) {
    case DateOrder::DayMonthYear:
        return day + u'/' + month + u'/' + year;
    case DateOrder::YearMonthDay:
        return year + u'-' + month + u'-' + day;
    case DateOrder::MonthDayYear:
        break;
    }
    return month + u'/' + day + u'/' + year;
}

QString LocaleDateHint() {
    switch (LocaleDateOrder()) {
    case DateOrder::DayMonthYear:
        return QStringLiteral("day/month/year");
    case DateOrder::YearMonthDay:
        return QStringLiteral("year-month-day");
    case DateOrder::MonthDayYear:
        break;
    }
    return QStringLiteral("month/day/year");
}

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

QString Q(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace tallivant::disputes
