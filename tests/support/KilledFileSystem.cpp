/*
 * Counts each write, rename, link, unlink and sync as a step, and raises SIGKILL when the count
 * reaches killAt_. Counting starts at 1, so -1 never matches.
 */
#include "tests/support/KilledFileSystem.h"

#include <csignal>

namespace tallivant::test_support {

ssize_t KilledFileSystem::Write(int fd, const void* buffer, std::size_t count) {
    if (Step()) {
        // Half the bytes, rounded down, reach the file before the kill; the result of that write
        // is ignored.
        PosixFileSystem::Write(fd, buffer, count / 2);
        std::raise(SIGKILL);
    }
    return PosixFileSystem::Write(fd, buffer, count);
}

int KilledFileSystem::Rename(const std::string& from, const std::string& to) {
    KillAtStep();
    return PosixFileSystem::Rename(from, to);
}

int KilledFileSystem::Link(const std::string& from, const std::string& to) {
    KillAtStep();
    return PosixFileSystem::Link(from, to);
}

int KilledFileSystem::Unlink(const std::string& path) {
    KillAtStep();
    return PosixFileSystem::Unlink(path);
}

int KilledFileSystem::Fsync(int fd) {
    KillAtStep();
    return PosixFileSystem::Fsync(fd);
}

void KilledFileSystem::KillAtStep() {
    if (Step()) {
        std::raise(SIGKILL);
    }
}

} // namespace tallivant::test_support
