#pragma once

#include "core/Namespaces.h"
#include "plan/logic/DebtPlan.h"

#include "plan/PlanTableModel.h"

#include <string>
#include <vector>

namespace tallivant::plan {

// The creditors of the debt plan as a table: name, account number and amount
// owed as the log has them, then the yearly rate, the minimum payment and the
// priority, a promotional rate with the month it ends and the credit limit,
// which the user edits
// in place. The rate and minimum keep the text as typed, so that a box that
// holds no number can be pointed at; a cell that holds a number also sets the
// debt's term. The others take a whole number, a rate or a month from the
// first month on (or nothing) and refuse anything else in place.
class PlanTermsModel : public PlanTableModel {
    Q_OBJECT
public:
    enum Column : int {
        Name,
        Account,
        Owed,
        Rate,
        Minimum,
        Priority,
        PromoRate,
        PromoEnds,
        Limit,
        ColumnCount
    };

    explicit PlanTermsModel(std::vector<PlanDebt> debts, QObject* parent = nullptr);

    const std::vector<PlanDebt>& debts() const { return debts_; }
    // The text of an editable cell, as typed or kept.
    const std::u16string& typed(int row, int column) const;
    // The first editable cell, by row then column, whose text is no rate or
    // amount, or -1.
    int firstInvalidRow(int* column) const;
    // A promo end before this month is refused.
    void setFirstMonth(int firstMonth) { firstMonth_ = firstMonth; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A term now holds a value other than before.
    void termsChanged();
    // A cell refused what was typed into it, for the reason given.
    void refused(const QModelIndex& index, const QString& reason);

protected:
    int rows() const override { return static_cast<int>(debts_.size()); }
    QString cellText(int row, int column) const override;
    bool alignedRight(int column) const override { return column >= Owed; }

private:
    std::vector<PlanDebt> debts_;
    std::vector<std::u16string> rateTexts_;
    std::vector<std::u16string> minimumTexts_;
    std::vector<std::u16string> priorityTexts_;
    std::vector<std::u16string> promoRateTexts_;
    std::vector<std::u16string> promoEndsTexts_;
    std::vector<std::u16string> limitTexts_;
    int firstMonth_ = 0;
};

} // namespace tallivant::plan
