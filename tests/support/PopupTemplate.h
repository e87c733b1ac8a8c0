#pragma once

#include "platform/logic/DialogTemplate.h"

#include <vector>

// A small pop-up dialog for tests of the dialog machinery itself.
DialogTemplate PopupTemplate(int id, int cx, int cy, std::vector<ControlTemplate> controls);
