#include "common/logic/PrintMark.h"

namespace {
void Rule(PrintPage& page, int x1, int y1, int x2, int y2) {
    page.rules.push_back({x1, y1, x2, y2});
}
} // namespace

void PrintMark(PrintPage& page, int kind, int x, int y, int half) {
    const int h = half;
    switch (kind) {
    case 0: // square
        Rule(page, x - h, y - h, x + h, y - h);
        Rule(page, x + h, y - h, x + h, y + h);
        Rule(page, x + h, y + h, x - h, y + h);
        Rule(page, x - h, y + h, x - h, y - h);
        break;
    case 1: // cross
        Rule(page, x - h, y - h, x + h, y + h);
        Rule(page, x - h, y + h, x + h, y - h);
        break;
    case 2: // triangle
        Rule(page, x - h, y - h, x + h, y - h);
        Rule(page, x + h, y - h, x, y + h);
        Rule(page, x, y + h, x - h, y - h);
        break;
    default: // diamond
        Rule(page, x, y - h, x + h, y);
        Rule(page, x + h, y, x, y + h);
        Rule(page, x, y + h, x - h, y);
        Rule(page, x - h, y, x, y - h);
        break;
    }
}
