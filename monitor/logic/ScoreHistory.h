#pragma once

#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The course of the scores over time, one line per bureau, for the chart.

namespace tallivant::monitor {

struct ScorePoint {
    std::int64_t time = 0; // the date's time value
    DateTime date;
    std::int32_t score = 0;
    std::int32_t change = 0; // the reading's progress
    std::u16string name;

    friend bool operator==(const ScorePoint&, const ScorePoint&) = default;
};

struct BureauSeries {
    std::int32_t bureau = 0;
    // In time order; readings at the same time in collection order.
    std::vector<ScorePoint> points;

    friend bool operator==(const BureauSeries&, const BureauSeries&) = default;
};

// One series per known bureau that the filter shows and that has readings, in
// bureau order. Readings without a date (no time value) cannot be placed and
// are left out, as are readings of an unknown bureau.
std::vector<BureauSeries> ScoreHistory(const ScoreCollection& scores, int filterSelection);

// What the chart shows, in words for a screen reader: per bureau the number of
// readings, the first and last date, the latest score and the change over the
// span.
std::u16string ScoreHistoryText(const std::vector<BureauSeries>& history);

// Said in place of the chart when there is nothing to draw.
inline constexpr std::u16string_view kNoScoreHistory =
    u"There are no dated scores to chart for the bureaus shown.";

// What pointing at a reading on the chart tells: its date, bureau, score,
// change and name, a line each.
std::u16string ScorePointText(std::int32_t bureau, const ScorePoint& point);

} // namespace tallivant::monitor
