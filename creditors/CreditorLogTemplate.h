/*
 * Gives each control of the Creditor Log page its id, and declares the function that lays the page
 * out from rows keyed by these ids.
 */
#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::creditors {

namespace CreditorLogId {
enum : int {
    Back = 1000,
    Add = 1001,
    Edit = 1002,
    Delete = 1003,
    Print = 1004,
    Total = 1023,
    List = 1032,
    Heading = 1041,
    Export = 1050,
    Import = 1051,
    Plan = 1052,
    Utilization = 1053,
    Progress = 1054,
    Undo = 1055,
    Redo = 1056,
};
} // namespace CreditorLogId

// The Creditor Log page, template 170.
const DialogTemplate& CreditorLogTemplate();

} // namespace tallivant::creditors
