#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::monitor {

namespace AddItemId {
enum : int {
    OK = IDOK,
    Cancel = IDCANCEL,
    Bureau = 1007,
    Name = 1023,
    Score = 1031,
    Notes = 1032,
    Date = 1033,
    // The order the date box takes its parts in, in words.
    DateOrder = 1034,
};
} // namespace AddItemId

// The score entry dialog: bureau, date, name, score and notes of one reading,
// with OK first in tab order.
const DialogTemplate& AddItemTemplate();

} // namespace tallivant::monitor
