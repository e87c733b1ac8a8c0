/*
 * Declares PosixFileSystem, the FileSystem implementation that calls the operating system itself.
 * Every override returns a value of at least zero, or a negated errno on failure.
 */
#pragma once

#include "core/FileSystem.h"

namespace tallivant::core {

// The real file system. Interrupted calls are retried.
class PosixFileSystem : public FileSystem {
public:
    // The single shared object, created on its first use.
    static PosixFileSystem& Instance();

    int Open(const std::string& path, int flags, mode_t mode) override;
    int Close(int fd) override;
    ssize_t Read(int fd, void* buffer, std::size_t count) override;
    ssize_t Write(int fd, const void* buffer, std::size_t count) override;
    int Fsync(int fd) override;
    int Fstat(int fd, struct stat& info) override;
    int Stat(const std::string& path, struct stat& info) override;
    int Lstat(const std::string& path, struct stat& info) override;
    int Access(const std::string& path, int mode) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fchown(int fd, uid_t owner, gid_t group) override;
    int Flock(int fd, int operation) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Link(const std::string& from, const std::string& to) override;
    int ReadLink(const std::string& path, std::string& target) override;
    int Unlink(const std::string& path) override;
    int ListDirectory(const std::string& path, std::vector<std::string>& names) override;
};

} // namespace tallivant::core
