#pragma once

#include <cstdint>

namespace tallivant::core {

// How well one colour reads on another, as the web's accessibility guidelines
// measure it from the colours' relative luminance: 1 for the same colour, 21
// for black on white; text wants 4.5 or more. Colours are 0xRRGGBB in sRGB.
double ContrastRatio(std::uint32_t foreground, std::uint32_t background);

// The least ratio text must have on its background to read well.
inline constexpr double kReadableContrast = 4.5;

} // namespace tallivant::core
