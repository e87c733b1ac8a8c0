#pragma once

#include "core/FileIdentity.h"
#include "core/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/types.h>

namespace tallivant::core {

// What a save that put the new bytes in place leaves behind.
struct AtomicSaveOutcome {
    // The file now at the target.
    FileIdentity written;
    // 0, or the errno of a failed sync of the folder after the rename: the new
    // content is in place but may not survive a power cut.
    int directorySyncError = 0;
};

// Replaces the file at path with bytes so that a failure at any step leaves the
// previous file exactly as it was: the bytes go to a new file beside the target
// (created with newFileMode, or owner-only when it replaces a file; a rewritten
// file gets the permissions, owner and group of the old one), which is synced,
// given an unpredictable temporary name that no existing name is taken over for,
// and renamed over the target, and the folder is synced. Where the file system
// offers files without a name, the new file has none until it is complete, so a
// crash while it is written leaves nothing.
//
// An existing target is refused, and left as it is, when it is no regular
// file, carries no write permission at all (the user marked it read-only; even
// privileges do not override that), may not be written by this process, or
// belongs to an owner or group that the new file cannot be given: a save never
// takes another user's file over. A target that another process holds locked
// is a sharing violation.
//
// beforeReplace, when given, runs once every check has passed and the new
// bytes are safely in the temporary file, just before the rename, with the path
// of the file about to be replaced: the last moment to keep what is there. A
// FileError it throws ends the save with nothing replaced.
//
// newFileMode is the mode a file that did not exist is created with, less the
// umask: the logs stay owner-only (0600); exports pass 0666 and so get the
// user's usual permissions.
//
// Throws FileError naming displayName; no temporary file is left. When path is
// a symbolic link (or a chain of them) of this user the file it finally names
// is replaced in this way and the link stays; a link of another user is refused.
AtomicSaveOutcome
SaveFileAtomically(FileSystem& fs, const std::string& path, const std::string& displayName,
                   const std::uint8_t* bytes, std::size_t size,
                   const std::function<void(const std::string& target)>& beforeReplace = {},
                   mode_t newFileMode = 0600);

// Removes the temporary files that saves of path left behind when they were
// killed part-way. Only for a process that holds the folder's lock: a save in
// progress elsewhere would lose its temporary file. Failures are ignored.
void RemoveLeftoverTemporaries(FileSystem& fs, const std::string& path);

// For a folder no lock guards (where exports go): removes the temporary files
// that killed saves of any file left in folder, those that are certainly no
// save's under way: regular files of this user, named as a save names them,
// that no process holds locked and that nothing wrote to for a minute.
// Failures are ignored.
void RemoveStaleTemporaries(FileSystem& fs, const std::string& folder);

} // namespace tallivant::core
