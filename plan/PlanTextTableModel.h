#pragma once

#include "core/Namespaces.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace tallivant::plan {

// A table of texts that the plan window shows and the user only reads: the
// strategies side by side and the month-by-month schedule.
class PlanTextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlanTextTableModel(QObject* parent = nullptr);

    // Every column but the first is right-aligned: they hold figures.
    void setTable(std::vector<std::u16string> headings,
                  std::vector<std::vector<std::u16string>> rows);
    const std::vector<std::vector<std::u16string>>& rows() const { return rows_; }
    const std::vector<std::u16string>& headings() const { return headings_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::u16string> headings_;
    std::vector<std::vector<std::u16string>> rows_;
};

} // namespace tallivant::plan
