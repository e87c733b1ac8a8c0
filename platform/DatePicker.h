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
    void setTime(const SystemTime& value);
};
