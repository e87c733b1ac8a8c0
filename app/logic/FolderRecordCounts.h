#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/FolderBackups.h"

#include <optional>
#include <vector>

namespace tallivant::app {

// What a backup's files hold, read as the program reads its own: the scores,
// the creditors and the disputes. A file missing counts none; none at all when
// one of them cannot be read.
std::optional<BackupCounts> CountFolderRecords(const std::vector<BackupArchive::File>& files);

} // namespace tallivant::app
