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
    source_ = nullptr;
    sourceCount_ = 0;
    endResetModel();
}

void ReportListModel::setRowSource(std::size_t count, CellText text) {
    beginResetModel();
    rows_.clear();
    source_ = std::move(text);
    sourceCount_ = source_ ? count : 0;
    endResetModel();
}

std::u16string ReportListModel::cellText(std::size_t row, std::size_t column) const {
    if (source_) {
        return row < sourceCount_ ? source_(row, column) : std::u16string();
    }
    if (row >= rows_.size() || column >= rows_[row].size()) {
        return {};
    }
    return rows_[row][column];
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(source_ ? sourceCount_ : rows_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return QString::fromStdU16String(
        cellText(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings_.size())) {
        return {};
    }
    return QString::fromStdU16String(headings_[static_cast<std::size_t>(section)]);
}
