/*
 * Base for the plan's editable tables. Subclasses supply the row count, the cell text and the
 * alignment, and this class answers Qt's queries from them. The column headings come from a span
 * that the caller keeps alive.
 */
#include "plan/PlanTableModel.h"

namespace tallivant::plan {

PlanTableModel::PlanTableModel(std::span<const char16_t* const> headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(headings) {}

int PlanTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a valid parent has no rows or columns beneath it.
    return parent.isValid() ? 0 : rows();
}

int PlanTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant PlanTableModel::data(const QModelIndex& index, int role) const {
    // This guard means cellText is only ever called for rows and columns in range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return alignedRight(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant();
    }
    // Display, edit and accessible roles all get the same text, so an editor opens holding exactly
    // what the cell shows.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    return cellText(index.row(), index.column());
}

QVariant PlanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from one: section 0 shows 1.
        return section + 1;
    }
    return section >= 0 && section < columnCount() ? QString::fromUtf16(heading(section))
                                                   : QVariant();
}

} // namespace tallivant::plan
