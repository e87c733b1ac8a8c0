#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "plan/logic/PlanSettings.h"
#include "progress/logic/BalanceHistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Progress window shows: the total owed over time, each creditor's
// amounts on request, what was paid off since the first record and, when a
// plan with a budget is kept, the plan's course of the total from today.

namespace tallivant::progress {

inline constexpr std::u16string_view kProgressCaption = u"Progress";

// The plan's total from today: today's total, then what is still owed at the
// start of each month after the plan's months are paid (the plan's first
// month, or the next month when that lies before it), in the order the plan
// window shows first (highest rate first).
struct PlanProjection {
    std::vector<BalancePoint> points;
    // The course in words, or why it is not drawn; empty without a plan.
    std::u16string text;
};
PlanProjection ProjectPlan(const CreditorCollection& log, const PlanSettings& settings,
                           const CalendarDate& today);

struct ProgressSeries {
    std::vector<BalancePoint> total;
    // Empty unless each creditor is shown.
    std::vector<CreditorBalances> creditors;
    PlanProjection plan;
};

// The name a creditor's line goes by: "Visa (4111)", or the name alone.
std::u16string ProgressCreditorName(const CreditorBalances& creditor);

// What the chart shows, in words: the total's span and its ends, what was
// paid off, the plan's course, then each creditor shown; a line each. The
// sentence about how the history starts when there is none.
std::u16string ProgressText(const ProgressSeries& series);

// What a mark tells: the line's name, the date and the amount, a line each.
std::u16string ProgressPointText(std::u16string_view line, const BalancePoint& point);

// The chart on paper, drawn in black: the amount axis from 0 with dated ticks,
// the total as a solid line with a square at each record, the plan as a dashed
// line, each creditor shown as a dotted line with its own mark, a key, and the
// words above below it. It fills the printable width and as much of the depth
// as keeps its shape; an empty history prints the sentence alone.
PrintLayout ProgressPrintout(const ProgressSeries& series, std::optional<int> printableWidth,
                             std::optional<int> printableDepth);

} // namespace tallivant::progress
