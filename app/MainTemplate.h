#pragma once

#include "app/PageDescriptor.h"
#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <span>

namespace tallivant::app {

// The menu's controls, each named by a page's menu cell. The buttons' ids do
// not follow the grid: the middle of the second row is the Creditor Log, its
// right the Credit Bureaus.
namespace MainId {
enum : int {
    CreditCalculator = 1000,
    DebtCalculator = 1001,
    LoanCalculator = 1002,
    CreditMonitor = 1003,
    CreditBureaus = 1004,
    CreditInfo = 1005,
    CreditorLog = 1006,
    CreditDisputes = 1008,
    Help = 1009,
    // The caption under each button.
    CreditCalculatorCaption = 1040,
    DebtCalculatorCaption = 1041,
    LoanCalculatorCaption = 1042,
    CreditMonitorCaption = 1043,
    CreditBureausCaption = 1044,
    CreditInfoCaption = 1045,
    CreditorLogCaption = 1046,
    CreditDisputesCaption = 1047,
    HelpCaption = 1048,
};
} // namespace MainId

// The menu over the pages given: each cell's button in grid order, row by row
// (the order of Tab), then the captions in page order.
DialogTemplate MainTemplate(std::span<const PageDescriptor> pages);

} // namespace tallivant::app
