#pragma once

#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <string>
#include <vector>

namespace tallivant::test_support {

// Papers' printable areas in tenths of a millimetre, as a PDF printer gives
// them inside its margins: A4 and Letter, upright and turned across.
struct PrintedPaper {
    const char* name;
    int width;
    int depth;
};
inline constexpr PrintedPaper kPrintedPapers[] = {{"A4 upright", 1900, 2770},
                                                  {"A4 across", 2770, 1900},
                                                  {"Letter upright", 1959, 2594},
                                                  {"Letter across", 2594, 1959}};

// A measure for tests: each character half its font's cell wide, so that the
// widths are known without a printer.
int HalfCellWidth(PrintFont font, std::u16string_view text);

// What is wrong with where a layout puts its texts, one line a fault: a text
// whose box passes the paper's margin, or two texts whose boxes overlap on a
// page. Boxes are as wide as the measure says and as tall as their font's cell.
std::vector<std::string> PrintedBoxProblems(const PrintLayout& layout, int width, int depth,
                                            int margin, const PrintMeasure& measure);

// Every text of a layout, page after page.
std::vector<std::u16string> LayoutTexts(const PrintLayout& layout);
// The texts joined by spaces: a text wrapped onto several lines reads whole.
std::u16string LayoutWords(const PrintLayout& layout);

} // namespace tallivant::test_support
