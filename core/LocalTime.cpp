#include "core/LocalTime.h"

#include <cstdlib>
#include <ctime>

namespace tallivant::core {

static_assert(sizeof(std::time_t) >= 8, "dates after 2038 need a 64-bit time_t");

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1 to 12).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The civil fields read as if they were UTC, with out-of-range fields carried
// over the way mktime normalises them.
std::int64_t CivilSeconds(const DateTime& date) {
    const std::int64_t monthIndex = std::int64_t{date.month} - 1;
    const std::int64_t year = std::int64_t{date.year} + FloorDiv(monthIndex, 12);
    const std::int64_t month = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    const std::int64_t days = DaysFromCivil(year, month, 1) + std::int64_t{date.day} - 1;
    return days * kSecondsPerDay + std::int64_t{date.hour} * 3600 + std::int64_t{date.minute} * 60 +
           std::int64_t{date.second};
}

// The UTC offset in force at an instant, from the C library's time-zone rules.
std::int64_t OffsetAt(std::int64_t instant) {
    const std::time_t t = static_cast<std::time_t>(instant);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

} // namespace

// mktime with tm_isdst = -1 would do, except that glibc resolves a repeated or
// skipped reading from a guess left behind by its previous call, so the same
// date could get two values within one sort. Solving against the offsets in
// force a day either side gives the same answer every time.
std::int64_t TimeValueOfDate(const CalendarDate& date) {
    return TimeValueOfDate(DateTime{date});
}

std::int64_t TimeValueOfDate(const DateTime& date) {
    if (date.year < kFirstYearWithTimeValue) {
        return 0;
    }
    const std::int64_t civil = CivilSeconds(date);
    // Every instant whose local reading is `civil` lies within a day of it, as
    // no zone is that far from UTC.
    const std::int64_t offsetBefore = OffsetAt(civil - kSecondsPerDay);
    const std::int64_t underBefore = civil - offsetBefore;
    if (OffsetAt(underBefore) == offsetBefore) {
        // Read with the earlier offset and valid: the earliest instant, also
        // when the clock shows the reading a second time later on.
        return underBefore;
    }
    const std::int64_t offsetAfter = OffsetAt(civil + kSecondsPerDay);
    const std::int64_t underAfter = civil - offsetAfter;
    if (offsetAfter != offsetBefore && OffsetAt(underAfter) == offsetAfter) {
        return underAfter;
    }
    return underBefore; // skipped by the clock
}

std::string TimeZoneStamp() {
    tzset();
    const char* zone = std::getenv("TZ");
    std::string stamp = zone != nullptr ? std::string("TZ=") + zone : std::string("no TZ");
    stamp += '\n';
    stamp += tzname[0];
    stamp += '\n';
    stamp += tzname[1];
    stamp += '\n';
    stamp += std::to_string(timezone) + ' ' + std::to_string(daylight);
    return stamp;
}

} // namespace tallivant::core
