#pragma once

#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"

#include <string>

namespace tallivant::test_support {

// Ends the process as kill -9 would once a given number of the steps that
// change the folder have been taken, the last write half done; with killAt
// -1 it only counts them.
class KilledFileSystem : public PosixFileSystem {
public:
    explicit KilledFileSystem(long killAt) : killAt_(killAt) {}
    long Steps() const { return steps_; }

    ssize_t Write(int fd, const void* buffer, std::size_t count) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Link(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;
    int Fsync(int fd) override;

private:
    bool Step() { return ++steps_ == killAt_; }
    void KillAtStep();

    long killAt_;
    long steps_ = 0;
};

} // namespace tallivant::test_support
