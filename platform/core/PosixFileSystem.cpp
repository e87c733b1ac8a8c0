/*
 * Thin wrappers over POSIX calls, each returning the call's own result or a negative errno, with
 * calls interrupted by a signal tried again. Instance hands out one shared object.
 */
#include "platform/core/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Loops only on EINTR; any other failure comes back as minus errno, so opening a missing file
// gives -ENOENT. The return type follows the call, int or ssize_t.
template <typename Call> auto Retry(Call call) -> decltype(call()) {
    for (;;) {
        const auto result = call();
        if (result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            return -errno;
        }
    }
}

} // namespace

PosixFileSystem& PosixFileSystem::Instance() {
    static PosixFileSystem instance;
    return instance;
}

int PosixFileSystem::Open(const std::string& path, int flags, mode_t mode) {
    // O_CLOEXEC is always added, so programs started with exec do not inherit the descriptor.
    return Retry([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
}

// Unlike every other call here, close is not run through Retry.
int PosixFileSystem::Close(int fd) {
    // A close interrupted by a signal has still released the descriptor.
    if (::close(fd) < 0 && errno != EINTR) {
        return -errno;
    }
    return 0;
}

ssize_t PosixFileSystem::Read(int fd, void* buffer, std::size_t count) {
    // The byte count may be less than count; a short read or write is not continued here.
    return Retry([&] { return ::read(fd, buffer, count); });
}

ssize_t PosixFileSystem::Write(int fd, const void* buffer, std::size_t count) {
    return Retry([&] { return ::write(fd, buffer, count); });
}

int PosixFileSystem::Fsync(int fd) {
    return Retry([&] { return ::fsync(fd); });
}

int PosixFileSystem::Fstat(int fd, struct stat& info) {
    return Retry([&] { return ::fstat(fd, &info); });
}

int PosixFileSystem::Stat(const std::string& path, struct stat& info) {
    return Retry([&] { return ::stat(path.c_str(), &info); });
}

int PosixFileSystem::Fchmod(int fd, mode_t mode) {
    return Retry([&] { return ::fchmod(fd, mode); });
}

int PosixFileSystem::Fchown(int fd, uid_t owner, gid_t group) {
    return Retry([&] { return ::fchown(fd, owner, group); });
}

int PosixFileSystem::Flock(int fd, int operation) {
    return Retry([&] { return ::flock(fd, operation); });
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return Retry([&] { return ::rename(from.c_str(), to.c_str()); });
}

int PosixFileSystem::Link(const std::string& from, const std::string& to) {
    return Retry([&] { return ::link(from.c_str(), to.c_str()); });
}

int PosixFileSystem::Unlink(const std::string& path) {
    return Retry([&] { return ::unlink(path.c_str()); });
}
