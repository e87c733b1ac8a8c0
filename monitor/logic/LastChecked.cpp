/*
 * Finds, for each bureau, the date of its latest reading and words it for the line under the score
 * list and for its tooltip. LatestReadings works from the time value of each record, either from
 * values passed in or from values taken here. It always returns one check per bureau, in bureau
 * order.
 */
#include "monitor/logic/LastChecked.h"

#include "common/logic/CreditBureaus.h"
#include "core/LocalTime.h"
#include "core/NumberFormat.h"
#include "core/TypedDate.h"
#include "monitor/logic/ScoreList.h"

namespace tallivant::monitor {

namespace {
std::u16string DaysText(std::int64_t days) {
    // Called only with days of 0 or more, so the unsigned cast keeps the value; 1 gives "1 day", 3
    // gives "3 days".
    return FormatUnsigned64(static_cast<std::uint64_t>(days)) + (days == 1 ? u" day" : u" days");
}
} // namespace

std::vector<BureauCheck> LatestReadings(const ScoreCollection& scores) {
    std::vector<std::int64_t> timeValues;
    timeValues.reserve(scores.size());
    for (const ScoreRecord& record : scores) {
        // A record of an unknown bureau gets 0, the value the second overload skips.
        timeValues.push_back(IsKnownBureau(record.bureau) ? TimeValueOfDate(record.date) : 0);
    }
    return LatestReadings(scores, timeValues);
}

std::vector<BureauCheck> LatestReadings(const ScoreCollection& scores,
                                        const std::vector<std::int64_t>& timeValues) {
    std::vector<BureauCheck> checks;
    std::vector<std::int64_t> latestTime(kBureauCount, 0);
    for (std::int32_t bureau = 0; bureau < kBureauCount; ++bureau) {
        checks.push_back({bureau, std::nullopt});
    }
    // Bounded by both sizes: records beyond the end of timeValues are left out.
    for (std::size_t i = 0; i < scores.size() && i < timeValues.size(); ++i) {
        const ScoreRecord& record = scores[i];
        if (!IsKnownBureau(record.bureau)) {
            continue;
        }
        const std::int64_t time = timeValues[i];
        // A time value of 0 counts as no usable date.
        if (time == 0) {
            continue;
        }
        const auto index = static_cast<std::size_t>(record.bureau);
        // Only a strictly later time replaces the reading, so of equal times the first in the log
        // is kept.
        if (!checks[index].latest || time > latestTime[index]) {
            checks[index].latest = record.date;
            latestTime[index] = time;
        }
    }
    return checks;
}

std::int64_t CalendarDaysBetween(const CalendarDate& from, const CalendarDate& to) {
    // Positive when from lies before to: a reading 3 days old gives 3, one dated 2 days ahead
    // gives -2.
    return DayNumber(to) - DayNumber(from);
}

std::u16string LastCheckedSentence(const BureauCheck& check, const CalendarDate& today) {
    std::u16string text = BureauText(check.bureau) + u": ";
    if (!check.latest) {
        return text + u"not checked yet.";
    }
    const std::int64_t days = CalendarDaysBetween(*check.latest, today);
    if (days == 0) {
        text += u"checked today";
    } else if (days > 0) {
        text += u"checked " + DaysText(days) + u" ago";
    } else {
        // A negative count means the reading is dated after today; it is worded with its positive
        // count.
        text += u"latest reading dated " + DaysText(-days) + u" ahead";
    }
    return text + u", on " + ScoreDateText(*check.latest) + u".";
}

std::u16string LastCheckedText(const std::vector<BureauCheck>& checks, const CalendarDate& today) {
    std::u16string text;
    for (const BureauCheck& check : checks) {
        if (!text.empty()) {
            text += u"\n";
        }
        text += LastCheckedSentence(check, today);
    }
    return text;
}

// For example "Last checked: Equifax today, Experian 3 days ago, Trans Union not yet, FICO dated
// ahead"; unlike the sentences, it gives no dates.
std::u16string LastCheckedLine(const std::vector<BureauCheck>& checks, const CalendarDate& today) {
    std::u16string text = u"Last checked:";
    bool first = true;
    for (const BureauCheck& check : checks) {
        text += first ? u" " : u", ";
        first = false;
        text += BureauText(check.bureau) + u" ";
        if (!check.latest) {
            text += u"not yet";
            continue;
        }
        const std::int64_t days = CalendarDaysBetween(*check.latest, today);
        text += days == 0  ? std::u16string(u"today")
                : days > 0 ? DaysText(days) + u" ago"
                           : std::u16string(u"dated ahead");
    }
    return text;
}

} // namespace tallivant::monitor
