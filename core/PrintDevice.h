#pragma once

#include "core/FontDescription.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallivant::core {

// A printer as the print procedure drives it. Positions are in tenths of a
// millimetre from the top-left corner of the printable area, x to the right and
// y upward, so everything on the page has y <= 0. Text is placed by the top-left
// corner of its character cell. Font heights are in the same units.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // Each of these reports whether the printer accepted the call.
    virtual bool StartDoc(const std::u16string& documentName) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;

    // Makes the font current and returns the one it replaces, so that a caller
    // can put the device back as it found it.
    virtual FontDescription SelectFont(const FontDescription& font) = 0;

    virtual bool TextOut(int x, int y, std::u16string_view text) = 0;
    virtual bool MoveTo(int x, int y) = 0;
    virtual bool LineTo(int x, int y) = 0;

    // The printed width of the text in the current font, in tenths of a millimetre.
    virtual int TextWidth(std::u16string_view text) = 0;

    // How far down the paper can be printed, in tenths of a millimetre, where
    // the device knows it.
    virtual std::optional<int> PrintableDepth() const { return std::nullopt; }
    // How far across, likewise.
    virtual std::optional<int> PrintableWidth() const { return std::nullopt; }
};

} // namespace tallivant::core
