#pragma once

#include "core/Namespaces.h"

#include <QString>

class QAccessibleInterface;
class QWidget;

namespace tallivant::ui {

// The object of that name as a screen reader reaches it: walked down the
// accessible tree from the window, child by child; null when it is not there.
QAccessibleInterface* FindAccessible(QWidget& window, const QString& objectName);

} // namespace tallivant::ui
