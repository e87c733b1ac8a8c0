#pragma once

#include "core/Namespaces.h"

#include <functional>

class QWidget;

namespace tallivant::common {

// Ctrl+Z undoes, and Ctrl+Shift+Z and Ctrl+Y redo, while the focus is within
// window. A text box keeps the keys for its own typing.
void BindUndoKeys(QWidget& window, const std::function<void()>& undo,
                  const std::function<void()>& redo);

} // namespace tallivant::common
