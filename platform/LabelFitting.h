#pragma once

#include "core/Namespaces.h"

class QLabel;
class QWidget;

namespace tallivant::platform {

// The information pages' texts were laid out for a dialog font a little
// narrower than ours, some of them to the last pixel: a line that should end
// in its box would wrap and lose its last word below a one-line box, and the
// information text would need one line more than its box holds. Tightens the
// label's letter spacing, by the least amount that works and never by more
// than a few percent, until its text fits the box the template gives it.
void KeepTextInsideItsBox(QLabel* label);

// The same for every label of a page.
void KeepTextsInsideTheirBoxes(QWidget* page);

} // namespace tallivant::platform
