/*
 * Lays out a chart's rules and texts on a PrintPage, with y falling as it grows more negative from
 * the top of the page. The constructor places the title and fixes the plot's left, right, top and
 * bottom, and xOf and yOf map times and values into that box. The other members append to the page
 * from that box: rules and ticks on it, key and words at fixed steps below bottom_. words counts
 * keyRows_ from the constructor's room, so that room must match the key actually drawn.
 */
#include "common/logic/PrintedChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallivant::common {

namespace {
constexpr int kChartLineHeight = 50;
// Half the body font's cell: a text this much above a rule stands centred on it.
constexpr int kChartHalfCell = 17;
constexpr int kChartMarkHalf = 14;
// Under the time axis: the tick's length and where its text starts.
constexpr int kTickLength = 20;
constexpr int kTickTextDrop = 30;

// The top of the plot, two lines under the title.
constexpr int kPlotTop = -kChartMargin - 2 * kChartLineHeight;
} // namespace

// A size the printer does not give falls back to the usual one, then anything under 800 becomes
// 800: a width of 600 gives 800.
ChartPaper ChartPaperOf(std::optional<int> printableWidth, std::optional<int> printableDepth) {
    return {std::max(printableWidth.value_or(kUsualPrintableWidth), 800),
            std::max(printableDepth.value_or(kUsualPrintableDepth), 800)};
}

PrintedChart::PrintedChart(PrintPage& page, std::u16string title, const ChartPaper& paper,
                           const ChartRoom& room, const ChartAxes& axes)
    : page_(page), axes_(axes), keyRows_(room.keyRows) {
    page_.texts.push_back({kChartMargin, -kChartMargin, PrintFont::Title, std::move(title)});
    // The lines under the plot: three, two per key row, and one per word line, plus a margin; one
    // key row and two word lines give 50 * 7 + 100 = 450.
    const int below = kChartLineHeight * (3 + 2 * room.keyRows + room.wordLines) + kChartMargin;
    left_ = kChartMargin + room.labels;
    right_ = paper.width - kChartMargin - room.right;
    top_ = kPlotTop;
    // For a paper of 2100 by 2970 with labels 200 and right 100, left_ is 300 and right_ is 1900,
    // so two thirds of 1600 is 1066. The paper leaves 2970 - 200 - 450 = 2320, so the height is
    // 1066 and bottom_ is -1266.
    const int plotHeight =
        std::max(200, std::min((right_ - left_) * 2 / 3, paper.depth + top_ - below));
    bottom_ = top_ - plotHeight;
}

void PrintedChart::PrintWithoutPlot(PrintPage& page, std::u16string title,
                                    const std::vector<std::u16string>& lines,
                                    std::optional<int> fitWidth) {
    page.texts.push_back({kChartMargin, -kChartMargin, PrintFont::Title, std::move(title)});
    // The words start where the plot's top would be.
    int y = kPlotTop;
    for (const std::u16string& line : lines) {
        page.texts.push_back({kChartMargin, y, PrintFont::Body, line, fitWidth});
        y -= kChartLineHeight;
    }
}

// Nearest rounds halves away from zero and TowardZero truncates: -2.5 gives -3 or -2.
int PrintedChart::rounded(double tenths) const {
    return axes_.rounding == ChartRounding::Nearest ? static_cast<int>(std::lround(tenths))
                                                    : static_cast<int>(tenths);
}

// With times 0 to 10 and the plot from 300 to 1900, time 5 gives 300 + 800 = 1100.
int PrintedChart::xOf(std::int64_t time) const {
    const double share = static_cast<double>(time - axes_.firstTime) /
                         static_cast<double>(axes_.lastTime - axes_.firstTime);
    return left_ + static_cast<int>(share * (right_ - left_) + 0.5);
}

// With values 0 to 100 over a height of 1066, the value 50 stands 533 above bottom_, and 150 is
// drawn at top_.
int PrintedChart::yOf(double value) const {
    const double clamped = std::clamp(value, axes_.lowValue, axes_.highValue);
    const double above =
        (clamped - axes_.lowValue) * (top_ - bottom_) / (axes_.highValue - axes_.lowValue);
    // Never below the bottom, so adding a half rounds to the nearest.
    return bottom_ + (axes_.rounding == ChartRounding::Nearest ? static_cast<int>(above + 0.5)
                                                               : static_cast<int>(above));
}

