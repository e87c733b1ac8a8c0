#pragma once

#include <cstdint>
#include <sys/stat.h>
#include <sys/types.h>

// Which version of a file is on disk: the same device, inode, size and time of
// the last change mean nothing has replaced or rewritten it since it was seen.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    static FileIdentity Of(const struct stat& info);
    // The same file, whatever has happened to its content.
    bool SameFileAs(const FileIdentity& other) const;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
