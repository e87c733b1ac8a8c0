#pragma once

#include "core/Namespaces.h"

#include <QObject>

#include <string>
#include <vector>

class QAbstractItemModel;

namespace tallivant::ui {

// The texts of a table model as a view that keeps them would hold them: read
// when the model announces rows, and read again only when it says they
// changed. After a change it equals a fresh read of the model unless the model
// left a row unannounced.
class ModelMirror : public QObject {
public:
    using Rows = std::vector<std::vector<std::u16string>>;

    explicit ModelMirror(const QAbstractItemModel& model);

    const Rows& rows() const { return rows_; }
    // How often the model was rebuilt (reset or laid out again) as a whole.
    int rebuilds() const { return rebuilds_; }

    static Rows Read(const QAbstractItemModel& model);

private:
    static std::vector<std::u16string> ReadRow(const QAbstractItemModel& model, int row);

    const QAbstractItemModel& model_;
    Rows rows_;
    int rebuilds_ = 0;
};

} // namespace tallivant::ui
