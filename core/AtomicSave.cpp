#include "core/AtomicSave.h"

#include "core/FileError.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Closes and removes the temporary file and releases the lock unless the save
// got far enough to hand them over.
class SaveCleanup {
public:
    explicit SaveCleanup(FileSystem& fs) : fs(fs) {}
    ~SaveCleanup() {
        if (tempFd >= 0) {
            fs.Close(tempFd);
        }
        if (!tempPath.empty()) {
            fs.Unlink(tempPath);
        }
        if (lockFd >= 0) {
            fs.Close(lockFd);
        }
    }
    SaveCleanup(const SaveCleanup&) = delete;
    SaveCleanup& operator=(const SaveCleanup&) = delete;

    FileSystem& fs;
    int lockFd = -1;
    int tempFd = -1;
    std::string tempPath;
};

int CreateTemporary(FileSystem& fs, const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    int result = -EEXIST;
    for (int attempt = 0; attempt < 100 && result == -EEXIST; ++attempt) {
        tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        result = fs.Open(tempPath, O_WRONLY | O_CREAT | O_EXCL, 0600);
    }
    if (result < 0) {
        tempPath.clear();
    }
    return result;
}

bool IgnorableDirectorySyncError(int error) {
    // Some file systems cannot sync a directory; the rename is then as durable as they allow.
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EBADF;
}

// Linux gives up on a chain of symbolic links after this many.
constexpr int kMaxLinksFollowed = 40;

} // namespace

int FinalTargetOf(FileSystem& fs, const std::string& path, std::string& target) {
    target = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        std::string text;
        const int r = fs.ReadLink(target, text);
        // Not a link, or nothing there yet: the file goes here.
        if (r == -EINVAL || r == -ENOENT) {
            return 0;
        }
        if (r < 0) {
            return r;
        }
        if (text.empty() || text.front() == '/') {
            target = text;
        } else {
            const std::string directory = DirectoryOf(target);
            target = (directory == "/" ? directory : directory + "/") + text;
        }
    }
    return -ELOOP;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SaveFileAtomically(FileSystem& fs, const std::string& requestedPath,
                        const std::string& displayName, const std::uint8_t* bytes,
                        std::size_t size) {
    auto fail = [&](int negatedErrno) { throw FileError::FromErrno(-negatedErrno, displayName); };
    SaveCleanup cleanup(fs);

    // A rename over a symbolic link would put a plain file in its place and
    // leave the file it names unchanged, so the save goes to that file.
    std::string path;
    if (const int r = FinalTargetOf(fs, requestedPath, path); r < 0) {
        fail(r);
    }

    struct stat old {};
    const int statResult = fs.Stat(path, old);
    const bool exists = statResult == 0;
    if (!exists && statResult != -ENOENT) {
        fail(statResult);
    }
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            fail(-EACCES);
        }
        // The user marked the file read-only; privileges must not override that.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail(-EACCES);
        }
        const int lockFd = fs.Open(path, O_RDONLY, 0);
        if (lockFd < 0) {
            fail(lockFd);
        }
        cleanup.lockFd = lockFd;
        const int lockResult = fs.Flock(lockFd, LOCK_EX | LOCK_NB);
        if (lockResult == -EWOULDBLOCK) {
            fail(lockResult);
        }
        // Any other locking failure means the file system cannot lock; go on without.
    }

    const int tempFd = CreateTemporary(fs, path, cleanup.tempPath);
    if (tempFd < 0) {
        fail(tempFd);
    }
    cleanup.tempFd = tempFd;

    if (exists) {
        // Ownership first: a change of owner may clear mode bits.
        fs.Fchown(tempFd, old.st_uid, old.st_gid);
        if (const int r = fs.Fchmod(tempFd, old.st_mode & 07777); r < 0) {
            fail(r);
        }
    }

    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = fs.Write(tempFd, bytes + written, size - written);
        if (n < 0) {
            fail(static_cast<int>(n));
        }
        if (n == 0) {
            fail(-EIO);
        }
        written += static_cast<std::size_t>(n);
    }
    if (const int r = fs.Fsync(tempFd); r < 0) {
        fail(r);
    }
    cleanup.tempFd = -1;
    if (const int r = fs.Close(tempFd); r < 0) {
        fail(r);
    }
    if (const int r = fs.Rename(cleanup.tempPath, path); r < 0) {
        fail(r);
    }
    cleanup.tempPath.clear();

    const int dirFd = fs.Open(DirectoryOf(path), O_RDONLY | O_DIRECTORY, 0);
    if (dirFd < 0) {
        // A folder we may write but not read cannot be synced; the rename stands.
        if (dirFd == -EACCES || dirFd == -EPERM) {
            return;
        }
        fail(dirFd);
    }
    const int syncResult = fs.Fsync(dirFd);
    fs.Close(dirFd);
    if (syncResult < 0 && !IgnorableDirectorySyncError(-syncResult)) {
        fail(syncResult);
    }
}
