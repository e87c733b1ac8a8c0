#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

// The rows of a report list: texts only, set in one go so that a list of
// a hundred thousand rows fills at once.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = std::vector<std::u16string>;

    explicit ReportListModel(QObject* parent = nullptr);

    void setColumns(std::vector<std::u16string> headings);
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::u16string> headings_;
    std::vector<Row> rows_;
};
