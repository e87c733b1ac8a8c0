#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <vector>

namespace tallivant::platform {

// How a reader of a dialog tells what an input is for.
struct InputLabel {
    int label = -1; // index of the static text that names the input; -1: none
    int group = -1; // index of the titled group box around the input; -1: none
};

// Edit boxes, drop-down lists, report lists and date pickers.
bool TakesInput(const ControlTemplate& control);

// For every control of a template (by index), its label as a reader finds it:
// the nearest static text on the same line to its left, else a one-line text
// just above it, else the static text before it in tab order. A text names at
// most one input. Controls that take no input (buttons, texts, pictures, group
// boxes) get no label.
std::vector<InputLabel> FindInputLabels(const std::vector<ControlTemplate>& controls);

} // namespace tallivant::platform
