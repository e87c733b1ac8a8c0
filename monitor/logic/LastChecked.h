#pragma once

#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// When each bureau was last looked at: a bureau not checked for a long time is
// where surprises hide, and free reports can be pulled often.

namespace tallivant::monitor {

struct BureauCheck {
    std::int32_t bureau = 0;
    // The date of the bureau's latest dated reading; nothing when it has none.
    std::optional<DateTime> latest;

    friend bool operator==(const BureauCheck&, const BureauCheck&) = default;
};

// Every known bureau in bureau order, whatever the page's filter shows.
// Readings without a date and of an unknown bureau play no part.
std::vector<BureauCheck> LatestReadings(const ScoreCollection& scores);
// The same with each record's time value (TimeValueOfDate) already known, one
// per record of scores: a change to a long log converts no date again.
std::vector<BureauCheck> LatestReadings(const ScoreCollection& scores,
                                        const std::vector<std::int64_t>& timeValues);

// Whole calendar days from `from` to `to` (negative when `from` is later);
// the time of day plays no part.
std::int64_t CalendarDaysBetween(const CalendarDate& from, const CalendarDate& to);

// The bureau in a sentence: "Experian: checked 41 days ago, on 06/11/2026.",
// "checked today", "checked 1 day ago", "not checked yet." without a reading,
// and for a reading dated after today "latest reading dated 3 days ahead, on ...".
std::u16string LastCheckedSentence(const BureauCheck& check, const CalendarDate& today);

// The same for every bureau, a line each.
std::u16string LastCheckedText(const std::vector<BureauCheck>& checks, const CalendarDate& today);

// The page's one-line form, bureaus side by side: "Equifax 41 days ago",
// "Experian today", "FICO not yet", "Trans Union dated ahead".
std::u16string LastCheckedLine(const std::vector<BureauCheck>& checks, const CalendarDate& today);

} // namespace tallivant::monitor
