#include "monitor/logic/ScoreHistoryPrintout.h"

#include "common/logic/CreditBureaus.h"
#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintFonts.h"
#include "common/logic/PrintMark.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "monitor/logic/ScoreBands.h"
#include "monitor/logic/ScoreList.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace {
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
// Tenths of a millimetre.
constexpr int kMargin = 100;
constexpr int kScoreLabelRoom = 160;
constexpr int kLineHeight = 50;
constexpr int kMarkHalf = 14;
constexpr int kTimeTicks = 4;
constexpr int kScoreTick = 50;
constexpr int kChartBodyCell = 35;
constexpr int kShadePitch = 20;
constexpr int kKeySample = 120;
// The goal's look: a dash as long as its gap, unlike any bureau's.
constexpr int kGoalStyle = -1;

// Without a printer to measure on: a body character at most about half its
// cell wide, a title character a little more.
int EstimatedScorePrintWidth(PrintFont font, std::u16string_view text) {
    return static_cast<int>(text.size()) * (font == PrintFont::Title ? 23 : 18);
}

// A bureau's line as the window draws it: solid, dashed, dotted, dash-dot or
// dash-dot-dot by its number; the goal in even dashes.
void StyledLine(PrintPage& page, int style, int x1, int y1, int x2, int y2) {
    static const std::vector<int> patterns[] = {
        {}, {40, 20}, {8, 16}, {40, 16, 8, 16}, {40, 16, 8, 16, 8, 16}};
    static const std::vector<int> goalPattern = {30, 30};
    const std::vector<int>& pattern =
        style < 0 ? goalPattern : patterns[static_cast<std::size_t>(style) % 5];
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (pattern.empty() || length < 1) {
        page.rules.push_back({x1, y1, x2, y2});
        return;
    }
    double at = 0;
    std::size_t part = 0;
    while (at < length) {
        const double end = std::min(length, at + pattern[part]);
        if (part % 2 == 0) {
            const auto point = [&](double along) {
                return std::pair{x1 + static_cast<int>(std::lround((x2 - x1) * along / length)),
                                 y1 + static_cast<int>(std::lround((y2 - y1) * along / length))};
            };
            const auto [ax, ay] = point(at);
            const auto [bx, by] = point(end);
            page.rules.push_back({ax, ay, bx, by});
        }
        at = end;
        part = (part + 1) % pattern.size();
    }
}

// A reading's mark as the window draws it: a circle, a square, a triangle, a
// diamond or a cross by the bureau's number.
void PrintChartMark(PrintPage& page, int bureau, int x, int y, int half) {
    switch (bureau % 5) {
    case 0: {
        constexpr int kSides = 12;
        for (int side = 0; side < kSides; ++side) {
            const double a = 2 * 3.14159265358979 * side / kSides;
            const double b = 2 * 3.14159265358979 * (side + 1) / kSides;
            page.rules.push_back({x + static_cast<int>(std::lround(half * std::cos(a))),
                                  y + static_cast<int>(std::lround(half * std::sin(a))),
                                  x + static_cast<int>(std::lround(half * std::cos(b))),
                                  y + static_cast<int>(std::lround(half * std::sin(b)))});
        }
        break;
    }
    case 1:
        PrintMark(page, 0, x, y, half);
        break;
    case 2:
        PrintMark(page, 2, x, y, half);
        break;
    case 3:
        PrintMark(page, 3, x, y, half);
        break;
    default:
        PrintMark(page, 1, x, y, half);
        break;
    }
}

