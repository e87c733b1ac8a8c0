#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"
#include "plan/logic/CreditorPlan.h"
#include "plan/logic/PlanReport.h"
#include "platform/ChartView.h"
#include "platform/Dialog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QTableView;

namespace tallivant::plan {

class PlanExtrasModel;
class PlanTermsModel;
class PlanTextTableModel;

// The debt plan: the log's creditors with the terms the user types for them,
// a monthly budget from a first calendar month with extra payments on top, and
// when each debt is gone
// under the avalanche, the snowball and the user's own order, against paying
// only the minimums. Every valid change of the terms is saved at once in
// creditor-plan.json beside the log, through the plan that the log owns; the
// budget and the first month when their box is left, on Compute and on
// closing.
class CDebtPlanDialog : public Dialog {
    Q_OBJECT
public:
    // plan: the terms as read, which the window changes and saves; not owned.
    CDebtPlanDialog(const CreditorCollection& creditors, CreditorPlan& plan);

    QTableView* termsTable() const { return table_; }
    QTableView* comparisonTable() const { return comparison_; }
    QTableView* extrasTable() const { return extras_; }
    QTableView* scheduleTable() const { return schedule_; }
    ChartView* chart() const { return chart_; }

protected:
    void OnInitDialog() override;
    // Enter computes; Escape and Close keep what was typed, then close.
    void OnOK() override;
    void OnCancel() override;

private:
    void OnCompute();
    void OnPrint();
    void OnExport();
    void OnBudgetEdited();
    void OnFirstMonthLeft();
    void OnAddExtra();
    void OnRemoveExtra();
    void OnStrategyChanged();
    void OnFindBudget();
    void OnUseBudget();
    void OnPrintSchedule();
    void OnExportSchedule();
    void OnExportCalendar();
    void OnTermsChanged();

    // Computes from what the boxes hold; with tell, shows why it cannot and
    // points at the box. True when results are shown.
    bool Compute(bool tell);
    void ShowResults();
    void ClearResults(const std::u16string& status);
    void FillChart();
    // The chart's lines in the order they are drawn and walked; only while
    // results are shown.
    std::array<std::pair<std::u16string_view, const PlanOutcome*>, 4> chartLines() const;
    // The tables and the chart grow with the window, the rest keeps its place.
    void followWindowSize();
    void SavePlan();
    void SaveBudgetIfChanged();
    // The first month the box holds, or nothing.
    std::optional<int> typedFirstMonth() const;
    // The strategy chosen for the schedule, the warnings and the target.
    PlanStrategy chosenStrategy() const;
    // Why terms that each make sense do not together; nothing when they do.
    std::optional<std::u16string> termsProblem(int firstMonth) const;
    void Tell(const std::u16string& text);

    CreditorPlan& plan_;
    CreditorCollection creditors_;
    std::int64_t savedBudgetCents_ = 0;
    int savedFirstMonth_ = 0;
    PlanTermsModel* terms_ = nullptr;
    QTableView* table_ = nullptr;
    ChartView* chart_ = nullptr;
    QTableView* comparison_ = nullptr;
    PlanTextTableModel* comparisonModel_ = nullptr;
    QTableView* extras_ = nullptr;
    PlanExtrasModel* extrasModel_ = nullptr;
    QTableView* schedule_ = nullptr;
    PlanTextTableModel* scheduleModel_ = nullptr;
    // What Find budget found last, for Use Budget.
    std::optional<std::int64_t> foundBudgetCents_;
    // What the shown results were computed from.
    std::optional<PlanResults> results_;
    std::vector<PlanDebt> resultDebts_;
};

} // namespace tallivant::plan
