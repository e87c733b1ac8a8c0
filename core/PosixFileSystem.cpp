/*
 * Implements FileSystem directly over POSIX system calls. Nearly every method hands one call to
 * Retry, which repeats it while it fails with EINTR and otherwise returns its result or the
 * negated errno, so callers see either a value of at least zero or -errno. Close, ReadLink and
 * ListDirectory handle their own errors but keep the same convention. One shared object is reached
 * through Instance.
 */
#include "core/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace tallivant::core {

namespace {

// The return type is the call's own, so a byte count from read or write passes through unchanged.
// errno is read right after the failed call, before anything else can change it.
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
    // Built on first use; the language makes this initialisation happen once even with several
    // threads.
    static PosixFileSystem instance;
    return instance;
}

int PosixFileSystem::Open(const std::string& path, int flags, mode_t mode) {
    // Every open adds close-on-exec, so no descriptor opened here is inherited by a program
    // started with exec.
    return Retry([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
}

int PosixFileSystem::Close(int fd) {
    // A close interrupted by a signal has still released the descriptor.
    if (::close(fd) < 0 && errno != EINTR) {
        return -errno;
    }
    return 0;
}

ssize_t PosixFileSystem::Read(int fd, void* buffer, std::size_t count) {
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

int PosixFileSystem::Lstat(const std::string& path, struct stat& info) {
    return Retry([&] { return ::lstat(path.c_str(), &info); });
}

int PosixFileSystem::Access(const std::string& path, int mode) {
    // AT_EACCESS checks with the effective user and group IDs, where plain access would use the
    // real ones.
    return Retry([&] { return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS); });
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
    // Plain link would name the symbolic link itself on this system.
    return Retry(
        [&] { return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW); });
}

int PosixFileSystem::ReadLink(const std::string& path, std::string& target) {
    // readlink gives no length up front; a text that fills the buffer may have
    // been cut, so the buffer grows until one is left over.
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n =
            Retry([&] { return ::readlink(path.c_str(), buffer.data(), buffer.size()); });
        if (n < 0) {
            return static_cast<int>(n);
        }
        // The text fits only when readlink leaves at least one byte unused: with a 256-byte
        // buffer, n = 40 gives a 40-byte target, while n = 256 doubles the buffer to 512 and reads
        // again. readlink writes no terminating NUL, so the length comes from n.
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int PosixFileSystem::Unlink(const std::string& path) {
    return Retry([&] { return ::unlink(path.c_str()); });
}

int PosixFileSystem::ListDirectory(const std::string& path, std::vector<std::string>& names) {
    DIR* directory = ::opendir(path.c_str());
    if (directory == nullptr) {
        return -errno;
    }
    // names is cleared only after opendir succeeds, so a directory that cannot be opened leaves it
    // as it was.
    names.clear();
    // readdir returns null both at the end and on an error, and only errno tells them apart, so
    // errno must be zero before the loop.
    errno = 0;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    // Zero after a complete listing; after a failed readdir, names keeps the entries read before
    // the failure.
    const int error = errno;
    ::closedir(directory);
    return -error;
}

} // namespace tallivant::core
