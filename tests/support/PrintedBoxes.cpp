/*
 * Helpers for layout tests: a half-cell measure, a check that reports texts crossing the margins
 * or overlapping, and flat views of every text in a layout. Boxes use a frame where going down the
 * page means more negative y. A text's top is its y and its bottom is y minus its font's cell, so
 * the printable band runs from -margin down to -(depth - margin).
 */
#include "tests/support/PrintedBoxes.h"

#include <array>
#include <string>

namespace tallivant::test_support {

namespace {
// The cell height used both by HalfCellWidth and for box heights: 45 for Title, 35 for every other
// font.
int CellOf(PrintFont font) {
    return font == PrintFont::Title ? 45 : 35;
}

// Units below 0x80 pass through as they are. Every other unit becomes '?', so messages stay plain
// narrow strings.
std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (char16_t unit : text) {
        narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return narrow;
}
} // namespace

int HalfCellWidth(PrintFont font, std::u16string_view text) {
    // Multiplies before dividing, so 3 characters in a 35 cell give 105 / 2 = 52 rather than 3 *
    // 17 = 51.
    return static_cast<int>(text.size()) * CellOf(font) / 2;
}

std::vector<std::string> PrintedBoxProblems(const PrintLayout& layout, int width, int depth,
                                            int margin, const PrintMeasure& measure) {
    std::vector<std::string> problems;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const std::vector<PrintText>& texts = layout.pages[p].texts;
        const std::string page = "page " + std::to_string(p + 1) + ": ";
        std::vector<std::array<int, 4>> boxes;
        for (const PrintText& text : texts) {
            const int right = text.x + measure(text.font, text.text);
            const int bottom = text.y - CellOf(text.font);
            // Each box is stored as {left, top, right, bottom}.
            boxes.push_back({text.x, text.y, right, bottom});
            // A text fails if it starts left of margin, ends past width - margin, starts above
            // -margin or reaches below -(depth - margin).
            if (text.x < margin || right > width - margin || text.y > -margin ||
                bottom < -(depth - margin)) {
                problems.push_back(page + "\"" + Narrow(text.text) + "\" passes the margin");
            }
        }
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // Boxes are apart when one ends at or before the other begins across, or one's
                // bottom is at or above the other's top. Touching edges therefore do not count as
                // overlapping. Each pair on a page is tested once, and boxes on different pages
                // are never compared.
                const bool apart = boxes[a][2] <= boxes[b][0] || boxes[b][2] <= boxes[a][0] ||
                                   boxes[a][3] >= boxes[b][1] || boxes[b][3] >= boxes[a][1];
                if (!apart) {
                    problems.push_back(page + "\"" + Narrow(texts[a].text) + "\" overlaps \"" +
                                       Narrow(texts[b].text) + "\"");
                }
            }
        }
    }
    return problems;
}

std::vector<std::u16string> LayoutTexts(const PrintLayout& layout) {
    std::vector<std::u16string> all;
    for (const PrintPage& page : layout.pages) {
        for (const PrintText& text : page.texts) {
            all.push_back(text.text);
        }
    }
    return all;
}

std::u16string LayoutWords(const PrintLayout& layout) {
    std::u16string words;
    for (const std::u16string& text : LayoutTexts(layout)) {
        // A space goes only between texts, so there is no leading space and an empty layout gives
        // an empty string.
        words += (words.empty() ? u"" : u" ") + text;
    }
    return words;
}

} // namespace tallivant::test_support
