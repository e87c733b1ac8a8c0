#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::info {

// The credit information page's controls.
namespace InfoId {
enum : int {
    Back = 1000,
    Print = 1001,
    Information = 1038,
    FreeReportLink = 1039,
};
} // namespace InfoId

const DialogTemplate& InfoTemplate();

} // namespace tallivant::info
