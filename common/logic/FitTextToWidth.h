#pragma once

#include "core/Namespaces.h"

#include <string>

namespace tallivant::core {
class PrintDevice;
} // namespace tallivant::core

namespace tallivant::common {

// Shortens the text from its end until its printed width in the device's
// current font is at most width. A text that fits is left alone; nothing marks
// a shortened text.
void FitTextToWidth(std::u16string& text, PrintDevice& device, int width);

} // namespace tallivant::common
