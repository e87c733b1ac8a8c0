#pragma once

#include "calculators/logic/DebtPayoffCalculator.h"
#include "common/logic/PrintLayout.h"
#include "core/Namespaces.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The pay-off schedule as the window lists it, prints it and exports it.

namespace tallivant::calculators {

inline constexpr std::array<std::u16string_view, 5> kScheduleHeadings = {
    u"Month", u"Payment", u"Interest", u"Principal", u"Balance"};
inline constexpr std::u16string_view kScheduleCaption = u"Pay-off Schedule";
// Said when Schedule... is pressed while a box holds 0.
inline constexpr std::u16string_view kScheduleNeedsInputs =
    u"A schedule needs a monthly payment, an interest percentage and a balance other than 0.";

using ScheduleRowTexts = std::vector<std::u16string>;

// A row a month with amounts to the cent, then a "Total" row, then an
// "Average" row whose interest is the calculator's own result text.
std::vector<ScheduleRowTexts> PayoffScheduleRows(const PayoffSchedule& schedule);

// The same rows as a spreadsheet table: amounts as plain numbers, no dollar
// signs, the average interest in full.
std::string PayoffScheduleCsv(const PayoffSchedule& schedule);

// The rows as a ruled table, 26 a page, headings on every page.
PrintLayout PayoffSchedulePrintout(const std::vector<ScheduleRowTexts>& rows);

} // namespace tallivant::calculators
