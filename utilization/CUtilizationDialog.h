#pragma once

#include "core/Namespaces.h"
#include "platform/Dialog.h"
#include "utilization/logic/Utilization.h"

namespace tallivant::plan {
class PlanTextTableModel;
} // namespace tallivant::plan
class QTableView;

namespace tallivant::utilization {

// How much of each credit limit is used, with a bar beside each percent, the
// overall figure and what to pay to bring each to 30 % and 10 %; printed and
// exported as it is shown. The window can be resized, its table following.
class CUtilizationDialog : public Dialog {
    Q_OBJECT
public:
    explicit CUtilizationDialog(Utilization utilization);

    QTableView* table() const { return table_; }
    // The column that draws each card's percent as a bar.
    static constexpr int kBarColumn = 5;

protected:
    void OnInitDialog() override;

private:
    void OnPrint();
    void OnExport();

    Utilization utilization_;
    PlanTextTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
};

} // namespace tallivant::utilization
