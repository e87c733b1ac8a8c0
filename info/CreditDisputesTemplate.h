#pragma once

#include "core/DialogTemplate.h"

// The credit disputes page's controls.
namespace CreditDisputesId {
enum : int {
    Back = 1000,
    Print = 1001,
    FreeReportLink = 1039,
    DisputeGuideLink = 1044,
};
} // namespace CreditDisputesId

const DialogTemplate& CreditDisputesTemplate();
