#pragma once

#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreHistory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tallivant::monitor {

// The lowest and highest score a chart of the history shows.
inline constexpr std::int32_t kChartLowestScore = 300;
inline constexpr std::int32_t kChartHighestScore = 900;

// Where a band lies on the fitted score axis, in the window and on paper:
// bands meet halfway between one's top and the next one's bottom, and the
// outer ones reach the chart's lowest and highest score. Nothing when none of
// the band is inside range.
struct BandOnAxis {
    double low = 0;
    double high = 0;
};
std::optional<BandOnAxis> BandExtentOnAxis(const ScoreBand& band, const ScoreAxisRange& range);

// The times the chart's time axis runs between: from the first reading to the
// last, widened on each side by a fortieth of that span, at least a day.
struct ChartTimeSpan {
    std::int64_t first = 0;
    std::int64_t last = 0;

    friend bool operator==(const ChartTimeSpan&, const ChartTimeSpan&) = default;
};
ChartTimeSpan ScoreHistorySpan(const std::vector<BureauSeries>& history);

// The chart on paper, drawn in black as the window draws it: the score axis
// fitted to the readings and the goal, ruled every 50, the bands behind the
// lines (every other one shaded) named at the right, dated ticks along the
// time axis, each bureau's line in its own dash with its own mark at every
// reading, the goal as an even dashed rule, a key of each line's sample and
// name, and the chart's summary in words below it, then the bands and the
// goal in words, each wrapped to the width. It fills the printable width and
// as much of the depth as keeps its shape; without a known size it takes the
// size of A4 paper upright. An empty history prints the sentence alone. Texts
// are measured by measure, or estimated without one.
PrintLayout ScoreHistoryPrintout(const std::vector<BureauSeries>& history,
                                 std::optional<int> printableWidth,
                                 std::optional<int> printableDepth,
                                 std::optional<std::int32_t> goal = std::nullopt,
                                 const PrintMeasure& measure = {});

} // namespace tallivant::monitor
