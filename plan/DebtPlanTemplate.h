#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/ControlRows.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::plan {

// The debt plan window's controls.
namespace DebtPlanId {
enum : int {
    Close = IDCANCEL,
    Budget = 1000,
    Compute = 1001,
    Status = 1002,
    AvalancheList = 1003,
    AvalancheFinish = 1004,
    AvalancheInterest = 1005,
    AvalancheSaved = 1006,
    SnowballList = 1007,
    SnowballFinish = 1008,
    SnowballInterest = 1009,
    SnowballSaved = 1010,
    Print = 1011,
    Export = 1012,
    // Made by the window itself, at the places below: the table of terms
    // (first in tab order), the chart (walked by the arrow keys), the
    // strategies side by side.
    Terms = 1013,
    Chart = 1014,
    FirstMonth = 1015,
    YourOrderList = 1016,
    YourOrderFinish = 1017,
    YourOrderInterest = 1018,
    YourOrderSaved = 1019,
    Comparison = 1020,
    Extras = 1021,
    AddExtra = 1022,
    RemoveExtra = 1023,
    Strategy = 1024,
    ExtrasEffect = 1025,
    PromoWarning = 1026,
    DebtFreeBy = 1027,
    FindBudget = 1028,
    TargetText = 1029,
    UseBudget = 1030,
    Schedule = 1031,
    PrintSchedule = 1032,
    ExportSchedule = 1033,
    ExportCalendar = 1034,
    // Reached only to follow the window's size.
    AvalancheGroup = 1035,
    SnowballGroup = 1036,
    YourOrderGroup = 1037,
    ComparisonLabel = 1038,
    ExtrasLabel = 1039,
    StrategyLabel = 1040,
    DebtFreeByLabel = 1041,
    BudgetLabel = 1042,
    FirstMonthLabel = 1043,
};
} // namespace DebtPlanId

namespace DebtPlanPlaces {
inline constexpr Rows::Box kTerms{7, 16, 626, 70};
inline constexpr Rows::Box kComparison{7, 250, 300, 58};
inline constexpr Rows::Box kExtras{316, 250, 230, 58};
inline constexpr Rows::Box kChart{7, 360, 300, 120};
inline constexpr Rows::Box kSchedule{316, 360, 317, 120};
} // namespace DebtPlanPlaces

const DialogTemplate& DebtPlanTemplate();

} // namespace tallivant::plan
