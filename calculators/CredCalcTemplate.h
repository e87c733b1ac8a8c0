#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::calculators {

// The credit grade calculator's controls. Each list is named after its group
// and its label: late payments by how late, derogatory records by kind.
namespace CredCalcId {
enum : int {
    Print = 1000,
    Reset = 1001,
    Back = 1006,
    RealEstate30Days = 1007,
    OtherLoans30Days = 1008,
    RealEstate60Days = 1011,
    RealEstate90Days = 1012,
    RealEstateOver90Days = 1013,
    OtherLoans60Days = 1014,
    OtherLoans90Days = 1015,
    OtherLoansOver90Days = 1016,
    Foreclosure = 1017,
    Judgements = 1018,
    Chargeoffs = 1019,
    Bankruptcy = 1020,
    Collections = 1021,
    TaxLiens = 1022,
    Grade = 1023,
    Disclaimer = 1042,
};
} // namespace CredCalcId

const DialogTemplate& CredCalcTemplate();

} // namespace tallivant::calculators
