#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

class QObject;
class QWidget;

namespace tallivant::platform {

// Builds one control of a template on its dialog: the widget of its kind, placed
// at its dialog-unit rectangle inside the edges the template asks for, named
// "control<id>", disabled or hidden as its flags say. Push buttons, and
// multi-line boxes that do not want Enter, get enterFilter as event filter, so
// that the dialog decides what Enter does. Returns the control itself (not its
// edges).
QWidget* buildControl(const ControlTemplate& control, QWidget* dialog, QObject* enterFilter);

} // namespace tallivant::platform
