#pragma once

#include "core/DateTime.h"
#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <QDateTimeEdit>

#include <optional>

namespace tallivant::platform {

// A short-date picker with a calendar drop-down. It holds a whole date and time:
// choosing another day keeps the time of day it was given. Dates are shown and
// typed in the order of the user's locale, as its short dates are (month, day
// and year when the locale names none); typed text is taken only when it is a
// date that exists, and a text that is not one stays as typed for the dialog
// to refuse, never turned into another date.
class DatePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    DateTime time() const;
    // A value the picker cannot show (an impossible date or time of day) leaves
    // it as it was.
    void setTime(const DateTime& value);
    // The date the box's text names, with the time of day the picker holds;
    // nothing when the text is no date.
    std::optional<DateTime> typedTime() const;
    // The typed date and time when the text names a date from first on;
    // otherwise the text is refused where it is typed (the box takes the
    // focus with its text selected, and says why at itself) and nothing is
    // given.
    std::optional<DateTime> acceptedTime(const QDate& first);

    // The order of the parts in words, as "day/month/year".
    QString orderHint() const;
    // What to tell a user whose text is no date.
    QString notADateNotice() const;
    // What to tell a user whose date lies outside first to last, both taken.
    QString outsideRangeNotice(const QDate& first, const QDate& last) const;

    // Whether the calendar drops down aligned to the picker's right edge
    // instead of its left.
    void setDropDownRight(bool right);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    QDateTime dateTimeFromText(const QString& text) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab leaves the picker, as it leaves every other control; the arrow keys
    // step the part at the caret; F4 and Alt with an arrow drop the calendar
    // down; other keys type, as in any text box.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Takes the order and the display of dates from the picker's locale.
    void followLocale();
    std::optional<QDate> typedDate(const QString& text) const;
    bool holdsDate() const;

    // Places the calendar by the right edge from now on, if it is to be.
    void watchCalendar();

    // As a click on the drop-down arrow does.
    void dropCalendarDown();

    DateOrder order_ = DateOrder::MonthDayYear;
    QChar separator_ = QLatin1Char('/');
    bool dropDownRight_ = false;
    bool calendarWatched_ = false;
};

} // namespace tallivant::platform
