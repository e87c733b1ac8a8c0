#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <vector>

namespace tallivant::test_support {

// A small pop-up dialog for tests of the dialog machinery itself.
DialogTemplate PopupTemplate(int id, int cx, int cy, std::vector<ControlTemplate> controls);

} // namespace tallivant::test_support
