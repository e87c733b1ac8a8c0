/*
 * Draws a chart mark centred at x, y as rules appended to a page, each shape within half of the
 * centre; the circle is twelve chords, the others join corners or edge midpoints of that square.
 */
#include "common/logic/PrintMark.h"

#include <cmath>
#include <numbers>

namespace tallivant::common {

namespace {
void MarkRule(PrintPage& page, int x1, int y1, int x2, int y2) {
    page.rules.push_back({x1, y1, x2, y2});
}
} // namespace

void PrintMark(PrintPage& page, ChartMark mark, int x, int y, int half) {
    const int h = half;
    switch (mark) {
    case ChartMark::Circle: {
        // Twelve sides: round to the eye at the size of a mark.
        constexpr int kSides = 12;
        // A shared vertex comes from the same angle for both sides, so the rounded chords meet
        // without gaps.
        const auto round = [](double v) { return static_cast<int>(std::lround(v)); };
        for (int side = 0; side < kSides; ++side) {
            const double a = 2 * std::numbers::pi * side / kSides;
            const double b = 2 * std::numbers::pi * (side + 1) / kSides;
            // With half 20, side 0 runs from (x+20, y) to (x+17, y+10).
            MarkRule(page, x + round(half * std::cos(a)), y + round(half * std::sin(a)),
                     x + round(half * std::cos(b)), y + round(half * std::sin(b)));
        }
        break;
    }
    case ChartMark::Square:
        MarkRule(page, x - h, y - h, x + h, y - h);
        MarkRule(page, x + h, y - h, x + h, y + h);
        MarkRule(page, x + h, y + h, x - h, y + h);
        MarkRule(page, x - h, y + h, x - h, y - h);
        break;
    case ChartMark::Cross:
        MarkRule(page, x - h, y - h, x + h, y + h);
        MarkRule(page, x - h, y + h, x + h, y - h);
        break;
    case ChartMark::Triangle:
        // Since y runs upward, the base lies low at y - h and the apex at y + h.
        MarkRule(page, x - h, y - h, x + h, y - h);
        MarkRule(page, x + h, y - h, x, y + h);
        MarkRule(page, x, y + h, x - h, y - h);
        break;
    case ChartMark::Diamond:
        MarkRule(page, x, y - h, x + h, y);
        MarkRule(page, x + h, y, x, y + h);
        MarkRule(page, x, y + h, x - h, y);
        MarkRule(page, x - h, y, x, y - h);
        break;
    }
}

} // namespace tallivant::common
