#pragma once

#include "core/Namespaces.h"

namespace tallivant::platform {

// Dialog units to pixels at the reference resolution (96 pixels per inch): the
// 8-point dialog font's base units are 6 x 13 pixels, so four horizontal units
// are 6 pixels and eight vertical units are 13 pixels. Higher resolutions are
// handled by the toolkit's device-pixel scaling.
struct DialogUnits {
    static constexpr int kBaseX = 6;
    static constexpr int kBaseY = 13;

    static int toPixelsX(int units);
    static int toPixelsY(int units);
};

} // namespace tallivant::platform
