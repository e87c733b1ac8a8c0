#pragma once

#include "common/logic/PrintLayout.h"
#include "common/logic/PrintMark.h"
#include "core/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A chart over time on paper, drawn in black, as every chart print-out lays it
// out (tenths of a millimetre): the title, the plot under it with its value
// rules labelled at the left and its sides, dated ticks under the time axis,
// the lines in dashes and marks, a key of each line's sample and name, then
// words a line each. What a chart plots, its rules and its key stay with its
// print-out; how they stand on the page is here.

namespace tallivant::common {

// Left of the title, the labels and the words, and above the title.
inline constexpr int kChartMargin = 100;

// The printable size a chart is laid out for: the paper's, or A4 upright's
// when the printer tells none, never less than 8 cm either way.
struct ChartPaper {
    int width = 0;
    int depth = 0;
};
ChartPaper ChartPaperOf(std::optional<int> printableWidth, std::optional<int> printableDepth);

// How a point of the chart comes to the tenth of a millimetre: rounded to the
// nearest, or cut toward zero, as the progress chart always has.
enum class ChartRounding { Nearest, TowardZero };

// What the plot leaves room for: the value labels at its left, what stands at
// its right, and under it the dates, the key's rows (two lines each) and the
// words.
struct ChartRoom {
    int labels = 0;
    int right = 0;
    int keyRows = 0;
    int wordLines = 0;
};

// The times (any unit, growing) the time axis runs between and the values
// the value axis runs between, low at the bottom.
struct ChartAxes {
    std::int64_t firstTime = 0;
    std::int64_t lastTime = 1;
    double lowValue = 0;
    double highValue = 1;
    ChartRounding rounding = ChartRounding::Nearest;
};

// A line's look: the lengths drawn and skipped in turn (none: a whole line)
// and the mark at each point, if any.
struct ChartLook {
    std::vector<int> dashes;
    std::optional<ChartMark> mark;
};

struct ChartPoint {
    std::int64_t time = 0;
    double value = 0;
};

struct ChartKeyEntry {
    std::u16string name;
    ChartLook look;
};

// The key's entries in rows of perRow from x, each in a column of columnWidth:
// the sample's stroke sampleLength long, its mark in the middle, then the name
// after nameGap, cut to nameWidth when given.
struct ChartKeyLayout {
    int x = kChartMargin;
    int columnWidth = 0;
    int perRow = 1;
    int sampleLength = 0;
    int nameGap = 0;
    std::optional<int> nameWidth;
};

// Where the dated text under a tick stands: from the tick, centred on it, or
// ending at it.
enum class TickText { FromTick, Centred, EndingAtTick };

class PrintedChart {
public:
    // The title at the top of the page; the plot under it as wide as the
    // paper leaves beside the room asked for, and two thirds as deep unless
    // the paper is too short for that and what goes below (2 cm at least).
    PrintedChart(PrintPage& page, std::u16string title, const ChartPaper& paper,
                 const ChartRoom& room, const ChartAxes& axes);

    // The title and the words alone where the plot would stand, when there is
    // nothing to plot.
    static void PrintWithoutPlot(PrintPage& page, std::u16string title,
                                 const std::vector<std::u16string>& lines,
                                 std::optional<int> fitWidth);

    int left() const { return left_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }
    int xOf(std::int64_t time) const;
    // A value outside the axis is drawn at its end.
    int yOf(double value) const;

    void rule(int x1, int y1, int x2, int y2);
    // A rule across the plot at value, labelled at the left.
    void valueRule(double value, std::u16string label);
    void sides();
    // A tick under the time axis at time, its text textWidth wide placed as told.
    void timeTick(std::int64_t time, std::u16string text, TickText place, int textWidth);
    // A stroke from one paper point to another in the look's dashes.
    void stroke(const ChartLook& look, int x1, int y1, int x2, int y2);
    // The points joined in order, each marked.
    void line(const std::vector<ChartPoint>& points, const ChartLook& look);
    void key(const std::vector<ChartKeyEntry>& entries, const ChartKeyLayout& layout);
    // The lines under the key, a line each, cut to fitWidth when given.
    void words(const std::vector<std::u16string>& lines, std::optional<int> fitWidth);

private:
    int rounded(double tenths) const;

    PrintPage& page_;
    ChartAxes axes_;
    int keyRows_ = 0;
    int left_ = 0;
    int right_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

} // namespace tallivant::common
