#pragma once

#include <cstdint>
#include <string>

namespace tallivant::core {

// A font as the pages and print-outs ask for it. height < 0: character (em)
// height in device units; height > 0: cell height; 0: the default size.
struct FontDescription {
    std::int32_t height = 0;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    std::uint8_t charSet = 1;
    std::uint8_t pitchAndFamily = 0;
    std::u16string face;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The page heading font: one fixed set of attributes at the page's point size,
// sized for a screen of the given vertical pixels per inch.
FontDescription HeadingFont(int points, int pixelsPerInch);

} // namespace tallivant::core
