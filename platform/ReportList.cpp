/*
 * A flat QTreeView over a ReportListModel it owns as a member and sets as its model in the
 * constructor; most setters pass straight through to that model. The constructor turns header
 * clicks, double clicks, selection changes and check changes into the list's own signals. Key
 * presses are signalled before the list acts on them, and Space then toggles the current row's
 * check when the model is checkable. Selection is read back as row numbers, and drawRow paints
 * grid lines over each row after the view has drawn it.
 */
#include "platform/ReportList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tallivant::platform {

ReportList::ReportList(bool singleSelection, QWidget* parent) : QTreeView(parent) {
    setModel(&model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(singleSelection ? QAbstractItemView::SingleSelection
                                     : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportList::columnClicked);
    connect(this, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
    // selectionModel() is the one the setModel call above made; a later setModel would replace it
    // and drop this connection.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selectionChanged(); });
    // Only check changes are passed on: sourceRowsChanged announces DisplayRole alone, so changed
    // texts raise no checksChanged.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.contains(Qt::CheckStateRole)) {
                    emit checksChanged();
                }
            });
}

void ReportList::setCheckable(bool checkable) {
    model_.setCheckable(checkable);
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    // Sent for every key, including the Space that is used up below.
    emit keyPressed(event->key());
    const QModelIndex current = currentIndex();
    // Space with a modifier, such as Ctrl+Space, goes to the tree view's own handling instead.
    if (model_.isCheckable() && event->key() == Qt::Key_Space &&
        event->modifiers() == Qt::NoModifier && current.isValid()) {
        model_.setChecked(current.row(), !model_.isChecked(current.row()));
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Widths are applied after setColumns has reset the model, so the header already has its sections;
// widths[i] sizes column i, and a shorter widths list leaves the remaining columns at their
// default size.
void ReportList::setColumns(const std::vector<std::u16string>& headings,
                            const std::vector<int>& widths) {
    model_.setColumns(headings);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        header()->resizeSection(static_cast<int>(i), widths[i]);
    }
}

void ReportList::setRows(std::vector<ReportListModel::Row> rows) {
    model_.setRows(std::move(rows));
}

void ReportList::setRowSource(int rowCount, ReportListModel::CellText text) {
    model_.setRowSource(rowCount, std::move(text));
}

void ReportList::insertSourceRows(int first, int count, const std::function<void()>& change) {
    model_.insertSourceRows(first, count, change);
}

void ReportList::removeSourceRows(int first, int count, const std::function<void()>& change) {
    model_.removeSourceRows(first, count, change);
}

void ReportList::sourceRowsChanged(int first, int last) {
    model_.sourceRowsChanged(first, last);
}

void ReportList::clearSelectionMark() {
    selectionModel()->clear();
}

int ReportList::rowCountShown() const {
    return model_.rowCount();
}

int ReportList::clientWidth() const {
    // The viewport takes its size only when the list is first shown; the frame
    // is known from the start.
    int width = contentsRect().width();
    // isVisibleTo rather than isVisible, so the bar counts before the list is first shown. For
    // example, a contents rectangle 300 wide with a 15-pixel bar gives 285.
    if (verticalScrollBar()->isVisibleTo(this)) {
        width -= verticalScrollBar()->width();
    }
    return width;
}

std::vector<int> ReportList::selectedRows() const {
    std::vector<int> rows;
    // With whole-row selection each selected row appears once here, but in whatever order the
    // selection model holds them, hence the sort.
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ReportList::selectionMark() const {
    const QModelIndex current = selectionModel()->currentIndex();
    // The current row counts only while it is also selected: control-clicking row 4 off leaves row
    // 4 current, but the result is -1.
    return current.isValid() && selectionModel()->isRowSelected(current.row()) ? current.row() : -1;
}

void ReportList::selectRow(int row) {
    const QModelIndex index = model_.index(row, 0);
    // ClearAndSelect with Rows drops every other selected row and selects the whole row, so it
    // becomes both the current row and the selection mark.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void ReportList::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    // The grid is drawn after the normal row painting, so it stays on top of the selection
    // highlight.
    QTreeView::drawRow(painter, option, index);
    // Grid lines between rows and columns.
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    // Starting at minus the header offset makes the lines follow horizontal scrolling. With an
    // offset of 20 and columns 100 and 80 wide, lines fall at x 79 and 159, the last pixel of each
    // column.
    int x = -header()->offset();
    for (int column = 0; column < header()->count(); ++column) {
        x += header()->sectionSize(column);
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

} // namespace tallivant::platform
