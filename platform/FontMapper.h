#pragma once

#include "core/FontDescription.h"
#include "core/Namespaces.h"

#include <QFont>

namespace tallivant::platform {

// The one place where font descriptions become toolkit fonts. Every face the
// layouts name is a proportional sans-serif: "MS Shell Dlg" and "Microsoft Sans
// Serif" become the dialog font, "Arial" and "ArialTitle" Liberation Sans (which
// has Arial's metrics, so measured layouts keep their widths), any other name a
// proportional sans-serif of the same family.
class FontMapper {
public:
    // The 8-point dialog font that dialog units are measured against.
    static QFont dialogFont();
    // A description whose height is in pixels at the reference resolution.
    static QFont toQFont(const FontDescription& description);
    // The font whose character cell (ascent plus descent) is cellHeight pixels
    // of the device it is drawn on; the height field of the description is ignored.
    static QFont cellHeightFont(const FontDescription& description, double cellHeight);
    static QString familyFor(const std::u16string& face);
};

} // namespace tallivant::platform
