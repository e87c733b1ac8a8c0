/*
 * Keeps a table's columns filling the width a widening table gives them: the constructor records
 * the view's width and every section's size at that moment, and the event filter on the view
 * passes each resize to follow, which adds the extra width to the recorded sizes in proportion.
 * keep is the only way to create one.
 */
#include "platform/ColumnShares.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace tallivant::platform {

ColumnShares::ColumnShares(QAbstractItemView& view, QHeaderView& header)
    : QObject(&view), header_(&header), baseWidth_(view.width()) {
    for (int column = 0; column < header.count(); ++column) {
        widths_.push_back(header.sectionSize(column));
    }
    view.installEventFilter(this);
}

void ColumnShares::keep(QAbstractItemView& view, QHeaderView& header) {
    // Not lost: the constructor parents the object to the view.
    new ColumnShares(view, header);
}

bool ColumnShares::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        follow(static_cast<QWidget*>(watched)->width());
    }
    return QObject::eventFilter(watched, event);
}

void ColumnShares::follow(int width) {
    // Columns set again since (another table's headings) are left alone.
    if (header_->count() != static_cast<int>(widths_.size())) {
        return;
    }
    // The table's outer width, not its viewport's, which a scroll bar
    // coming and going would change.
    const long long growth = std::max(0, width - baseWidth_);
    const long long total = std::accumulate(widths_.begin(), widths_.end(), 0LL);
    if (total <= 0) {
        return;
    }
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        header_->resizeSection(static_cast<int>(column),
                               widths_[column] +
                                   static_cast<int>(growth * widths_[column] / total));
    }
}

} // namespace tallivant::platform
