#pragma once

#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A print-out laid out for the paper chosen: lines that wrap to the width of
// the printable area and ruled tables whose columns take the width their texts
// need. A table too wide for the paper continues in groups of columns, each
// repeating the row labels; a label or cell too long for its column wraps onto
// more lines, so nothing is cut and nothing passes the margins. Pages follow as
// deep as the paper is, the table's headings repeated on each.

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core

namespace tallivant::common {

// The printed width of a text in a print font, in tenths of a millimetre.
using PrintMeasure = std::function<int(PrintFont font, std::u16string_view text)>;
// Measures on the device, in the print-outs' fonts; the device's own font is
// put back after each measure.
PrintMeasure MeasureOnDevice(PrintDevice& device);

struct FlowTable {
    std::vector<std::u16string> headings;
    std::vector<std::vector<std::u16string>> rows;
    // The first columns, which name a row, repeated in every group.
    std::size_t labelColumns = 1;
};

// One part of the print-out, in order: an optional heading in the title font,
// lines of text in the body font (each wrapped to the width), then an
// optional table.
struct FlowPart {
    std::u16string heading;
    std::vector<std::u16string> lines;
    FlowTable table;
};

struct FlowDocument {
    std::u16string documentName;
    std::vector<FlowPart> parts;
};

// The margin kept inside the printable area on every side.
inline constexpr int kFlowMargin = 50;

// The document on paper of the printable width and depth given (tenths of a
// millimetre).
PrintLayout FlowPrintout(const FlowDocument& document, int width, int depth,
                         const PrintMeasure& measure);

// A text broken at spaces into lines no wider than width in the font; a word
// wider than that alone is broken between characters, and a line feed always
// starts a new line.
std::vector<std::u16string> WrapPrintText(std::u16string_view text, int width, PrintFont font,
                                          const PrintMeasure& measure);

} // namespace tallivant::common
