/*
 * Finds a named object by a depth-first walk of the accessible tree from a window. A node is
 * checked before its children, and the first interface whose object has that objectName is
 * returned.
 */
#include "tests/ui/AccessibleTree.h"

#include <QAccessible>
#include <QWidget>

namespace tallivant::ui {

namespace {
QAccessibleInterface* FindAccessibleBelow(QAccessibleInterface* node, const QString& objectName,
                                          int depth) {
    // Stops past depth 32, so deeper nodes count as not found and the recursion stays bounded.
    if (node == nullptr || depth > 32) {
        return nullptr;
    }
    // A node without an object is not a match, but its children are still walked.
    if (node->object() != nullptr && node->object()->objectName() == objectName) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found =
                FindAccessibleBelow(node->child(i), objectName, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

QAccessibleInterface* FindAccessible(QWidget& window, const QString& objectName) {
    return FindAccessibleBelow(QAccessible::queryAccessibleInterface(&window), objectName, 0);
}

} // namespace tallivant::ui
