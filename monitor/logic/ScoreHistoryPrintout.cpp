#include "monitor/logic/ScoreHistoryPrintout.h"

#include "common/logic/PrintFonts.h"
#include "common/logic/PrintMark.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "monitor/logic/Bureau.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreList.h"

#include <algorithm>
#include <ctime>

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// Portrait A4 inside usual margins, in tenths of a millimetre.
constexpr int kDefaultWidth = 1900;
constexpr int kDefaultDepth = 2770;
constexpr int kMargin = 100;
constexpr int kScoreLabelRoom = 160;
constexpr int kLineHeight = 50;
constexpr int kMarkHalf = 14;
constexpr int kTimeTicks = 4;

std::u16string DateOfTime(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    SystemTime date;
    date.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    date.wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    date.wDay = static_cast<std::uint16_t>(local.tm_mday);
    return ScoreDateText(date);
}

void Line(PrintPage& page, int x1, int y1, int x2, int y2) {
    page.rules.push_back({x1, y1, x2, y2});
}
} // namespace

ChartTimeSpan ScoreHistorySpan(const std::vector<BureauSeries>& history) {
    bool any = false;
    ChartTimeSpan span;
    for (const BureauSeries& series : history) {
        for (const ScorePoint& point : series.points) {
            span.first = any ? std::min(span.first, point.time) : point.time;
            span.last = any ? std::max(span.last, point.time) : point.time;
            any = true;
        }
    }
    // A little room at both ends, so that the first and last marks are drawn
    // whole inside the axis.
    const std::int64_t room = std::max<std::int64_t>((span.last - span.first) / 40, kSecondsPerDay);
    span.first -= room;
    span.last += room;
    return span;
}

PrintLayout ScoreHistoryPrintout(const std::vector<BureauSeries>& history,
                                 std::optional<int> printableWidth,
                                 std::optional<int> printableDepth,
                                 std::optional<std::int32_t> goal) {
    PrintLayout layout;
    layout.documentName = u"Score History";
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    PrintPage page;
    page.texts.push_back({kMargin, -kMargin, PrintFont::Title, u"Score History"});

    const int width = std::max(printableWidth.value_or(kDefaultWidth), 800);
    const int depth = std::max(printableDepth.value_or(kDefaultDepth), 800);
    const std::vector<std::u16string> summary = SplitAtLineFeeds(
        history.empty() ? ScoreHistoryText(history)
                        : ScoreHistoryText(history) + u"\n" + ScoreBandsText(history, goal));
    if (history.empty()) {
        page.texts.push_back({kMargin, -kMargin - 2 * kLineHeight, PrintFont::Body, summary[0],
                              width - 2 * kMargin});
        layout.pages.push_back(std::move(page));
        return layout;
    }

    // Below the plot: the dates, the key and the summary, a line each.
    const int below = kLineHeight * static_cast<int>(3 + summary.size()) + kMargin;
    const int left = kMargin + kScoreLabelRoom;
    const int right = width - kMargin;
    const int top = -kMargin - 2 * kLineHeight;
    const int plotHeight = std::max(200, std::min((right - left) * 2 / 3, depth + top - below));
    const int bottom = top - plotHeight;

    const auto yOf = [&](std::int32_t score) {
        const std::int32_t clamped = std::clamp(score, kChartLowestScore, kChartHighestScore);
        return bottom + static_cast<int>(std::int64_t{clamped - kChartLowestScore} * plotHeight /
                                         (kChartHighestScore - kChartLowestScore));
    };
    const ChartTimeSpan span = ScoreHistorySpan(history);
    const auto xOf = [&](std::int64_t time) {
        const double share =
            static_cast<double>(time - span.first) / static_cast<double>(span.last - span.first);
        return left + static_cast<int>(share * (right - left) + 0.5);
    };

    // Score rules and their labels, the text centred on its rule.
    for (std::int32_t score = kChartLowestScore; score <= kChartHighestScore; score += 100) {
        const int y = yOf(score);
        Line(page, left, y, right, y);
        page.texts.push_back({kMargin, y + 17, PrintFont::Body, FormatInt(score)});
    }
    Line(page, left, top, left, bottom);
    Line(page, right, top, right, bottom);

    if (goal) {
        // Dashed, so that it is not taken for a bureau's line.
        const int y = yOf(*goal);
        for (int x = left; x < right; x += 60) {
            Line(page, x, y, std::min(x + 30, right), y);
        }
    }

    // Dated ticks under the time axis: the ends and evenly between them.
    for (int tick = 0; tick <= kTimeTicks; ++tick) {
        const std::int64_t time = span.first + (span.last - span.first) * tick / kTimeTicks;
        const int x = xOf(time);
        Line(page, x, bottom, x, bottom - 20);
        const int textX = tick == 0 ? x : tick == kTimeTicks ? x - 180 : x - 90;
        page.texts.push_back({textX, bottom - 30, PrintFont::Body, DateOfTime(time)});
    }

    for (const BureauSeries& series : history) {
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const int x = xOf(series.points[i].time);
            const int y = yOf(series.points[i].score);
            if (i > 0) {
                Line(page, xOf(series.points[i - 1].time), yOf(series.points[i - 1].score), x, y);
            }
            PrintMark(page, series.bureau, x, y, kMarkHalf);
        }
    }

    // The key: each bureau's mark before its name, side by side.
    int keyX = left;
    const int keyY = bottom - 30 - 2 * kLineHeight;
    for (const BureauSeries& series : history) {
        PrintMark(page, series.bureau, keyX + kMarkHalf, keyY - 17, kMarkHalf);
        page.texts.push_back(
            {keyX + 3 * kMarkHalf, keyY, PrintFont::Body, BureauText(series.bureau)});
        keyX += 350;
    }

    int y = keyY - 2 * kLineHeight;
    for (const std::u16string& line : summary) {
        page.texts.push_back({kMargin, y, PrintFont::Body, line, width - 2 * kMargin});
        y -= kLineHeight;
    }
    layout.pages.push_back(std::move(page));
    return layout;
}
