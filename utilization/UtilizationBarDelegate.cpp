#include "utilization/UtilizationBarDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <utility>

namespace tallivant::utilization {

UtilizationBarDelegate::UtilizationBarDelegate(std::vector<std::int64_t> tenthsPercent,
                                               QObject* parent)
    : QStyledItemDelegate(parent), tenthsPercent_(std::move(tenthsPercent)) {}

void UtilizationBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= tenthsPercent_.size()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and selection as any other cell, without its text.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(3, 3, -3, -3);
    bar.palette = option.palette;
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.minimum = 0;
    bar.maximum = 1000;
    // Over the limit, the bar is full and the text beside it says by how much.
    bar.progress = static_cast<int>(std::clamp<std::int64_t>(tenthsPercent_[row], 0, 1000));
    bar.textVisible = false;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
}

} // namespace tallivant::utilization
