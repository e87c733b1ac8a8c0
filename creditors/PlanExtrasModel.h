#pragma once

#include "creditors/logic/DebtPlan.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

// The extra payments as a table the user edits in place: the month, the
// amount, and whether it is paid every month from then on (a check box).
// What makes no sense (a month that does not exist or lies before the first
// month, an amount that is none) is refused in place.
class PlanExtrasModel : public QAbstractTableModel {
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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void extrasChanged();
    void refused(const QModelIndex& index, const QString& reason);

private:
    std::vector<ExtraPayment> extras_;
    int firstMonth_ = 0;
};
