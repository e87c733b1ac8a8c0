/*
 * Names the band a score falls in, fits the chart's value axis to the readings and the goal, and
 * puts the bands and the goal into words. FittedScoreRange and ScoreBandsText both take the
 * per-bureau history built by ScoreHistory. ScoreBandsText reads each series' last point as its
 * latest score, so it relies on every series holding at least one point, which ScoreHistory
 * ensures.
 */
#include "monitor/logic/ScoreBands.h"

#include "common/logic/CreditBureaus.h"
#include "core/NumberFormat.h"

#include <algorithm>

namespace tallivant::monitor {

namespace {
// The axis ends are rounded to multiples of this, and the span is kept at least two steps wide.
constexpr std::int32_t kStep = 50;
// Room above and below the outermost reading, so its mark is drawn whole.
constexpr std::int32_t kRoom = 10;
constexpr std::int32_t kLowest = 300;
constexpr std::int32_t kHighest = 900;
} // namespace

std::u16string_view ScoreBandName(std::int32_t score) {
    // Bands are tried lowest first, so the first band whose top is at or above the score wins; a
    // score below 300 stops at the first band, so 250 is poor.
    for (const ScoreBand& band : kScoreBands) {
        if (score <= band.high) {
            return band.name;
        }
    }
    // Only a score above the top band's high reaches this, so 880 is exceptional.
    return kScoreBands.back().name;
}

ScoreAxisRange FittedScoreRange(const std::vector<BureauSeries>& history,
                                std::optional<std::int32_t> goal) {
    // The goal seeds both ends so it always stays on the axis; with no goal, value_or lets the
    // first reading seed them.
    std::optional<std::int32_t> low = goal;
    std::optional<std::int32_t> high = goal;
    for (const BureauSeries& series : history) {
        for (const ScorePoint& point : series.points) {
            low = std::min(low.value_or(point.score), point.score);
            high = std::max(high.value_or(point.score), point.score);
        }
    }
    // Neither a goal nor any reading: the whole 300 to 900 scale.
    if (!low) {
        return {kLowest, kHighest};
    }
    const std::int32_t from = std::clamp(*low - kRoom, kLowest, kHighest);
    const std::int32_t to = std::clamp(*high + kRoom, kLowest, kHighest);
    // Low rounds down and high rounds up to a step: readings 612 to 688 give 602 and 698, so the
    // range is 600 to 700.
    ScoreAxisRange range{from / kStep * kStep, (to + kStep - 1) / kStep * kStep};
    // Example: a lone 660 gives 650 to 700, only 50 wide; the middle (675) rounds down to 650, so
    // the range is 600 to 700.
    if (range.high - range.low < 2 * kStep) {
        // A flat history still shows a span a change could be seen in.
        const std::int32_t middle = (range.low + range.high) / 2 / kStep * kStep;
        range = {middle - kStep, middle + kStep};
        // Near the scale's ends the centred span would leave 300 to 900: a lone 300 gives 300 to
        // 350, middle 300, then 250 to 350, so it becomes 300 to 400.
        if (range.low < kLowest) {
            range = {kLowest, kLowest + 2 * kStep};
        } else if (range.high > kHighest) {
            range = {kHighest - 2 * kStep, kHighest};
        }
    }
    return range;
}

std::u16string ScoreBandsText(const std::vector<BureauSeries>& history,
                              std::optional<std::int32_t> goal) {
    std::u16string text = u"Bands:";
    for (const ScoreBand& band : kScoreBands) {
        // The first band is joined by a space and the others by a comma, giving "Bands: 300-579
        // poor, 580-669 fair, ...".
        text += (band.low == kScoreBands.front().low ? u" " : u", ") + FormatInt(band.low) + u"-" +
                FormatInt(band.high) + u" " + std::u16string(band.name);
    }
    text += u".\n";
    text += goal ? u"Goal: " + FormatInt(*goal) + u"." : std::u16string(u"No goal set.");
    for (const BureauSeries& series : history) {
        const std::int32_t latest = series.points.back().score;
        text += u"\n" + BureauText(series.bureau) + u": latest " + FormatInt(latest) + u", " +
                std::u16string(ScoreBandName(latest));
        if (!goal) {
            text += u".";
        } else if (latest >= *goal) {
            text += u"; goal reached.";
        } else {
            const std::int32_t left = *goal - latest;
            // One point left takes the singular.
            text +=
                u"; " + FormatInt(left) + (left == 1 ? u" point" : u" points") + u" to the goal.";
        }
    }
    return text;
}

} // namespace tallivant::monitor
