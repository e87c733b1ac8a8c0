#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

namespace tallivant::common {

// The shapes a chart line's points are marked with on paper.
enum class ChartMark { Circle, Square, Triangle, Diamond, Cross };

// A chart line's point mark on paper, drawn in rules so that the lines of a
// chart tell apart on a black printer: 2 * half across, centred on x, y.
void PrintMark(PrintPage& page, ChartMark mark, int x, int y, int half);

} // namespace tallivant::common
