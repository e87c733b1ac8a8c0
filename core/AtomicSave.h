#pragma once

#include "core/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Replaces the file at path with bytes so that a failure at any step leaves the
// previous file exactly as it was: the bytes go to a new file beside the target
// (created owner-only; a rewritten file gets the permissions and owner of the
// old one), which is synced and renamed over the target, and the directory is
// synced. A target without any write permission counts as read-only and is
// refused, and a target that another process holds locked is a sharing
// violation. Throws FileError naming displayName; no temporary file is left.
// Only a failed sync of the directory comes after the rename: it is reported
// although the new content is already in place. When path is a symbolic link
// (or a chain of them) the file it finally names is replaced in this way and
// the link stays.
void SaveFileAtomically(FileSystem& fs, const std::string& path, const std::string& displayName,
                        const std::uint8_t* bytes, std::size_t size);

// The path of the file that path finally names through symbolic links, each
// link's text taken relative to the folder of the link; path itself when it is
// no link or does not exist. Returns 0 or the negated errno (-ELOOP for a chain
// that does not end).
int FinalTargetOf(FileSystem& fs, const std::string& path, std::string& target);

// The folder part of path ("." for a bare file name).
std::string DirectoryOf(const std::string& path);
