#pragma once

#include <cstdint>
#include <sys/stat.h>
#include <sys/types.h>

namespace tallivant::core {

// Which version of a file is on disk: the same device, inode, size and times of
// the last modification and the last change mean nothing has replaced or
// rewritten it since it was seen, as far as its times can tell (see
// TimesCanHideAChange).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    // The change time moves with every write and every change of the file's
    // inode, and no program can set it back.
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    static FileIdentity Of(const struct stat& info);
    // The same file, whatever has happened to its content.
    bool SameFileAs(const FileIdentity& other) const;
    // The same file with the same size and modification time: only a program
    // that put the time back, or that wrote within the time's resolution, can
    // have changed it.
    bool SameSizeAndModificationAs(const FileIdentity& other) const;
    // Whether a later write could leave every time as it is: on a file system
    // that keeps whole seconds, or when the change time was still the current
    // time (within a second) at seenAt, the moment this was seen, in
    // nanoseconds since 1970.
    bool TimesCanHideAChange(std::int64_t seenAt) const;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

} // namespace tallivant::core
