#pragma once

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
