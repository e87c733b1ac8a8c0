#include "platform/ReportListModel.h"

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportListModel::setColumns(std::vector<std::u16string> headings) {
    beginResetModel();
    headings_ = std::move(headings);
    endResetModel();
}

void ReportListModel::setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    sourceRows_ = 0;
    source_ = nullptr;
    endResetModel();
}

void ReportListModel::setRowSource(int rowCount, CellText text) {
    beginResetModel();
    rows_.clear();
    sourceRows_ = rowCount;
    source_ = std::move(text);
    endResetModel();
}

std::u16string ReportListModel::text(int row, int column) const {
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

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return QString::fromStdU16String(text(index.row(), index.column()));
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings_.size())) {
        return {};
    }
    return QString::fromStdU16String(headings_[static_cast<std::size_t>(section)]);
}
