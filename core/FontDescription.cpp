#include "core/FontDescription.h"

#include "core/MulDiv.h"

namespace tallivant::core {

FontDescription HeadingFont(int points, int pixelsPerInch) {
    FontDescription font;
    font.height = -MulDiv(points, pixelsPerInch, 72);
    font.weight = 400;
    font.charSet = 204;
    font.pitchAndFamily = 0x22; // Swiss family, variable pitch
    // Moved in: assigned from the literal, GCC 12 may warn of a read past its end.
    font.face = std::u16string(u"Normal10");
    return font;
}

} // namespace tallivant::core
