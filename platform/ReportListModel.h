#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The rows of a report list: texts only, set in one go so that a list of
// a hundred thousand rows fills at once.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = std::vector<std::u16string>;
    // The text of one cell, by row and column.
    using CellText = std::function<std::u16string(std::size_t row, std::size_t column)>;

    explicit ReportListModel(QObject* parent = nullptr);

    void setColumns(std::vector<std::u16string> headings);
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }
    // Rows whose texts stay with their owner and are asked for only when a
    // cell is shown or read, so that a long list refills without copying
    // them. The owner keeps them as they were until the next fill.
    void setRowSource(std::size_t count, CellText text);
    // A cell's text, however the rows were given.
    std::u16string cellText(std::size_t row, std::size_t column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::u16string> headings_;
    std::vector<Row> rows_;
    std::size_t sourceCount_ = 0;
    CellText source_;
};
