#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

namespace tallivant::info {

// The help page's controls: five centred lines, two of them links, and under
// them the folder the logs are kept in.
namespace HelpId {
enum : int {
    Back = 1000,
    Print = 1001,
    Privacy = 1002,
    Questions = 1045,
    EmailUsAt = 1046,
    OrVisit = 1047,
    SupportEmailLink = 1049,
    ProductSiteLink = 1050,
    LogsFolder = 1051,
};
} // namespace HelpId

const DialogTemplate& HelpTemplate();

} // namespace tallivant::info
