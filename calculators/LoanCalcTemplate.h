/*
 * Declares the loan page's control ids and its layout function; the eight input ids run 1031 to
 * 1038, and the two result ids follow at 1039 and 1040.
 */
#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::calculators {

// The loan affordability calculator's controls.
namespace LoanCalcId {
enum : int {
    Back = 1000,
    Compute = 1001,
    Print = 1002,
    Reset = 1003,
    Salary = 1031,
    OtherIncome = 1032,
    PropertyTaxes = 1033,
    HazardInsurance = 1034,
    AutoPayment = 1035,
    CreditCards = 1036,
    LoanTerm = 1037,
    InterestRate = 1038,
    MaxPayment = 1039,
    MaxLoanAmount = 1040,
    Heading = 1041,
};
} // namespace LoanCalcId

const DialogTemplate& LoanCalcTemplate();

} // namespace tallivant::calculators
