/*
 * Declares the debt pay-off page's control ids and its layout function; the template and the debt
 * printout both find their controls by these ids.
 */
#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::calculators {

// The debt pay-off calculator's controls.
namespace DebtCalcId {
enum : int {
    Back = 1000,
    Compute = 1001,
    Print = 1002,
    Reset = 1003,
    TypeOfPayment = 1011,
    MonthlyPayment = 1027,
    InterestPercentage = 1028,
    Balance = 1029,
    InterestPerMonth = 1030,
    MonthsLeft = 1031,
    Heading = 1041,
    Schedule = 1042,
};
} // namespace DebtCalcId

const DialogTemplate& DebtCalcTemplate();

} // namespace tallivant::calculators
