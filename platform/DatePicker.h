#pragma once

#include "core/SystemTime.h"

#include <QDateTimeEdit>

// A short-date picker with a calendar drop-down. It holds a whole date and time:
// choosing another day keeps the time of day it was given.
class DatePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    SystemTime time() const;
    // A value the picker cannot show (an impossible date or time of day) leaves
    // it as it was.
    void setTime(const SystemTime& value);

    // Whether the calendar drops down aligned to the picker's right edge
    // instead of its left.
    void setDropDownRight(bool right);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab leaves the picker, as it leaves every other control; the arrow keys
    // and a typed separator move between day, month and year; F4 and Alt with
    // an arrow drop the calendar down.
    bool event(QEvent* event) override;

private:
    // Places the calendar by the right edge from now on, if it is to be.
    void watchCalendar();

    // As a click on the drop-down arrow does.
    void dropCalendarDown();

    bool dropDownRight_ = false;
    bool calendarWatched_ = false;
};
