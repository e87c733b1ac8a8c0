#pragma once

#include "core/FileError.h"
#include "core/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FileSystem;

// Reads the bytes of an open file, never more than size: the size the file had
// when it was opened, so that a file growing meanwhile is read as it was.
// Throws FileError naming displayName when a read fails.
std::vector<std::uint8_t> ReadDescriptor(FileSystem& fs, int fd, std::size_t size,
                                         const std::string& displayName);

// What ReadRegularFile found at a path.
struct RegularFileContent {
    // The version that was opened.
    FileIdentity identity;
    // More bytes than the bound: nothing was read, bytes is empty.
    bool tooLarge = false;
    std::vector<std::uint8_t> bytes;
};

// Reads the regular file at path whole, when it holds at most maxBytes. The
// open never waits (a pipe without a writer or a device must not hang the
// program), and only what the opened descriptor shows to be a regular file is
// read; anything else throws FileError(notRegular). A failed open, status or
// read throws the FileError of its errno; all name displayName.
RegularFileContent ReadRegularFile(FileSystem& fs, const std::string& path, std::uint64_t maxBytes,
                                   const std::string& displayName, FileError::Cause notRegular);
