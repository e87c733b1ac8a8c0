/*
 * Keeps a copy of a table model's display texts current from the model's own signals, rereading
 * only the rows each signal names. Insertions and data changes reread those rows and removals drop
 * them, while resets, layout changes and moves reread everything and count as a rebuild.
 */
#include "ModelMirror.h"
#include "core/Namespaces.h"

#include <QAbstractItemModel>

namespace tallivant::ui {

ModelMirror::ModelMirror(const QAbstractItemModel& model) : model_(model), rows_(Read(model)) {
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row) {
                    // Inserting in ascending order puts each new row at its own index, since the
                    // rows before it are already in place; rows 2 to 3 inserted go in at 2, then
                    // at 3.
                    rows_.insert(rows_.begin() + row, ReadRow(model_, row));
                }
            });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // The signal's last index is inclusive, so the erase ends at last + 1.
                rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    rows_[static_cast<std::size_t>(row)] = ReadRow(model_, row);
                }
            });
    const auto rebuilt = [this] {
        ++rebuilds_;
        rows_ = Read(model_);
    };
    connect(&model, &QAbstractItemModel::modelReset, this, rebuilt);
    connect(&model, &QAbstractItemModel::layoutChanged, this, rebuilt);
    connect(&model, &QAbstractItemModel::rowsMoved, this, rebuilt);
}

std::vector<std::u16string> ModelMirror::ReadRow(const QAbstractItemModel& model, int row) {
    std::vector<std::u16string> cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells.push_back(
            model.data(model.index(row, column), Qt::DisplayRole).toString().toStdU16String());
    }
    return cells;
}

ModelMirror::Rows ModelMirror::Read(const QAbstractItemModel& model) {
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.push_back(ReadRow(model, row));
    }
    return rows;
}

} // namespace tallivant::ui
