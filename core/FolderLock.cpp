#include "core/FolderLock.h"

#include "core/AtomicSave.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace {

// Each attempt can only fail by losing a race with a session that was just
// giving the folder up; a few are plenty.
constexpr int kAttempts = 20;

} // namespace

FolderLock::FolderLock(FileSystem& fs) : fs_(fs) {}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Outcome FolderLock::Acquire(const std::string& folder) {
    Release();
    const std::string path = JoinPath(folder, kFileName);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Read-only is enough to lock, and lets a session open a lock file that
        // another user of a shared folder made.
        int fd = fs_.Open(path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            return Outcome::Unavailable;
        }
        const int locked = fs_.Flock(fd, LOCK_EX | LOCK_NB);
        if (locked == -EWOULDBLOCK) {
            fs_.Close(fd);
            return Outcome::HeldElsewhere;
        }
        if (locked < 0) {
            fs_.Close(fd);
            return Outcome::Unavailable;
        }
        // A session that gave the folder up removed the file while holding its
        // lock; a lock on that removed file guards nothing, so start again.
        struct stat opened {};
        struct stat named {};
        if (fs_.Fstat(fd, opened) == 0 && fs_.Lstat(path, named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = path;
            return Outcome::Held;
        }
        fs_.Close(fd);
    }
    return Outcome::Unavailable;
}

void FolderLock::Release() {
    if (fd_ < 0) {
        return;
    }
    // Removed while still locked, so that no other session can hold a lock on
    // the file at the moment its name goes.
    fs_.Unlink(path_);
    fs_.Close(fd_);
    fd_ = -1;
    path_.clear();
}
