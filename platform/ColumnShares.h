#pragma once

#include "core/Namespaces.h"

#include <QObject>

#include <vector>

class QAbstractItemView;
class QHeaderView;

namespace tallivant::platform {

// A table's columns sharing the width a growing window gives its table, each
// in proportion to its width now; at the table's present width, or narrower,
// they are as they are now. Lives as a child of the table and goes with it.
class ColumnShares : public QObject {
    Q_OBJECT
public:
    // Call once the columns have their widths.
    static void keep(QAbstractItemView& view, QHeaderView& header);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnShares(QAbstractItemView& view, QHeaderView& header);
    void follow(int width);

    QHeaderView* header_;
    int baseWidth_;
    std::vector<int> widths_;
};

} // namespace tallivant::platform
