#pragma once

#include "core/Namespaces.h"

#include <span>
#include <string_view>

class QWidget;

namespace tallivant::platform {

// The items of a drop-down list: appended in order, the selected index (-1:
// none). Other controls have no items and no selection.
void addListItems(QWidget* control, std::span<const std::u16string_view> items);
int listSelection(QWidget* control);
void setListSelection(QWidget* control, int index);

} // namespace tallivant::platform
