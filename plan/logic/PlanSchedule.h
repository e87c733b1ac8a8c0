#pragma once

#include "common/logic/FlowPrintout.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"
#include "core/TypedDate.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanReport.h"

#include <string>
#include <vector>

// A strategy month by month (see RunPlan's schedule): for each month the
// payment to and the balance of each debt, and the totals. Every row adds up
// to the cent: the total paid is the sum of the payments, the total owed the
// sum of the balances.

namespace tallivant::plan {

// "Month", then "<name> paid" and "<name> owed" for each debt, then "Total
// paid" and "Total owed".
std::vector<std::u16string> PlanScheduleHeadings(const std::vector<PlanDebt>& debts);
// One row a month, amounts as the window shows them ("$1,234.05").
std::vector<std::vector<std::u16string>> PlanScheduleRows(const std::vector<PlanDebt>& debts,
                                                          const PlanOutcome& outcome);
// The table for a spreadsheet: amounts as plain numbers ("1234.05").
std::string PlanScheduleCsv(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome);

// Whether the printed schedule is best on paper turned across: its columns do
// not fit a page upright.
bool PlanScheduleIsWide(const std::vector<PlanDebt>& debts);
// The schedule of the strategy the results keep month by month, on paper of
// the printable size given (tenths of a millimetre): the title, the strategy,
// the budget, the first month and the day it was printed, then a row a month;
// columns too many for the paper continue in groups, each with the month.
PrintLayout PlanSchedulePrintout(const std::vector<PlanDebt>& debts, const PlanResults& results,
                                 std::u16string_view title, const CalendarDate& today, int width,
                                 int depth, const PrintMeasure& measure);

} // namespace tallivant::plan
