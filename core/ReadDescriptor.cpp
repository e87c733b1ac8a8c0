/*
 * Reads whole files through the FileSystem interface. OpenForReading opens without waiting and
 * takes the status from the descriptor itself, so the file that is checked is the file that was
 * opened. ReadRegularFile turns away anything that is not a regular file or is above the size
 * bound. ReadDescriptor then reads at most the size reported by that status. Failures become
 * FileError built from the errno.
 */
#include "core/ReadDescriptor.h"

#include "core/FileDescriptor.h"
#include "core/FileSystem.h"

#include <algorithm>
#include <fcntl.h>

namespace tallivant::core {

std::vector<std::uint8_t> ReadDescriptor(FileSystem& fs, int fd, std::size_t size,
                                         const std::string& displayName) {
    std::vector<std::uint8_t> bytes(size);
    std::size_t filled = 0;
    // Reads can return fewer bytes than asked for, so the loop keeps going. A read of 0 means end
    // of file: if a 100-byte file shrinks to 60 bytes meanwhile, the resize below leaves 60 bytes.
    while (filled < bytes.size()) {
        const ssize_t n = fs.Read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            // Read reports failure as a negated errno, so -n is the errno.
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

bool OpenForReading(FileSystem& fs, const std::string& path, const std::string& displayName,
                    FileDescriptor& file, struct stat& info) {
    file.Reset(fs.Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0));
    if (file.Get() < 0) {
        throw FileError::FromErrno(-file.Get(), displayName);
    }
    if (const int r = fs.Fstat(file.Get(), info); r < 0) {
        throw FileError::FromErrno(-r, displayName);
    }
    return S_ISREG(info.st_mode);
}

RegularFileContent ReadRegularFile(FileSystem& fs, const std::string& path, std::uint64_t maxBytes,
                                   const std::string& displayName, FileError::Cause notRegular) {
    FileDescriptor file(fs);
    struct stat info {};
    if (!OpenForReading(fs, path, displayName, file, info)) {
        throw FileError(notRegular, displayName);
    }
    RegularFileContent content;
    content.identity = FileIdentity::Of(info);
    // The size is checked before anything is read. A file that is too large still reports its
    // identity.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        content.tooLarge = true;
        return content;
    }
    content.bytes = ReadDescriptor(
        fs, file.Get(), static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), displayName);
    return content;
}

} // namespace tallivant::core
