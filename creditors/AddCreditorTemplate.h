#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::creditors {

namespace AddCreditorId {
enum : int {
    Ok = 1,
    Cancel = 2,
    Name = 1023,
    Account = 1024,
    Addresses = 1025,
    Amount = 1026,
};
} // namespace AddCreditorId

// The creditor entry dialog, template 173.
const DialogTemplate& AddCreditorTemplate();

} // namespace tallivant::creditors
