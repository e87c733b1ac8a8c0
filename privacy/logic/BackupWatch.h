#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/FolderBackups.h"
#include "privacy/logic/FolderProtection.h"

#include <string>
#include <vector>

namespace tallivant::privacy {

// The backups that changes of a folder call for, made through
// core/FolderChanges: one before each import, and one at the first change of
// each day (unless a backup was made that day already). A day whose backup
// failed is told once and not tried again until the next day; the change
// itself goes ahead.
class BackupWatch {
public:
    // Watches folder (empty: the current working directory), whose files are
    // fileNames, until Stop.
    static void Start(const std::string& folder, std::vector<std::string> fileNames,
                      FileSystem& fs = PosixFileSystem::Instance(),
                      FolderBackups::Clock clock = {});
    static void Stop(const std::string& folder);
};

// What a change of folder's protection runs first: a backup of its files.
FolderProtection::BeforeChange BackupBeforeProtectionChange(const std::string& folder,
                                                            std::vector<std::string> fileNames);

} // namespace tallivant::privacy
