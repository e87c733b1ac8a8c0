#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tallivant::core {

// The system calls that file loading and saving make, behind one interface so
// that tests can make any single step fail. Every call returns what the system
// call returns on success and the negated errno value on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
    virtual int Close(int fd) = 0;
    virtual ssize_t Read(int fd, void* buffer, std::size_t count) = 0;
    virtual ssize_t Write(int fd, const void* buffer, std::size_t count) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Fstat(int fd, struct stat& info) = 0;
    virtual int Stat(const std::string& path, struct stat& info) = 0;
    // Like Stat, but a symbolic link is described itself.
    virtual int Lstat(const std::string& path, struct stat& info) = 0;
    // Whether this process may access path in the given way (R_OK, W_OK), judged
    // by its effective user and groups.
    virtual int Access(const std::string& path, int mode) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int Flock(int fd, int operation) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // A second name for the file that from names, following from if it is a
    // symbolic link, so that the new name never shares a link's later fate.
    virtual int Link(const std::string& from, const std::string& to) = 0;
    // The text of the symbolic link at path; -EINVAL when path is no link.
    virtual int ReadLink(const std::string& path, std::string& target) = 0;
    virtual int Unlink(const std::string& path) = 0;
    // The names in the folder, without "." and "..".
    virtual int ListDirectory(const std::string& path, std::vector<std::string>& names) = 0;
};

} // namespace tallivant::core
