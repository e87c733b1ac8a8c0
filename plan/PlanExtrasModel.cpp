/*
 * Holds the plan's extra payments and shows them as a three-column table the user edits in place:
 * month, amount and a recurring check box. Edits arrive through setData and are parsed. An edit
 * that parses is stored, and both dataChanged and extrasChanged are emitted; one that does not is
 * rejected through refused, with a message naming the column and the row. addRow and removeRow
 * wrap each vector change in Qt's insert and remove notifications so attached views stay in step.
 * firstMonth_ is both the month a new row starts at and the earliest month a row accepts.
 */
#include "plan/PlanExtrasModel.h"

#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanSettings.h"

#include <utility>

namespace tallivant::plan {

namespace {
// Kept in the order of the Column enum: the base class counts these for columnCount, and setData
// indexes them by column for its refusal messages.
const char16_t* const kExtrasHeadings[] = {u"Month", u"Amount", u"Every month from then"};
} // namespace

PlanExtrasModel::PlanExtrasModel(std::vector<ExtraPayment> extras, int firstMonth, QObject* parent)
    : PlanTableModel(kExtrasHeadings, parent), extras_(std::move(extras)), firstMonth_(firstMonth) {
}

int PlanExtrasModel::addRow() {
    const int row = rowCount();
    // At the cap nothing is added and no signal fires; the caller gets the last existing row, so
    // selecting the returned row still lands on a real one.
    if (extras_.size() >= kMaxPlanExtraPayments) {
        return row - 1;
    }
    // The begin/end pair must bracket the push_back, so views hear of the insert before and after
    // the vector grows.
    beginInsertRows(QModelIndex(), row, row);
    // A new row starts at firstMonth_, so its month is one setData would accept.
    extras_.push_back({firstMonth_, 0, false});
    endInsertRows();
    emit extrasChanged();
    return row;
}

void PlanExtrasModel::removeRow(int row) {
    // An out-of-range row is ignored without any signal.
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    extras_.erase(extras_.begin() + row);
    endRemoveRows();
    emit extrasChanged();
}

QVariant PlanExtrasModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::CheckStateRole && index.isValid() && index.column() == Recurring &&
        index.row() < rowCount()) {
        // Only the Recurring column reports a check state; its Yes or No text still comes from
        // cellText through the base class.
        return extras_[static_cast<std::size_t>(index.row())].recurring ? Qt::Checked
                                                                        : Qt::Unchecked;
    }
    return PlanTableModel::data(index, role);
}

QString PlanExtrasModel::cellText(int row, int column) const {
    const ExtraPayment& extra = extras_[static_cast<std::size_t>(row)];
    switch (column) {
    case Month:
        return QString::fromStdU16String(ShortMonthText(extra.month));
    case Amount:
        // Drops the first character of CentsText so the amount reads in the same form the user
        // types it.
        return QString::fromStdU16String(CentsText(extra.amountCents).substr(1));
    default:
        return extra.recurring ? QStringLiteral("Yes") : QStringLiteral("No");
    }
}

Qt::ItemFlags PlanExtrasModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = PlanTableModel::flags(index);
    if (!index.isValid()) {
        return flags;
    }
    // The recurring cell is toggled, never typed into; the month and amount cells take typed text.
    return index.column() == Recurring ? flags | Qt::ItemIsUserCheckable
                                       : flags | Qt::ItemIsEditable;
}

bool PlanExtrasModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    ExtraPayment& extra = extras_[static_cast<std::size_t>(index.row())];
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == Recurring) {
        // Typing into the check box column is rejected quietly: no refused signal is emitted.
        if (role != Qt::CheckStateRole) {
            return false;
        }
        // Only Qt::Checked counts as on; a partially checked state turns recurring off.
        extra.recurring = value.toInt() == Qt::Checked;
    } else if (role != Qt::EditRole) {
        return false;
    } else if (index.column() == Month) {
        const std::optional<int> month = ParseTypedMonth(value.toString().toStdU16String());
        // A month that parses but lies before firstMonth_ is refused just like unparsable text,
        // and the stored month stays as it was.
        if (!month || *month < firstMonth_) {
            emit refused(index, QString::fromStdU16String(
                                    PlanCellRefused(kExtrasHeadings[Month], row,
                                                    PlanMonthTakes(firstMonth_), kPlanExtrasName)));
            return false;
        }
        extra.month = *month;
    } else {
        // Any column other than Recurring and Month is treated as the amount; a failed parse
        // leaves amountCents unchanged.
        const std::optional<std::int64_t> cents = ParseCents(value.toString().toStdU16String());
        if (!cents) {
            emit refused(index,
                         QString::fromStdU16String(PlanCellRefused(
                             kExtrasHeadings[Amount], row, kPlanAmountTakes, kPlanExtrasName)));
            return false;
        }
        extra.amountCents = *cents;
    }
    // Both signals fire after every accepted edit, even when the new value equals the old one.
    emit dataChanged(index, index);
    emit extrasChanged();
    return true;
}

} // namespace tallivant::plan
