/*
 * A read-only table whose headings and rows are replaced all at once by setTable. A row may hold
 * fewer cells than there are headings.
 */
#include "plan/PlanTextTableModel.h"

#include <utility>

namespace tallivant::plan {

PlanTextTableModel::PlanTextTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlanTextTableModel::setTable(std::vector<std::u16string> headings,
                                  std::vector<std::vector<std::u16string>> rows) {
    // The reset brackets the swap so views drop their old indexes before the vectors change.
    beginResetModel();
    headings_ = std::move(headings);
    rows_ = std::move(rows);
    endResetModel();
}

int PlanTextTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanTextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant PlanTextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        // Column 0 is left-aligned and every later column right-aligned.
        return index.column() > 0 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    // EditRole is not answered, because nothing here is edited.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    // Missing cells in a short row show as blank: a row of 2 texts under 4 headings leaves columns
    // 2 and 3 empty.
    return column < row.size() ? QString::fromStdU16String(row[column]) : QString();
}

QVariant PlanTextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A negative section gets nothing in either orientation; rows are numbered from one.
    if (role != Qt::DisplayRole || section < 0) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return section < columnCount()
               ? QString::fromStdU16String(headings_[static_cast<std::size_t>(section)])
               : QVariant();
}

} // namespace tallivant::plan
