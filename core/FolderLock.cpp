#include "core/FolderLock.h"

#include "core/FileError.h"
#include "core/FilePath.h"
#include "core/TextConversion.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tallivant::core {

namespace {

// Each attempt can only fail by losing a race with a session that was just
// giving the folder up; a few are plenty.
constexpr int kAttempts = 20;

constexpr std::u16string_view kRemoveIt = u"Remove it and start Tallivant again.";

// The lock file as the user can find it: with the folder's full path when the
// folder is the working one.
std::string ShownPath(const std::string& folder) {
    if (!folder.empty()) {
        return JoinPath(folder, FolderLock::kFileName);
    }
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) {
        return FolderLock::kFileName;
    }
    return JoinPath(buffer, FolderLock::kFileName);
}

} // namespace

FolderLock::FolderLock(FileSystem& fs) : fs_(fs) {}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Outcome FolderLock::Refuse(const std::string& shownPath, const std::u16string& reason,
                                       const std::u16string& advice) {
    problem_ = u"Tallivant cannot use its lock file " + Utf8ToUtf16(shownPath) +
               u", which keeps two copies of Tallivant from working on the same logs: " + reason +
               (advice.empty() ? u"" : u" " + advice);
    return Outcome::Refused;
}

FolderLock::Outcome FolderLock::Acquire(const std::string& folder) {
    Release();
    problem_.clear();
    const std::string shown = ShownPath(folder);
    // The folder first. Where it cannot be opened or locked (a file system
    // that locks no folders), the file's lock stands alone.
    const int folderFd = fs_.Open(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY, 0);
    if (folderFd >= 0) {
        const int locked = fs_.Flock(folderFd, LOCK_EX | LOCK_NB);
        if (locked == -EWOULDBLOCK) {
            fs_.Close(folderFd);
            return Outcome::HeldElsewhere;
        }
        if (locked < 0) {
            fs_.Close(folderFd);
        } else {
            folderFd_ = folderFd;
        }
    }
    path_ = JoinPath(folder, kFileName);
    const Outcome outcome = AcquireFile(shown);
    if (outcome != Outcome::Held) {
        if (folderFd_ >= 0) {
            fs_.Close(folderFd_);
            folderFd_ = -1;
        }
        path_.clear();
    }
    return outcome;
}

FolderLock::Outcome FolderLock::AcquireFile(const std::string& shown) {
    const std::u16string otherUsersAdvice =
        u"If no copy of Tallivant is working on this folder, remove it and start Tallivant "
        u"again.";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // What the name shows is checked before opening, so that no device is
        // opened at all; the opened descriptor is checked again below.
        struct stat named {};
        if (fs_.Lstat(path_, named) == 0) {
            if (S_ISLNK(named.st_mode)) {
                return Refuse(shown, u"it is a symbolic link.", std::u16string(kRemoveIt));
            }
            if (S_ISDIR(named.st_mode)) {
                return Refuse(shown, u"it is a folder.", std::u16string(kRemoveIt));
            }
            if (!S_ISREG(named.st_mode)) {
                return Refuse(shown, u"it is not a regular file.", std::u16string(kRemoveIt));
            }
        }
        // Never through a link: a link could put the lock anywhere, and a link
        // to nowhere would make a file where it points. Open for writing, as
        // network file systems lock only such files.
        const int fd = fs_.Open(path_, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd == -ENOENT || fd == -ELOOP || fd == -EISDIR) {
            continue; // changed between the two looks
        }
        if (fd < 0) {
            if (fs_.Lstat(path_, named) == 0 && named.st_uid != ::geteuid()) {
                // Another user's session may hold it; if so, that is the answer.
                const int other = fs_.Open(path_, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
                const bool heldElsewhere =
                    other >= 0 && fs_.Flock(other, LOCK_EX | LOCK_NB) == -EWOULDBLOCK;
                if (other >= 0) {
                    fs_.Close(other);
                }
                if (heldElsewhere) {
                    return Outcome::HeldElsewhere;
                }
                return Refuse(shown, u"it belongs to another user.", otherUsersAdvice);
            }
            return Refuse(shown, FileError::FromErrno(-fd, kFileName).Message(), {});
        }
        struct stat opened {};
        if (const int r = fs_.Fstat(fd, opened); r < 0) {
            fs_.Close(fd);
            return Refuse(shown, FileError::FromErrno(-r, kFileName).Message(), {});
        }
        if (!S_ISREG(opened.st_mode)) {
            fs_.Close(fd);
            return Refuse(shown, u"it is not a regular file.", std::u16string(kRemoveIt));
        }
        const int locked = fs_.Flock(fd, LOCK_EX | LOCK_NB);
        if (locked == -EWOULDBLOCK) {
            fs_.Close(fd);
            return Outcome::HeldElsewhere;
        }
        if (locked < 0) {
            fs_.Close(fd);
            return Refuse(shown,
                          u"it cannot be locked on this file system. " +
                              FileError::FromErrno(-locked, kFileName).Message(),
                          {});
        }
        if (opened.st_uid != ::geteuid()) {
            fs_.Close(fd);
            return Refuse(shown, u"it belongs to another user.", otherUsersAdvice);
        }
        // A session that gave the folder up removed the file while holding its
        // lock, and someone may have removed or replaced it since it was
        // opened: a lock on a file that the name no longer shows guards
        // nothing, so start again.
        if (fs_.Lstat(path_, named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            fd_ = fd;
            return Outcome::Held;
        }
        fs_.Close(fd);
    }
    return Refuse(shown, u"it was replaced each time Tallivant tried to lock it.",
                  u"Start Tallivant again.");
}

void FolderLock::Release() {
    if (fd_ >= 0) {
        // Removed while still locked, so that no other session can hold a lock
        // on the file at the moment its name goes.
        fs_.Unlink(path_);
        fs_.Close(fd_);
        fd_ = -1;
    }
    if (folderFd_ >= 0) {
        fs_.Close(folderFd_);
        folderFd_ = -1;
    }
    path_.clear();
}

} // namespace tallivant::core
