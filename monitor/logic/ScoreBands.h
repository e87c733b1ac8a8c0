#pragma once

#include "core/Namespaces.h"
#include "monitor/logic/ScoreHistory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::monitor {

// The common score bands, lowest first; each takes in both its ends.
struct ScoreBand {
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::u16string_view name;
};
inline constexpr std::array<ScoreBand, 5> kScoreBands = {{
    {300, 579, u"poor"},
    {580, 669, u"fair"},
    {670, 739, u"good"},
    {740, 799, u"very good"},
    {800, 850, u"exceptional"},
}};

// The band a score lies in; below 300 poor, above 850 (older scales) exceptional.
std::u16string_view ScoreBandName(std::int32_t score);

// A goal the user may set, as the log's scores may be.
inline constexpr std::int32_t kLowestGoalScore = 300;
inline constexpr std::int32_t kHighestGoalScore = 900;
// Its name in settings.json.
inline constexpr char kGoalScoreSetting[] = "goalScore";
inline constexpr std::u16string_view kGoalScoreRefused =
    u"Please enter a goal score from 300 to 900, or leave the box empty for no goal.";

// The scores the chart's value axis runs between: every reading and the goal
// with some room, on multiples of 50, at least 100 apart, within 300 to 900.
struct ScoreAxisRange {
    std::int32_t low = 0;
    std::int32_t high = 0;

    friend bool operator==(const ScoreAxisRange&, const ScoreAxisRange&) = default;
};
ScoreAxisRange FittedScoreRange(const std::vector<BureauSeries>& history,
                                std::optional<std::int32_t> goal);

// The bands and the goal in words, after the chart's summary: the bands, the
// goal, then per bureau its latest score, that score's band and the points
// still to go ("Experian: latest 700, good; 20 points to the goal.").
std::u16string ScoreBandsText(const std::vector<BureauSeries>& history,
                              std::optional<std::int32_t> goal);

} // namespace tallivant::monitor
