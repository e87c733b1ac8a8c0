#pragma once

#include "core/Namespaces.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

namespace tallivant::platform {

// The rows of a report list: texts only, set in one go so that a list of
// a hundred thousand rows fills at once.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = std::vector<std::u16string>;
    using CellText = std::function<std::u16string(int row, int column)>;

    explicit ReportListModel(QObject* parent = nullptr);

    void setColumns(std::vector<std::u16string> headings);
    void setRows(std::vector<Row> rows);
    // Rows whose texts are made only when they are shown or read, so that
    // filling takes no longer for a long list than for a short one. The source
    // answers for every row below rowCount until the next fill.
    void setRowSource(int rowCount, CellText text);
    // A change of a row source by the rows it touched, so that a list of a
    // hundred thousand rows does not lay itself out again for one. change
    // brings the source to the new state and runs between the model's
    // announcements; rows are counted in the source's state before it.
    void insertSourceRows(int first, int count, const std::function<void()>& change);
    void removeSourceRows(int first, int count, const std::function<void()>& change);
    // Rows whose texts changed in place, the source already answering with the new texts.
    void sourceRowsChanged(int first, int last);

    // The text the list shows in a cell.
    std::u16string text(int row, int column) const;

    // Gives every row a check box in its first column, all clear; filling the
    // list again clears them.
    void setCheckable(bool checkable);
    bool isCheckable() const { return checkable_; }
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    std::vector<int> checkedRows() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<std::u16string> headings_;
    std::vector<Row> rows_;
    int sourceRows_ = 0;
    CellText source_;
    bool checkable_ = false;
    std::vector<bool> checked_;
};

} // namespace tallivant::platform
