/*
 * Each overridden PosixFileSystem call is mapped to a Step. When Fails says that step fails now,
 * the call returns the negated error without reaching the disk; otherwise it forwards. writtenFd
 * ties later calls to the created file, so its close and sync count as CloseFile and SyncFile.
 */
#include "tests/support/FaultyFileSystem.h"

#include <algorithm>
#include <fcntl.h>

namespace tallivant::test_support {

bool FaultyFileSystem::Fails(Step step) {
    // With once set, a step fails only on its first occurrence; failures counts each failure
    // given.
    if (step != failing || (once && failures > 0)) {
        return false;
    }
    ++failures;
    return true;
}

int FaultyFileSystem::Open(const std::string& path, int flags, mode_t mode) {
    // On Linux, O_TMPFILE includes the O_DIRECTORY bits, so it is matched whole, and it is tested
    // before O_DIRECTORY.
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    const Step step = (flags & O_CREAT) || unnamed ? Step::CreateTemporary
                      : (flags & O_DIRECTORY)      ? Step::OpenDirectory
                                                   : Step::OpenForReading;
    if (Fails(step)) {
        return -error;
    }
    const int fd = PosixFileSystem::Open(path, flags, mode);
    if (step == Step::CreateTemporary) {
        writtenFd = fd;
    }
    return fd;
}

int FaultyFileSystem::Close(int fd) {
    // The real close runs first, so a CloseFile failure still leaves the descriptor closed.
    const int result = PosixFileSystem::Close(fd);
    if (fd == writtenFd) {
        writtenFd = -1;
        if (Fails(Step::CloseFile)) {
            return -error;
        }
    }
    return result;
}

ssize_t FaultyFileSystem::Read(int fd, void* buffer, std::size_t count) {
    if (Fails(Step::Read)) {
        return -error;
    }
    return PosixFileSystem::Read(fd, buffer, count);
}

ssize_t FaultyFileSystem::Write(int fd, const void* buffer, std::size_t count) {
    // A budget lets writes through, cut to what remains, before failing. With 10 bytes left and a
    // 25-byte write, 10 bytes are written and the next write fails.
    if (failing == Step::Write && writeBudget > 0) {
        const std::size_t part = std::min(count, writeBudget);
        writeBudget -= part;
        return PosixFileSystem::Write(fd, buffer, part);
    }
    if (Fails(Step::Write)) {
        return -error;
    }
    return PosixFileSystem::Write(fd, buffer, count);
}

int FaultyFileSystem::Fsync(int fd) {
    // Only the created file's sync is SyncFile; any other descriptor counts as SyncDirectory.
    if (Fails(fd == writtenFd ? Step::SyncFile : Step::SyncDirectory)) {
        return -error;
    }
    return PosixFileSystem::Fsync(fd);
}

int FaultyFileSystem::Stat(const std::string& path, struct stat& info) {
    if (Fails(Step::StatTarget)) {
        return -error;
    }
    return PosixFileSystem::Stat(path, info);
}

int FaultyFileSystem::Fchmod(int fd, mode_t mode) {
    if (Fails(Step::ChangeMode)) {
        return -error;
    }
    return PosixFileSystem::Fchmod(fd, mode);
}

int FaultyFileSystem::Fchown(int fd, uid_t owner, gid_t group) {
    if (Fails(Step::ChangeOwner)) {
        return -error;
    }
    return PosixFileSystem::Fchown(fd, owner, group);
}

int FaultyFileSystem::Flock(int fd, int operation) {
    if (Fails(Step::Lock)) {
        return -error;
    }
    return PosixFileSystem::Flock(fd, operation);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    if (Fails(Step::Rename)) {
        return -error;
    }
    return PosixFileSystem::Rename(from, to);
}

int FaultyFileSystem::Link(const std::string& from, const std::string& to) {
    // A link from a /proc/self/fd/ path is the naming of the unnamed temporary file.
    if (Fails(from.starts_with("/proc/self/fd/") ? Step::NameTemporary : Step::Link)) {
        return -error;
    }
    return PosixFileSystem::Link(from, to);
}

int FaultyFileSystem::ReadLink(const std::string& path, std::string& target) {
    if (Fails(Step::ReadLink)) {
        return -error;
    }
    return PosixFileSystem::ReadLink(path, target);
}

} // namespace tallivant::test_support