std::u16string DateOfTime(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    return ScoreDateText(CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

void Line(PrintPage& page, int x1, int y1, int x2, int y2) {
    page.rules.push_back({x1, y1, x2, y2});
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
    PrintPage page;
    page.texts.push_back({kMargin, -kMargin, PrintFont::Title, u"Score History"});

    const int width = std::max(printableWidth.value_or(kUsualPrintableWidth), 800);
    const int depth = std::max(printableDepth.value_or(kUsualPrintableDepth), 800);
    const int textWidth = width - 2 * kMargin;
    std::vector<std::u16string> summary;
    for (const std::u16string& line : SplitAtLineFeeds(
             history.empty() ? ScoreHistoryText(history)
                             : ScoreHistoryText(history) + u"\n" + ScoreBandsText(history, goal))) {
        for (std::u16string& wrapped : WrapPrintText(line, textWidth, PrintFont::Body, measured)) {
            summary.push_back(std::move(wrapped));
        }
    }
    if (history.empty()) {
        int y = -kMargin - 2 * kLineHeight;
        for (const std::u16string& line : summary) {
            page.texts.push_back({kMargin, y, PrintFont::Body, line});
            y -= kLineHeight;
        }
        layout.pages.push_back(std::move(page));
        return layout;
    }

    // The key: each line's sample (its dash and mark) before its name, in
    // rows as many as the width needs.
    struct KeyEntry {
        std::u16string name;
        int style;
        int mark;
    };
    std::vector<KeyEntry> key;
    for (const BureauSeries& series : history) {
        key.push_back({BureauText(series.bureau), series.bureau, series.bureau});
    }
    if (goal) {
        key.push_back({u"Goal " + FormatInt(*goal), kGoalStyle, -1});
    }
    int keySlot = 0;
    for (const KeyEntry& entry : key) {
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
    // Below the plot: the dates, the key and the summary, a line each.
    const int below = kLineHeight * (3 + 2 * keyRows + static_cast<int>(summary.size())) + kMargin;
    const int left = kMargin + kScoreLabelRoom;
    const int right = width - kMargin - bandRoom;
    const int top = -kMargin - 2 * kLineHeight;
    const int plotHeight = std::max(200, std::min((right - left) * 2 / 3, depth + top - below));
    const int bottom = top - plotHeight;

    const auto yOf = [&](double score) {
        const double clamped =
            std::clamp(score, static_cast<double>(range.low), static_cast<double>(range.high));
        return bottom + static_cast<int>(
                            (clamped - range.low) * plotHeight / (range.high - range.low) + 0.5);
    };
    const ChartTimeSpan span = ScoreHistorySpan(history);
    const auto xOf = [&](std::int64_t time) {
        const double share =
            static_cast<double>(time - span.first) / static_cast<double>(span.last - span.first);
        return left + static_cast<int>(share * (right - left) + 0.5);
    };

    // The bands behind the lines: every other one shaded with fine rules, and
    // named at the right where it is deep enough for its name.
    int shade = 0;
    for (const ScoreBand& band : kScoreBands) {
        const std::optional<BandOnAxis> extent = BandExtentOnAxis(band, range);
        if (!extent) {
            continue;
        }
        const int yLow = yOf(extent->low);
        const int yHigh = yOf(extent->high);
        if (shade++ % 2 == 1) {
            for (int y = yLow + kShadePitch; y < yHigh; y += kShadePitch) {
                Line(page, left, y, right, y);
            }
        }
        if (yHigh - yLow >= kChartBodyCell) {
            page.texts.push_back({right + 20, (yLow + yHigh) / 2 + kChartBodyCell / 2,
                                  PrintFont::Body, std::u16string(band.name)});
        }
    }

    // Score rules and their labels, the text centred on its rule, as often as
    // the window ticks its axis.
    for (std::int32_t score = range.low; score <= range.high; score += kScoreTick) {
        const int y = yOf(score);
        Line(page, left, y, right, y);
        page.texts.push_back({kMargin, y + kChartBodyCell / 2, PrintFont::Body, FormatInt(score)});
    }
    Line(page, left, top, left, bottom);
    Line(page, right, top, right, bottom);

    if (goal) {
        const int y = yOf(*goal);
        StyledLine(page, kGoalStyle, left, y, right, y);
    }

    // Dated ticks under the time axis: the ends and evenly between them.
    for (int tick = 0; tick <= kTimeTicks; ++tick) {
        const std::int64_t time = span.first + (span.last - span.first) * tick / kTimeTicks;
        const int x = xOf(time);
        Line(page, x, bottom, x, bottom - 20);
        const std::u16string date = DateOfTime(time);
        const int dateWidth = measured(PrintFont::Body, date);
        const int textX = tick == 0 ? x : tick == kTimeTicks ? x - dateWidth : x - dateWidth / 2;
        page.texts.push_back({textX, bottom - 30, PrintFont::Body, date});
    }

    for (const BureauSeries& series : history) {
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            const int x = xOf(series.points[i].time);
            const int y = yOf(series.points[i].score);
            if (i > 0) {
                StyledLine(page, series.bureau, xOf(series.points[i - 1].time),
                           yOf(series.points[i - 1].score), x, y);
            }
            PrintChartMark(page, series.bureau, x, y, kMarkHalf);
        }
    }

    const int keyTop = bottom - 30 - 2 * kLineHeight;
    for (std::size_t k = 0; k < key.size(); ++k) {
        const int x = kMargin + static_cast<int>(k % static_cast<std::size_t>(perRow)) * keySlot;
        const int y =
            keyTop - static_cast<int>(k / static_cast<std::size_t>(perRow)) * 2 * kLineHeight;
        const int middle = y - kChartBodyCell / 2;
        StyledLine(page, key[k].style, x, middle, x + kKeySample, middle);
        if (key[k].mark >= 0) {
            PrintChartMark(page, key[k].mark, x + kKeySample / 2, middle, kMarkHalf);
        }
        page.texts.push_back({x + kKeySample + 30, y, PrintFont::Body, key[k].name});
    }

    int y = keyTop - 2 * kLineHeight * keyRows;
    for (const std::u16string& line : summary) {
        page.texts.push_back({kMargin, y, PrintFont::Body, line});
        y -= kLineHeight;
    }
    layout.pages.push_back(std::move(page));
    return layout;
}
