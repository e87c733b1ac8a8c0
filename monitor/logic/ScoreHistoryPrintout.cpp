#include "monitor/logic/ScoreHistoryPrintout.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintFonts.h"
#include "common/logic/PrintedChart.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreList.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace tallivant::monitor {

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// Tenths of a millimetre.
constexpr int kScoreLabelRoom = 160;
constexpr int kTimeTicks = 4;
constexpr int kScoreTick = 50;
constexpr int kChartBodyCell = 35;
constexpr int kShadePitch = 20;
constexpr int kKeySample = 120;

// Without a printer to measure on: a body character at most about half its
// cell wide, a title character a little more.
int EstimatedScorePrintWidth(PrintFont font, std::u16string_view text) {
    return static_cast<int>(text.size()) * (font == PrintFont::Title ? 23 : 18);
}

// A bureau's line as the window draws it: solid, dashed, dotted, dash-dot or
// dash-dot-dot, marked with a circle, a square, a triangle, a diamond or a
// cross, by its number.
ChartLook BureauLook(int bureau) {
    static const std::vector<int> patterns[] = {
        {}, {40, 20}, {8, 16}, {40, 16, 8, 16}, {40, 16, 8, 16, 8, 16}};
    constexpr ChartMark kMarks[] = {ChartMark::Circle, ChartMark::Square, ChartMark::Triangle,
                                    ChartMark::Diamond, ChartMark::Cross};
    const auto kind = static_cast<std::size_t>(bureau % 5);
    return {patterns[kind], kMarks[kind]};
}

// The goal in even dashes, unlike any bureau's, and without marks.
const ChartLook kGoalLook = {{30, 30}, std::nullopt};

std::u16string DateOfTime(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    return ScoreDateText(CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}
} // namespace

std::optional<BandOnAxis> BandExtentOnAxis(const ScoreBand& band, const ScoreAxisRange& range) {
    const double low = std::max<double>(
        band.low == kScoreBands.front().low ? kChartLowestScore : band.low - 0.5, range.low);
    const double high = std::min<double>(
        band.high == kScoreBands.back().high ? kChartHighestScore : band.high + 0.5, range.high);
    if (low >= high) {
        return std::nullopt;
    }
    return BandOnAxis{low, high};
}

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
                                 std::optional<std::int32_t> goal, const PrintMeasure& measure) {
    const PrintMeasure& measured = measure ? measure : EstimatedScorePrintWidth;
    PrintLayout layout;
    layout.documentName = u"Score History";
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    PrintPage& page = layout.pages.emplace_back();

    const ChartPaper paper = ChartPaperOf(printableWidth, printableDepth);
    const int textWidth = paper.width - 2 * kChartMargin;
    std::vector<std::u16string> summary;
    for (const std::u16string& line : SplitAtLineFeeds(
             history.empty() ? ScoreHistoryText(history)
                             : ScoreHistoryText(history) + u"\n" + ScoreBandsText(history, goal))) {
        for (std::u16string& wrapped : WrapPrintText(line, textWidth, PrintFont::Body, measured)) {
            summary.push_back(std::move(wrapped));
        }
    }
    if (history.empty()) {
        PrintedChart::PrintWithoutPlot(page, u"Score History", summary, std::nullopt);
        return layout;
    }

    // The key: each line's sample (its dash and mark) before its name, in
    // rows as many as the width needs.
    std::vector<ChartKeyEntry> key;
    for (const BureauSeries& series : history) {
        key.push_back({BureauText(series.bureau), BureauLook(series.bureau)});
    }
    if (goal) {
        key.push_back({u"Goal " + FormatInt(*goal), kGoalLook});
    }
    int keySlot = 0;
    for (const ChartKeyEntry& entry : key) {
        keySlot = std::max(keySlot, kKeySample + 30 + measured(PrintFont::Body, entry.name) + 60);
    }
    const int perRow = std::max(1, textWidth / std::max(1, keySlot));
    const int keyRows = (static_cast<int>(key.size()) + perRow - 1) / perRow;

    // The bands' names stand at the right of the plot, as the window has them.
    int bandRoom = 0;
    for (const ScoreBand& band : kScoreBands) {
        bandRoom = std::max(bandRoom, measured(PrintFont::Body, band.name) + 40);
    }
    const ScoreAxisRange range = FittedScoreRange(history, goal);
    const ChartTimeSpan span = ScoreHistorySpan(history);
    PrintedChart chart(page, u"Score History", paper,
                       {kScoreLabelRoom, bandRoom, keyRows, static_cast<int>(summary.size())},
                       {span.first, span.last, static_cast<double>(range.low),
                        static_cast<double>(range.high), ChartRounding::Nearest});

    // The bands behind the lines: every other one shaded with fine rules, and
    // named at the right where it is deep enough for its name.
    int shade = 0;
    for (const ScoreBand& band : kScoreBands) {
        const std::optional<BandOnAxis> extent = BandExtentOnAxis(band, range);
        if (!extent) {
            continue;
        }
        const int yLow = chart.yOf(extent->low);
        const int yHigh = chart.yOf(extent->high);
        if (shade++ % 2 == 1) {
            for (int y = yLow + kShadePitch; y < yHigh; y += kShadePitch) {
                chart.rule(chart.left(), y, chart.right(), y);
            }
        }
        if (yHigh - yLow >= kChartBodyCell) {
            page.texts.push_back({chart.right() + 20, (yLow + yHigh) / 2 + kChartBodyCell / 2,
                                  PrintFont::Body, std::u16string(band.name)});
        }
    }

    // Score rules and their labels as often as the window ticks its axis.
    for (std::int32_t score = range.low; score <= range.high; score += kScoreTick) {
        chart.valueRule(score, FormatInt(score));
    }
    chart.sides();
    if (goal) {
        const int y = chart.yOf(*goal);
        chart.stroke(kGoalLook, chart.left(), y, chart.right(), y);
    }

    // Dated ticks under the time axis: the ends and evenly between them.
    for (int tick = 0; tick <= kTimeTicks; ++tick) {
        const std::int64_t time = span.first + (span.last - span.first) * tick / kTimeTicks;
        std::u16string date = DateOfTime(time);
        const int dateWidth = measured(PrintFont::Body, date);
        chart.timeTick(time, std::move(date),
                       tick == 0            ? TickText::FromTick
                       : tick == kTimeTicks ? TickText::EndingAtTick
                                            : TickText::Centred,
                       dateWidth);
    }

    for (const BureauSeries& series : history) {
        std::vector<ChartPoint> points;
        points.reserve(series.points.size());
        for (const ScorePoint& point : series.points) {
            points.push_back({point.time, static_cast<double>(point.score)});
        }
        chart.line(points, BureauLook(series.bureau));
    }
    chart.key(key, {kChartMargin, keySlot, perRow, kKeySample, 30, std::nullopt});
    chart.words(summary, std::nullopt);
    return layout;
}

} // namespace tallivant::monitor
