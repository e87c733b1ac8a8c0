/*
 * Puts three shortcuts on window, parented to it so they live as long as it does: Ctrl+Z runs
 * undo, and Ctrl+Shift+Z and Ctrl+Y both run redo.
 */
#include "common/UndoKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tallivant::common {

void BindUndoKeys(QWidget& window, const std::function<void()>& undo,
                  const std::function<void()>& redo) {
    const auto bind = [&window](const QKeySequence& keys, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(keys, &window);
        // Fires only while focus is in window or its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The connection keeps its own copy of action and ends when window is destroyed.
        QObject::connect(shortcut, &QShortcut::activated, &window, action);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Z), undo);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
}

} // namespace tallivant::common
