#pragma once

#include "core/Namespaces.h"

#include <QTableView>

namespace tallivant::platform {

// A table whose cells are edited in place. A click on the cell that is already
// selected opens its editor at once: the toolkit would wait out the
// double-click interval first, and keys typed meanwhile were no edit at all
// but a search that moved the current cell, so the editor that opened late
// took what followed onto another row.
class EditableTable : public QTableView {
    Q_OBJECT
public:
    explicit EditableTable(QWidget* parent = nullptr);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

} // namespace tallivant::platform
