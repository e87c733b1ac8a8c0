#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::monitor {

namespace CredMonId {
enum : int {
    Back = 1000,
    Add = 1001,
    Edit = 1002,
    Delete = 1003,
    Print = 1004,
    BureauFilter = 1007,
    ScoreList = 1032,
    Chart = 1050,
    Export = 1051,
    Import = 1052,
    // Under the list: when each bureau was last checked.
    LastChecked = 1053,
    Undo = 1054,
    Redo = 1055,
};
} // namespace CredMonId

// The Credit Monitor page: the score list with its bureau filter above it and
// the Add, Edit, Delete and Print... buttons below.
const DialogTemplate& CredMonTemplate();

} // namespace tallivant::monitor
