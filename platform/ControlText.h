#pragma once

#include "core/Namespaces.h"

class QString;
class QWidget;

namespace tallivant::platform {

// The text a control shows: a button's or a label's text, a box's contents (a
// multi-line box's line breaks as "\r\n"), a drop-down list's selected item, a
// group box's title; empty for every other control.
QString controlText(QWidget* control);

// Sets what controlText reads. A multi-line box takes "\r\n" as a line break,
// and a box changed here reports no change: only the user's typing does.
void setControlText(QWidget* control, const QString& text);

} // namespace tallivant::platform
