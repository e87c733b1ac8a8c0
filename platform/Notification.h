#pragma once

#include "core/Namespaces.h"

namespace tallivant::platform {

// What a control reports to its dialog; a command is (control id, notification).
enum class Notification {
    Clicked,     // button pressed, or a notifying static text clicked
    SelChange,   // drop-down list selection changed by the user
    EditChange,  // edit text changed by the user
    ItemChanged, // report list item state changed
    ColumnClick, // report list header clicked; the column arrives as the argument
    DoubleClick, // report list item double-clicked
    DateChange,  // date picker value changed
    KeyDown,     // key pressed in a report list; the key (Qt::Key) arrives as the argument
};

// The identifiers Enter and Escape arrive as inside a dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

} // namespace tallivant::platform
