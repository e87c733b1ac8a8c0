#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::info {

// The credit bureaus page's controls.
namespace BureausId {
enum : int {
    Back = 1000,
    Print = 1001,
    EquifaxLink = 1035,
    ExperianLink = 1036,
    TransUnionLink = 1037,
    Introduction = 1041,
};
} // namespace BureausId

const DialogTemplate& BureausTemplate();

} // namespace tallivant::info
