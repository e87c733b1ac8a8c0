#include "platform/EditableTable.h"

namespace tallivant::platform {

EditableTable::EditableTable(QWidget* parent) : QTableView(parent) {}

bool EditableTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked) != 0) {
        // The editor opens now, on the cell clicked (the trigger that forces it).
        return QTableView::edit(index, AllEditTriggers, event);
    }
    return QTableView::edit(index, trigger, event);
}

} // namespace tallivant::platform
