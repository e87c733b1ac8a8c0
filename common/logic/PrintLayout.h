#pragma once

#include "core/FontDescription.h"
#include "core/Namespaces.h"

#include <optional>
#include <string>
#include <vector>

// A print-out as data: positions in tenths of a millimetre from the top-left
// corner of the printable area, y upward (negative down the page).

namespace tallivant::common {

// A4 paper upright inside usual margins, which Letter's printable area also
// nearly fills: the size a print-out is laid out for when the printer does not
// tell its own.
inline constexpr int kUsualPrintableWidth = 1900;
inline constexpr int kUsualPrintableDepth = 2770;

enum class PrintFont { Body, Title };

struct PrintText {
    int x = 0;
    int y = 0;
    PrintFont font = PrintFont::Body;
    std::u16string text{};
    // When set, the text is cut at print time to this printed width in its font.
    std::optional<int> fitWidth{};

    friend bool operator==(const PrintText&, const PrintText&) = default;
};

struct PrintRule {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    friend bool operator==(const PrintRule&, const PrintRule&) = default;
};

// Rules are drawn before texts; texts in their order, the font switched
// whenever a text asks for another one than the last.
struct PrintPage {
    std::vector<PrintRule> rules;
    std::vector<PrintText> texts;
};

struct PrintLayout {
    std::u16string documentName;
    FontDescription bodyFont;
    // Made only for print-outs that use it.
    std::optional<FontDescription> titleFont;
    std::vector<PrintPage> pages;
};

} // namespace tallivant::common
