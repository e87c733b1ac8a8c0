#pragma once

#include "core/FileSystem.h"
#include "core/PosixFileSystem.h"

#include <string>

// One session of the program per data folder: two sessions on one folder would
// each save its own log over the other's changes. The lock is an flock on a
// small file in the folder, held while this object lives; the system releases
// it when the process ends in any way, so a crash leaves no lock behind, and
// the file itself is removed when the lock is given up.
class FolderLock {
public:
    static constexpr const char* kFileName = ".tallivant.lock";

    enum class Outcome {
        Held,          // this session has the folder
        HeldElsewhere, // another session has it
        Unavailable,   // no lock can be made here (read-only folder, no locking); run without
    };

    explicit FolderLock(FileSystem& fs = PosixFileSystem::Instance());
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // folder empty: the current working directory.
    Outcome Acquire(const std::string& folder);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    FileSystem& fs_;
    std::string path_;
    int fd_ = -1;
};