void PrintedChart::rule(int x1, int y1, int x2, int y2) {
    page_.rules.push_back({x1, y1, x2, y2});
}

void PrintedChart::valueRule(double value, std::u16string label) {
    const int y = yOf(value);
    rule(left_, y, right_, y);
    // The label starts at the margin, in the room that ChartRoom.labels leaves left of the plot.
    page_.texts.push_back({kChartMargin, y + kChartHalfCell, PrintFont::Body, std::move(label)});
}

void PrintedChart::sides() {
    rule(left_, top_, left_, bottom_);
    rule(right_, top_, right_, bottom_);
}

// The tick hangs down from bottom_. For x 1100 and a text 200 wide, the text starts at 1100, 1000
// or 900 for FromTick, Centred or EndingAtTick.
void PrintedChart::timeTick(std::int64_t time, std::u16string text, TickText place, int textWidth) {
    const int x = xOf(time);
    rule(x, bottom_, x, bottom_ - kTickLength);
    const int textX = place == TickText::FromTick       ? x
                      : place == TickText::EndingAtTick ? x - textWidth
                                                        : x - textWidth / 2;
    page_.texts.push_back({textX, bottom_ - kTickTextDrop, PrintFont::Body, std::move(text)});
}

// Walks the segment by the dash lengths in turn, drawing even parts and skipping odd ones and
// cutting the last at the end. Dashes {30, 20} over 100 draw 0 to 30 and 50 to 80. Ends are
// rounded as the axes ask.
void PrintedChart::stroke(const ChartLook& look, int x1, int y1, int x2, int y2) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (look.dashes.empty() || length < 1) {
        rule(x1, y1, x2, y2);
        return;
    }
    const auto point = [&](double along) {
        return std::pair{x1 + rounded((x2 - x1) * along / length),
                         y1 + rounded((y2 - y1) * along / length)};
    };
    double at = 0;
    std::size_t part = 0;
    while (at < length) {
        const double end = std::min(length, at + look.dashes[part]);
        if (part % 2 == 0) {
            const auto [ax, ay] = point(at);
            const auto [bx, by] = point(end);
            rule(ax, ay, bx, by);
        }
        at = end;
        part = (part + 1) % look.dashes.size();
    }
}

// The dash pattern restarts at each segment. Each mark follows the stroke into its point, and a
// single point gets only its mark.
void PrintedChart::line(const std::vector<ChartPoint>& points, const ChartLook& look) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = xOf(points[i].time);
        const int y = yOf(points[i].value);
        if (i > 0) {
            stroke(look, xOf(points[i - 1].time), yOf(points[i - 1].value), x, y);
        }
        if (look.mark) {
            PrintMark(page_, *look.mark, x, y, kChartMarkHalf);
        }
    }
}

// Entries fill rows of perRow left to right, each row two lines lower; with perRow 3, entry 4
// stands in column 1 of row 1. The sample's middle lies half a cell below the top of its name.
void PrintedChart::key(const std::vector<ChartKeyEntry>& entries, const ChartKeyLayout& layout) {
    const int keyTop = bottom_ - kTickTextDrop - 2 * kChartLineHeight;
    const auto perRow = static_cast<std::size_t>(layout.perRow);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int x = layout.x + static_cast<int>(k % perRow) * layout.columnWidth;
        const int y = keyTop - static_cast<int>(k / perRow) * 2 * kChartLineHeight;
        const int middle = y - kChartHalfCell;
        stroke(entries[k].look, x, middle, x + layout.sampleLength, middle);
        if (entries[k].look.mark) {
            PrintMark(page_, *entries[k].look.mark, x + layout.sampleLength / 2, middle,
                      kChartMarkHalf);
        }
        page_.texts.push_back({x + layout.sampleLength + layout.nameGap, y, PrintFont::Body,
                               entries[k].name, layout.nameWidth});
    }
}

void PrintedChart::words(const std::vector<std::u16string>& lines, std::optional<int> fitWidth) {
    int y = bottom_ - kTickTextDrop - 2 * kChartLineHeight - keyRows_ * 2 * kChartLineHeight;
    for (const std::u16string& line : lines) {
        page_.texts.push_back({kChartMargin, y, PrintFont::Body, line, fitWidth});
        y -= kChartLineHeight;
    }
}

} // namespace tallivant::common
