#pragma once

#include "core/FontDescription.h"
#include "core/Namespaces.h"

// The print-outs' fonts. Their heights are cell heights in tenths of a
// millimetre, so the printed size is the same on every printer.

namespace tallivant::common {

// "Arial" with a 3.5 mm cell; weight 500, or 700 where a print-out is bold.
FontDescription BodyPrintFont(int weight = 500);
// "ArialTitle" with a 4.5 mm cell, bold.
FontDescription TitlePrintFont();

} // namespace tallivant::common
