/*
 * Undoes the sRGB curve on each channel, weights the channels into relative luminance, then
 * divides the lighter plus 0.05 by the darker plus 0.05.
 */
#include "core/ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace tallivant::core {

namespace {
double Linear(std::uint32_t channel) {
    const double value = static_cast<double>(channel & 0xFFU) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t rgb) {
    return 0.2126 * Linear(rgb >> 16) + 0.7152 * Linear(rgb >> 8) + 0.0722 * Linear(rgb);
}
} // namespace

double ContrastRatio(std::uint32_t foreground, std::uint32_t background) {
    const double a = Luminance(foreground);
    const double b = Luminance(background);
    // Black on white: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace tallivant::core
