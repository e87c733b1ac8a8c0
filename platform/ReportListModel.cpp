/*
 * A table model whose rows are either held as texts (setRows) or asked of a CellText source
 * (setRowSource); whether source_ is set decides which one text and rowCount use. Fills reset the
 * model, while the source's insert and remove calls run the caller's change between Qt's begin and
 * end announcements, so views adjust only the rows touched. Check state lives in checked_, at most
 * one entry per row, and is shown in column 0 through CheckStateRole.
 */
#include "platform/ReportListModel.h"

#include <algorithm>

namespace tallivant::platform {

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportListModel::setColumns(std::vector<std::u16string> headings) {
    beginResetModel();
    headings_ = std::move(headings);
    endResetModel();
}

// Clearing source_ makes rowCount and text use rows_; every check is cleared.
void ReportListModel::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    sourceRows_ = 0;
    source_ = nullptr;
    checked_.assign(rows_.size(), false);
    endResetModel();
}

void ReportListModel::setRowSource(int rowCount, CellText text) {
    beginResetModel();
    rows_.clear();
    sourceRows_ = rowCount;
    source_ = std::move(text);
    // A negative count gives no check entries, and a list that is not checkable keeps checked_
    // empty.
    checked_.assign(checkable_ ? static_cast<std::size_t>(std::max(rowCount, 0)) : 0, false);
    endResetModel();
}

void ReportListModel::insertSourceRows(int first, int count, const std::function<void()>& change) {
    // first is a position among the rows before the change: inserting 2 at 5 into 10 rows
    // announces rows 5 to 6 and leaves 12.
    beginInsertRows(QModelIndex(), first, first + count - 1);
    change();
    sourceRows_ += count;
    if (checkable_) {
        // New rows come in clear, and the checks of later rows move down with them.
        checked_.insert(checked_.begin() + first, static_cast<std::size_t>(count), false);
    }
    endInsertRows();
}

void ReportListModel::removeSourceRows(int first, int count, const std::function<void()>& change) {
    // Removing 3 at 4 from 10 rows announces rows 4 to 6 and leaves 7; later rows' checks move up
    // with them.
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    change();
    sourceRows_ -= count;
    if (checkable_) {
        checked_.erase(checked_.begin() + first, checked_.begin() + first + count);
    }
    endRemoveRows();
}

void ReportListModel::sourceRowsChanged(int first, int last) {
    // Only DisplayRole is announced, so ReportList sends no checksChanged for it.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole});
}

std::u16string ReportListModel::text(int row, int column) const {
    // Rows out of range give an empty text, and so do columns past the end of a stored row.
    if (row < 0 || row >= rowCount() || column < 0) {
        return {};
    }
    if (source_) {
        return source_(row, column);
    }
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);
    return at < cells.size() ? cells[at] : std::u16string();
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return source_ ? sourceRows_ : static_cast<int>(rows_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

void ReportListModel::setCheckable(bool checkable) {
    beginResetModel();
    checkable_ = checkable;
    // Sized by rowCount in whichever mode is current.
    checked_.assign(checkable ? static_cast<std::size_t>(rowCount()) : 0, false);
    endResetModel();
}

bool ReportListModel::isChecked(int row) const {
    // Rows past the end of checked_ read as clear.
    return row >= 0 && static_cast<std::size_t>(row) < checked_.size() &&
           checked_[static_cast<std::size_t>(row)];
}

void ReportListModel::setChecked(int row, bool checked) {
    // An unchanged state returns early, so no dataChanged is sent.
    if (!checkable_ || row < 0 || row >= rowCount() || isChecked(row) == checked) {
        return;
    }
    // Grows checked_ to the row count first, so the index is in range whatever its length was.
    checked_.resize(static_cast<std::size_t>(rowCount()), false);
    checked_[static_cast<std::size_t>(row)] = checked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

// Rows come out in ascending order.
std::vector<int> ReportListModel::checkedRows() const {
    std::vector<int> rows;
    for (std::size_t i = 0; i < checked_.size(); ++i) {
        if (checked_[i]) {
            rows.push_back(static_cast<int>(i));
        }
    }
    return rows;
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only column 0 carries the check box.
    if (checkable_ && index.isValid() && index.column() == 0) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

bool ReportListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkable_ || role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) {
        return false;
    }
    // Anything but Qt::Checked clears the box, a partial check included; an unchanged value is
    // still reported as accepted.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    // The check role is answered before the display role, so column 0 of a checkable list gives
    // both a box and a text.
    if (checkable_ && role == Qt::CheckStateRole && index.isValid() && index.column() == 0) {
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return QString::fromStdU16String(text(index.row(), index.column()));
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display give nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings_.size())) {
        return {};
    }
    return QString::fromStdU16String(headings_[static_cast<std::size_t>(section)]);
}

} // namespace tallivant::platform
