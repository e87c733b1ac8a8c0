#pragma once

#include "core/Namespaces.h"

namespace tallivant::common {

// The pages of the host, by the number each has in the host's page order.
enum class Page : int {
    Menu,
    CreditGrade,
    DebtPayoff,
    LoanAffordability,
    CreditMonitor,
    Bureaus,
    CreditInfo,
    CreditorLog,
    Disputes,
    Help,
};

inline constexpr int kPageCount = 10;

} // namespace tallivant::common
