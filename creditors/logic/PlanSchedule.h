#pragma once

#include "common/logic/PrintLayout.h"
#include "creditors/logic/DebtPlan.h"

#include <string>
#include <vector>

// A strategy month by month (see RunPlan's schedule): for each month the
// payment to and the balance of each debt, and the totals. Every row adds up
// to the cent: the total paid is the sum of the payments, the total owed the
// sum of the balances.

// "Month", then "<name> paid" and "<name> owed" for each debt, then "Total
// paid" and "Total owed".
std::vector<std::u16string> PlanScheduleHeadings(const std::vector<PlanDebt>& debts);
// One row a month, amounts as the window shows them ("$1,234.05").
std::vector<std::vector<std::u16string>> PlanScheduleRows(const std::vector<PlanDebt>& debts,
                                                          const PlanOutcome& outcome);
// The table for a spreadsheet: amounts as plain numbers ("1234.05").
std::string PlanScheduleCsv(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome);

// Whether the printed schedule needs the paper turned across: its columns do
// not fit a page upright.
bool PlanScheduleIsWide(const std::vector<PlanDebt>& debts);
// The printed schedule, 26 months a page; on paper turned across when it is
// wide, and when even that is too narrow, the debts' columns in groups, each
// group's pages after the one before with the month repeated.
PrintLayout PlanSchedulePrintout(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome,
                                 std::u16string_view title);
