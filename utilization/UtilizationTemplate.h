#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::utilization {

// The credit utilization window's controls; its table is made by the window.
namespace UtilizationId {
enum : int {
    Close = IDCANCEL,
    Overall = 1000,
    Advice = 1001,
    Print = 1002,
    Export = 1003,
};
} // namespace UtilizationId

const DialogTemplate& UtilizationTemplate();

} // namespace tallivant::utilization
