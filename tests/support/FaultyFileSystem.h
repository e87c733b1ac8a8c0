#pragma once

#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"

#include <cstddef>
#include <string>

namespace tallivant::test_support {

// The real file system with one chosen step made to fail, to walk a save through
// every failure path without needing a full disk or a non-root user.
class FaultyFileSystem : public PosixFileSystem {
public:
    enum class Step {
        None,
        StatTarget,
        OpenForReading, // opening an existing file: the load, or the save's lock
        Lock,
        CreateTemporary, // also the unnamed temporary file, where there is one
        ChangeMode,
        ChangeOwner,
        Write,
        SyncFile,
        CloseFile,
        Rename,
        OpenDirectory,
        SyncDirectory,
        Link,
        NameTemporary, // giving the unnamed temporary file its name
        ReadLink,
        Read,
    };

    FaultyFileSystem() = default;
    FaultyFileSystem(Step step, int error) : failing(step), error(error) {}

    // Lets this many bytes reach the file before Write fails.
    void AllowBytesBeforeWriteFails(std::size_t bytes) { writeBudget = bytes; }
    // Only the first occurrence of the step fails; later ones succeed.
    void FailOnlyOnce() { once = true; }
    int Failures() const { return failures; }

    int Open(const std::string& path, int flags, mode_t mode) override;
    int Close(int fd) override;
    ssize_t Read(int fd, void* buffer, std::size_t count) override;
    ssize_t Write(int fd, const void* buffer, std::size_t count) override;
    int Fsync(int fd) override;
    int Stat(const std::string& path, struct stat& info) override;
    int Fchmod(int fd, mode_t mode) override;
    int Fchown(int fd, uid_t owner, gid_t group) override;
    int Flock(int fd, int operation) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Link(const std::string& from, const std::string& to) override;
    int ReadLink(const std::string& path, std::string& target) override;

private:
    bool Fails(Step step);

    Step failing = Step::None;
    int error = 0;
    int failures = 0;
    bool once = false;
    int writtenFd = -1;
    std::size_t writeBudget = 0;
};

} // namespace tallivant::test_support
