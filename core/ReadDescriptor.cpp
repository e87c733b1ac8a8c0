#include "core/ReadDescriptor.h"

#include "core/FileError.h"
#include "core/FileSystem.h"

std::vector<std::uint8_t> ReadDescriptor(FileSystem& fs, int fd, std::size_t size,
                                         const std::string& displayName) {
    std::vector<std::uint8_t> bytes(size);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = fs.Read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            throw FileError::FromErrno(static_cast<int>(-n), displayName);
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}
