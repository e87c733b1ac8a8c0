#pragma once

#include "core/Namespaces.h"
#include "platform/ReportListModel.h"

#include <QTreeView>

#include <functional>
#include <vector>

namespace tallivant::platform {

// A report-style list: columns with clickable headings, grid lines, full-row
// selection (single or multiple), a selection mark, and double-click.
class ReportList : public QTreeView {
    Q_OBJECT
public:
    explicit ReportList(bool singleSelection, QWidget* parent = nullptr);

    // Headings with their widths in pixels.
    void setColumns(const std::vector<std::u16string>& headings, const std::vector<int>& widths);
    void setRows(std::vector<ReportListModel::Row> rows);
    void setRowSource(int rowCount, ReportListModel::CellText text);
    // The row source changed by these rows (ReportListModel::insertSourceRows
    // and its like).
    void insertSourceRows(int first, int count, const std::function<void()>& change);
    void removeSourceRows(int first, int count, const std::function<void()>& change);
    void sourceRowsChanged(int first, int last);
    // No row selected and no selection mark, as after a fill.
    void clearSelectionMark();
    int rowCountShown() const;
    // The width inside the list's border, in pixels.
    int clientWidth() const;

    std::vector<int> selectedRows() const;
    // The row that last received the selection, or -1. A row the cursor moved
    // to without selecting it (tabbing into the list, control-clicking a row
    // off) is no mark: what acts on the mark never acts on a row not shown
    // selected.
    int selectionMark() const;
    void selectRow(int row);
    const ReportListModel& model() const { return model_; }
    // Rows with a check box each (ReportListModel::setCheckable); Space ticks
    // or clears the current row's, whichever column has the focus.
    void setCheckable(bool checkable);
    bool isChecked(int row) const { return model_.isChecked(row); }
    void setChecked(int row, bool checked) { model_.setChecked(row, checked); }
    std::vector<int> checkedRows() const { return model_.checkedRows(); }

signals:
    void columnClicked(int column);
    void rowDoubleClicked(int row);
    void selectionChanged();
    // Every key pressed in the list, before the list acts on it.
    void keyPressed(int key);
    void checksChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    ReportListModel model_;
};

} // namespace tallivant::platform
