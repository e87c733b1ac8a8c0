#pragma once

#include "core/Namespaces.h"

#include <QAbstractTableModel>

#include <span>

namespace tallivant::plan {

// What the plan's tables the user edits in place have in common: rows
// numbered down the side, a heading over each column, and each cell's text
// the same whether shown, edited or read out, amounts set to the right.
class PlanTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const final;
    int columnCount(const QModelIndex& parent = QModelIndex()) const final;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const final;

protected:
    // headings: one a column, kept by the caller for the model's life.
    PlanTableModel(std::span<const char16_t* const> headings, QObject* parent);

    const char16_t* heading(int column) const {
        return headings_[static_cast<std::size_t>(column)];
    }
    virtual int rows() const = 0;
    // A cell of a row within rows() and a column with a heading.
    virtual QString cellText(int row, int column) const = 0;
    virtual bool alignedRight(int column) const = 0;

private:
    std::span<const char16_t* const> headings_;
};

} // namespace tallivant::plan
