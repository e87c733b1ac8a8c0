#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::monitor {

// The score history window's controls.
namespace ScoreHistoryId {
enum : int {
    Close = IDCANCEL,
    // Where the chart goes; when there is nothing to chart it says so.
    Chart = 1000,
    SaveImage = 1001,
    Print = 1002,
    // A goal score drawn as a line; empty for none.
    Goal = 1003,
    GoalLabel = 1004,
};
} // namespace ScoreHistoryId

const DialogTemplate& ScoreHistoryTemplate();

} // namespace tallivant::monitor
