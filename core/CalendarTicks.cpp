#include "core/CalendarTicks.h"

#include "core/CalendarDate.h"
#include "core/LocalTime.h"
#include "core/NumberFormat.h"

#include <array>
#include <ctime>

namespace tallivant::core {

namespace {
constexpr std::array<const char16_t*, 12> kMonths = {
    u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
// Steps in months: a month, a quarter, half a year, then whole years.
constexpr std::array<int, 11> kSteps = {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200};

// The month (counted from year 0) of a time value's local date.
std::int64_t MonthIndexOf(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return (std::int64_t{local.tm_year} + 1900) * 12 + local.tm_mon;
}

std::int64_t StartOfMonth(std::int64_t monthIndex) {
    return TimeValueOfDate(CalendarDate{static_cast<std::uint16_t>(monthIndex / 12),
                                        static_cast<std::uint16_t>(monthIndex % 12 + 1), 1});
}
} // namespace

std::vector<CalendarTick> CalendarTicks(std::int64_t first, std::int64_t last, int maxTicks) {
    std::vector<CalendarTick> ticks;
    if (last < first || maxTicks < 1) {
        return ticks;
    }
    const std::int64_t from = MonthIndexOf(first);
    const std::int64_t to = MonthIndexOf(last);
    int step = kSteps.back();
    for (int candidate : kSteps) {
        if ((to - from) / candidate + 1 <= maxTicks) {
            step = candidate;
            break;
        }
    }
    // Years and halves of them start on January, quarters on the quarter.
    std::int64_t month = (from + step - 1) / step * step;
    for (; month <= to; month += step) {
        const std::int64_t time = StartOfMonth(month);
        if (time < first || time > last || month / 12 > 9999) {
            continue;
        }
        const std::u16string year = FormatUnsigned64(static_cast<std::uint64_t>(month / 12));
        ticks.push_back({time, step >= 12 ? year : kMonths[month % 12] + (u" " + year)});
    }
    return ticks;
}

} // namespace tallivant::core
