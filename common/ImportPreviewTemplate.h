#pragma once

#include "core/Namespaces.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

#include <string>

namespace tallivant::common {

// The import preview window's controls.
namespace ImportPreviewId {
enum : int {
    Ok = IDOK,
    Cancel = IDCANCEL,
    Summary = 1000,
    Added = 1001,
    Refused = 1002,
    DateOrderText = 1003,
    DateOrder = 1004,
    Duplicates = 1005,
    // Reached only to follow the window's size.
    DuplicatesLabel = 1006,
    RefusedLabel = 1007,
};
} // namespace ImportPreviewId

// The preview with the log's own caption ("Import Scores").
DialogTemplate ImportPreviewTemplate(const std::u16string& caption);

} // namespace tallivant::common
