#pragma once

#include "core/Namespaces.h"

#include <QStyledItemDelegate>

#include <cstdint>
#include <vector>

namespace tallivant::utilization {

// Draws a row's percent used as a bar filled up to 100 % in the palette's
// colours; the same percent stands as text in the row, so the bar never
// carries anything alone.
class UtilizationBarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    UtilizationBarDelegate(std::vector<std::int64_t> tenthsPercent, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::vector<std::int64_t> tenthsPercent_;
};

} // namespace tallivant::utilization
