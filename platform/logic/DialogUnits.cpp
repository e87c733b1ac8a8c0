/*
 * Converts dialog units to pixels with MulDiv: x × 6 / 4 and y × 13 / 8. For example, 60 units
 * across give 90 pixels.
 */
#include "platform/logic/DialogUnits.h"

#include "core/MulDiv.h"

namespace tallivant::platform {

int DialogUnits::toPixelsX(int units) {
    return MulDiv(units, kBaseX, 4);
}

int DialogUnits::toPixelsY(int units) {
    return MulDiv(units, kBaseY, 8);
}

} // namespace tallivant::platform
