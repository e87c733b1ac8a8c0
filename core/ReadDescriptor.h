#pragma once

#include "core/FileError.h"
#include "core/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct stat;

namespace tallivant::core {

class FileDescriptor;
class FileSystem;

// Reads the bytes of an open file, never more than size: the size the file had
// when it was opened, so that a file growing meanwhile is read as it was.
// Throws FileError naming displayName when a read fails.
std::vector<std::uint8_t> ReadDescriptor(FileSystem& fs, int fd, std::size_t size,
                                         const std::string& displayName);

// Opens path for reading into file and gives its status in info. The open
// never waits (a pipe without a writer or a device must not hang the program).
// False when the opened descriptor shows no regular file, which must not be
// read. A failed open or status throws the FileError of its errno, naming
// displayName.
bool OpenForReading(FileSystem& fs, const std::string& path, const std::string& displayName,
                    FileDescriptor& file, struct stat& info);

// What ReadRegularFile found at a path.
struct RegularFileContent {
    // The version that was opened.
    FileIdentity identity;
    // More bytes than the bound: nothing was read, bytes is empty.
    bool tooLarge = false;
    std::vector<std::uint8_t> bytes;
};

// Reads the regular file at path whole, when it holds at most maxBytes. It is
// opened as OpenForReading opens it; anything but a regular file throws
// FileError(notRegular). A failed open, status or read throws the FileError of
// its errno; all name displayName.
RegularFileContent ReadRegularFile(FileSystem& fs, const std::string& path, std::uint64_t maxBytes,
                                   const std::string& displayName, FileError::Cause notRegular);

} // namespace tallivant::core
