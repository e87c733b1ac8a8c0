#include "disputes/logic/BusinessDays.h"

#include <chrono>

namespace tallivant::disputes {

namespace {

using namespace std::chrono;

sys_days DaysOfDate(const CalendarDate& date) {
    return sys_days{year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                                   day{static_cast<unsigned>(date.day)}}};
}

// A holiday on a fixed date, as the weekday it is kept on.
sys_days ObservedOn(year y, month m, day d) {
    const sys_days on{year_month_day{y, m, d}};
    const weekday w{on};
    if (w == Saturday) {
        return on - days{1};
    }
    if (w == Sunday) {
        return on + days{1};
    }
    return on;
}

// The holidays of the year, each on the day it is kept. New Year's Day of the
// next year comes too, since a Saturday one is kept on December 31.
bool IsHolidayOfYear(sys_days day, year y) {
    const sys_days kept[] = {
        ObservedOn(y, January, std::chrono::day{1}),
        ObservedOn(y + years{1}, January, std::chrono::day{1}),
        // Birthday of Martin Luther King, Jr.: the third Monday of January.
        sys_days{year_month_weekday{y, January, Monday[3]}},
        // Washington's Birthday: the third Monday of February.
        sys_days{year_month_weekday{y, February, Monday[3]}},
        // Memorial Day: the last Monday of May.
        sys_days{year_month_weekday_last{y, May, weekday_last{Monday}}},
        // Juneteenth National Independence Day.
        ObservedOn(y, June, std::chrono::day{19}),
        ObservedOn(y, July, std::chrono::day{4}),
        // Labor Day: the first Monday of September.
        sys_days{year_month_weekday{y, September, Monday[1]}},
        // Columbus Day: the second Monday of October.
        sys_days{year_month_weekday{y, October, Monday[2]}},
        ObservedOn(y, November, std::chrono::day{11}),
        // Thanksgiving Day: the fourth Thursday of November.
        sys_days{year_month_weekday{y, November, Thursday[4]}},
        ObservedOn(y, December, std::chrono::day{25}),
    };
    for (sys_days holiday : kept) {
        if (holiday == day) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsFederalHoliday(const CalendarDate& date) {
    return IsHolidayOfYear(DaysOfDate(date), year{date.year});
}

bool IsBusinessDay(const CalendarDate& date) {
    const weekday w{DaysOfDate(date)};
    return w != Saturday && w != Sunday && !IsFederalHoliday(date);
}

std::optional<CalendarDate> AddBusinessDays(const CalendarDate& date, int count) {
    sys_days day = DaysOfDate(date);
    CalendarDate next = date;
    while (count > 0) {
        day += days{1};
        const year_month_day ymd{day};
        next = {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day()))};
        if (!IsCalendarDate(next)) {
            return std::nullopt;
        }
        if (IsBusinessDay(next)) {
            --count;
        }
    }
    return next;
}

} // namespace tallivant::disputes
