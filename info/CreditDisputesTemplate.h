#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::info {

// The credit disputes page's controls.
namespace CreditDisputesId {
enum : int {
    Back = 1000,
    Print = 1001,
    TrackDisputes = 1002,
    // How many disputes wait past their due date; empty when none.
    Overdue = 1003,
    FreeReportLink = 1039,
    DisputeGuideLink = 1044,
};
} // namespace CreditDisputesId

const DialogTemplate& CreditDisputesTemplate();

} // namespace tallivant::info
