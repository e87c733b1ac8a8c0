#pragma once

#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"

#include "plan/PlanTableModel.h"

#include <string>
#include <vector>

namespace tallivant::plan {

// The extra payments as a table the user edits in place: the month, the
// amount, and whether it is paid every month from then on (a check box).
// What makes no sense (a month that does not exist or lies before the first
// month, an amount that is none) is refused in place.
class PlanExtrasModel : public PlanTableModel {
    Q_OBJECT
public:
    enum Column : int { Month, Amount, Recurring, ColumnCount };

    PlanExtrasModel(std::vector<ExtraPayment> extras, int firstMonth, QObject* parent = nullptr);

    const std::vector<ExtraPayment>& extras() const { return extras_; }
    // Months before this one are refused.
    void setFirstMonth(int firstMonth) { firstMonth_ = firstMonth; }
    // A new row: the first month, nothing yet, once. Its row (the last one
    // when the table holds as many as a plan keeps).
    int addRow();
    void removeRow(int row);

    // The check box of every month from then on, beside its Yes or No.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void extrasChanged();
    void refused(const QModelIndex& index, const QString& reason);

protected:
    int rows() const override { return static_cast<int>(extras_.size()); }
    QString cellText(int row, int column) const override;
    bool alignedRight(int column) const override { return column == Amount; }

private:
    std::vector<ExtraPayment> extras_;
    int firstMonth_ = 0;
};

} // namespace tallivant::plan
