#pragma once

#include "core/DialogTemplate.h"

#include <string>
#include <vector>

// A page of the host: the size of the host's client area, no caption, the
// 8-point dialog font of the given face; controls in tab order.
DialogTemplate ChildPageTemplate(int id, std::vector<ControlTemplate> controls,
                                 std::u16string fontFace);

// The dialog templates of the program, by their numbers.
const DialogTemplate& Template129(); // main menu
const DialogTemplate& Template130(); // credit grade calculator
const DialogTemplate& Template139(); // debt pay-off calculator
const DialogTemplate& Template146(); // loan affordability calculator
const DialogTemplate& Template151(); // credit bureaus
const DialogTemplate& Template152(); // credit information
const DialogTemplate& Template170(); // creditor log
const DialogTemplate& Template171(); // credit disputes
const DialogTemplate& Template172(); // help
