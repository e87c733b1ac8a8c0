#pragma once

#include "core/FileSystem.h"
#include "core/PosixFileSystem.h"

#include <string>

namespace tallivant::core {

// One session of the program per data folder: two sessions on one folder would
// each save its own log over the other's changes. The lock is an flock on the
// folder itself and on a small file in it, held while this object lives; the
// system releases both when the process ends in any way, so a crash leaves no
// lock behind, and the file itself is removed when the lock is given up.
//
// The folder's own lock cannot be undone by removing or replacing the file
// under a running session; the file's lock is what older versions of the
// program take, and what stands alone where a file system cannot lock folders.
class FolderLock {
public:
    static constexpr const char* kFileName = ".tallivant.lock";

    enum class Outcome {
        Held,          // this session has the folder
        HeldElsewhere, // another session has it
        Refused,       // the lock cannot be taken here; Problem() says why
    };

    explicit FolderLock(FileSystem& fs = PosixFileSystem::Instance());
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // folder empty: the current working directory.
    Outcome Acquire(const std::string& folder);
    void Release();
    bool Held() const { return fd_ >= 0; }
    // After Acquire refused: the text for the user, naming the lock file and
    // what is wrong with it.
    const std::u16string& Problem() const { return problem_; }

private:
    // Locks the file at path_, which must be a regular file of this user.
    Outcome AcquireFile(const std::string& shownPath);
    Outcome Refuse(const std::string& shownPath, const std::u16string& reason,
                   const std::u16string& advice);

    FileSystem& fs_;
    std::string path_;
    int fd_ = -1;
    int folderFd_ = -1;
    std::u16string problem_;
};

} // namespace tallivant::core
