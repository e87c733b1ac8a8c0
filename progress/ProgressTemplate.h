#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::progress {

// The Progress window's controls; its chart and its check box are made by the
// window.
namespace ProgressId {
enum : int {
    Close = IDCANCEL,
    // Where the chart goes; before anything is recorded it says how the
    // history starts.
    Chart = 1000,
    PaidOff = 1001,
    SaveImage = 1002,
    Print = 1003,
};
} // namespace ProgressId

const DialogTemplate& ProgressTemplate();

} // namespace tallivant::progress
