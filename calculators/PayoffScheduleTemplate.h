#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::calculators {

// The pay-off schedule window's controls.
namespace PayoffScheduleId {
enum : int {
    Close = IDCANCEL,
    Print = 1000,
    Export = 1001,
    Months = 1002,
};
} // namespace PayoffScheduleId

const DialogTemplate& PayoffScheduleTemplate();

} // namespace tallivant::calculators
