#pragma once

#include "platform/logic/DialogTemplate.h"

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
