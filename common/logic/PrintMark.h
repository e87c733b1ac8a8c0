#pragma once

#include "common/logic/PrintLayout.h"

// A chart line's point mark on paper, drawn in rules so that the lines of a
// chart tell apart on a black printer: 0 a square, 1 a cross, 2 a triangle,
// any other a diamond, each 2 * half across, centred on x, y.
void PrintMark(PrintPage& page, int kind, int x, int y, int half);
