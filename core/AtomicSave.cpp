#include "core/AtomicSave.h"

#include "core/FileDescriptor.h"
#include "core/FileError.h"
#include "core/FilePath.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tallivant::core {

namespace {

// Closes and removes the temporary file and releases the lock unless the save
// got far enough to hand them over.
class SaveCleanup {
public:
    explicit SaveCleanup(FileSystem& fs) : lock(fs), temp(fs), fs_(fs) {}
    ~SaveCleanup() {
        temp.Reset();
        if (!tempPath.empty()) {
            fs_.Unlink(tempPath);
        }
    }
    SaveCleanup(const SaveCleanup&) = delete;
    SaveCleanup& operator=(const SaveCleanup&) = delete;

    FileDescriptor lock;
    FileDescriptor temp;
    std::string tempPath;

private:
    FileSystem& fs_;
};

constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 12;
// Lower case only, so that names stay distinct on folders that ignore case.
constexpr char kTemporaryAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryAlphabetSize = sizeof kTemporaryAlphabet - 1;

std::string RandomSuffix() {
    std::uint8_t random[kTemporaryRandomLength];
    std::size_t filled = 0;
    while (filled < sizeof random) {
        const ssize_t n = ::getrandom(random + filled, sizeof random - filled, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled < sizeof random) {
        // Without the kernel's randomness the name is guessable but still
        // created exclusively, so a name someone planted is only skipped.
        auto seed = static_cast<std::uint64_t>(
                        std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    (static_cast<std::uint64_t>(::getpid()) << 32);
        for (std::uint8_t& byte : random) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<std::uint8_t>(seed >> 56);
        }
    }
    std::string suffix;
    for (const std::uint8_t byte : random) {
        suffix += kTemporaryAlphabet[byte % kTemporaryAlphabetSize];
    }
    return suffix;
}

int CreateTemporary(FileSystem& fs, const std::string& path, std::string& tempPath, mode_t mode) {
    int result = -EEXIST;
    for (int attempt = 0; attempt < 100 && result == -EEXIST; ++attempt) {
        tempPath = path + kTemporaryInfix + RandomSuffix();
        result = fs.Open(tempPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    }
    if (result < 0) {
        tempPath.clear();
    }
    return result;
}

bool UnnamedFilesUnsupported(int error) {
    // Older kernels take the flag for a plain folder open.
    return error == EOPNOTSUPP || error == ENOTSUP || error == EISDIR || error == EINVAL;
}

// Gives the unnamed file open at fd a free temporary name beside path, never
// over an existing name. Returns 0 or the negated errno of the first failure
// that another name would not help.
int NameTemporary(FileSystem& fs, int fd, const std::string& path, std::string& tempPath) {
    const std::string opened = "/proc/self/fd/" + std::to_string(fd);
    int result = -EEXIST;
    for (int attempt = 0; attempt < 100 && result == -EEXIST; ++attempt) {
        tempPath = path + kTemporaryInfix + RandomSuffix();
        result = fs.Link(opened, tempPath);
    }
    if (result < 0) {
        tempPath.clear();
    }
    return result;
}

bool AllOf(const std::string& text, std::size_t from, std::size_t to, bool (*accept)(char)) {
    return from < to && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                    text.begin() + static_cast<std::ptrdiff_t>(to), accept);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsTemporaryCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z');
}

bool IsRandomPart(const std::string& candidate, std::size_t start) {
    return candidate.size() - start == kTemporaryRandomLength &&
           AllOf(candidate, start, candidate.size(), IsTemporaryCharacter);
}

// name.tmp- followed by the random part, or by process id, a hyphen and a
// counter: the names that earlier versions of the program used.
bool IsTemporaryName(const std::string& fileName, const std::string& candidate) {
    const std::string prefix = fileName + kTemporaryInfix;
    if (candidate.size() <= prefix.size() || candidate.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::size_t start = prefix.size();
    if (IsRandomPart(candidate, start)) {
        return true;
    }
    const std::size_t hyphen = candidate.find('-', start);
    return hyphen != std::string::npos && AllOf(candidate, start, hyphen, IsDigit) &&
           AllOf(candidate, hyphen + 1, candidate.size(), IsDigit);
}

bool IgnorableDirectorySyncError(int error) {
    // Some file systems cannot sync a directory; the rename is then as durable as they allow.
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EBADF;
}

} // namespace

AtomicSaveOutcome
SaveFileAtomically(FileSystem& fs, const std::string& requestedPath, const std::string& displayName,
                   const std::uint8_t* bytes, std::size_t size,
                   const std::function<void(const std::string& target)>& beforeReplace,
                   mode_t newFileMode) {
    auto fail = [&](int negatedErrno) { throw FileError::FromErrno(-negatedErrno, displayName); };
    SaveCleanup cleanup(fs);

    // A rename over a symbolic link would put a plain file in its place and
    // leave the file it names unchanged, so the save goes to that file.
    std::string path;
    if (const int r = FinalTargetOf(fs, requestedPath, path); r == -EPERM) {
        throw FileError(FileError::Cause::LinkOfAnotherUser, displayName);
    } else if (r < 0) {
        fail(r);
    }

    struct stat old {};
    const int statResult = fs.Stat(path, old);
    const bool exists = statResult == 0;
    if (!exists && statResult != -ENOENT) {
        fail(statResult);
    }
    if (exists) {
        // Nothing but a regular file is replaced: not a folder, a device or a pipe.
        if (!S_ISREG(old.st_mode)) {
            fail(-EACCES);
        }
        // The user marked the file read-only; privileges must not override that.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail(-EACCES);
        }
        // Renaming needs only the folder's permission; the file's own must allow it too.
        if (const int r = fs.Access(path, W_OK); r < 0) {
            fail(r);
        }
        const int lockFd = fs.Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
        if (lockFd < 0) {
            fail(lockFd);
        }
        cleanup.lock.Reset(lockFd);
        // From here on the opened file is the one whose owner and mode are kept.
        if (const int r = fs.Fstat(lockFd, old); r < 0) {
            fail(r);
        }
        if (!S_ISREG(old.st_mode)) {
            fail(-EACCES);
        }
        const int lockResult = fs.Flock(lockFd, LOCK_EX | LOCK_NB);
        if (lockResult == -EWOULDBLOCK) {
            fail(lockResult);
        }
        // Any other locking failure means the file system cannot lock; go on without.
    }

    // The new bytes go where they are complete, synced and owned as the old
    // file was; nothing is at the target's name yet.
    AtomicSaveOutcome outcome;
    auto fill = [&](int tempFd) {
        if (exists) {
            struct stat created {};
            if (const int r = fs.Fstat(tempFd, created); r < 0) {
                fail(r);
            }
            // Ownership first: a change of owner may clear mode bits. Another
            // user's file must stay theirs, so an owner or group that cannot be
            // kept refuses the save.
            if (created.st_uid != old.st_uid || created.st_gid != old.st_gid) {
                if (fs.Fchown(tempFd, old.st_uid, old.st_gid) < 0) {
                    fail(-EACCES);
                }
            }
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
        struct stat finished {};
        if (const int r = fs.Fstat(tempFd, finished); r < 0) {
            fail(r);
        }
        outcome.written = FileIdentity::Of(finished);
    };

    // Where the file system offers it, the temporary file has no name while it
    // is written, so a crash leaves nothing of it; it is named only once
    // complete, just before the rename.
    // A rewritten file's own mode is set in fill; the temporary must not be
    // readable by more than that meanwhile.
    const mode_t createMode = exists ? 0600 : newFileMode;
    cleanup.temp.Reset(fs.Open(DirectoryOf(path), O_TMPFILE | O_WRONLY, createMode));
    if (cleanup.temp.Get() < 0 && !UnnamedFilesUnsupported(-cleanup.temp.Get())) {
        fail(cleanup.temp.Get());
    }
    if (cleanup.temp.Get() >= 0) {
        fill(cleanup.temp.Get());
        if (NameTemporary(fs, cleanup.temp.Get(), path, cleanup.tempPath) < 0) {
            // No way to name it (no /proc, or a link the system refuses): a
            // named temporary after all, which a crash could leave behind.
            cleanup.temp.Reset();
        }
    }
    if (cleanup.temp.Get() < 0) {
        cleanup.temp.Reset(CreateTemporary(fs, path, cleanup.tempPath, createMode));
        if (cleanup.temp.Get() < 0) {
            fail(cleanup.temp.Get());
        }
        // Marks it as being written, for RemoveStaleTemporaries.
        fs.Flock(cleanup.temp.Get(), LOCK_EX | LOCK_NB);
        fill(cleanup.temp.Get());
    }
    const int tempFd = cleanup.temp.Release();
    if (const int r = fs.Close(tempFd); r < 0) {
        fail(r);
    }
    if (beforeReplace) {
        beforeReplace(path);
    }
    if (const int r = fs.Rename(cleanup.tempPath, path); r < 0) {
        fail(r);
    }
    cleanup.tempPath.clear();
    // The rename moves the file's change time; the next save compares with
    // the file as it now stands.
    struct stat placed {};
    if (fs.Lstat(path, placed) == 0 && FileIdentity::Of(placed).SameFileAs(outcome.written)) {
        outcome.written = FileIdentity::Of(placed);
    }

    // The new content is in place: what follows can only make it less durable.
    const int dirFd = fs.Open(DirectoryOf(path), O_RDONLY | O_DIRECTORY, 0);
    if (dirFd < 0) {
        // A folder we may write but not read cannot be synced; the rename stands.
        if (dirFd != -EACCES && dirFd != -EPERM) {
            outcome.directorySyncError = -dirFd;
        }
        return outcome;
    }
    const int syncResult = fs.Fsync(dirFd);
    fs.Close(dirFd);
    if (syncResult < 0 && !IgnorableDirectorySyncError(-syncResult)) {
        outcome.directorySyncError = -syncResult;
    }
    return outcome;
}

void RemoveLeftoverTemporaries(FileSystem& fs, const std::string& requestedPath) {
    std::string path;
    if (FinalTargetOf(fs, requestedPath, path) < 0) {
        return;
    }
    const std::string directory = DirectoryOf(path);
    const std::string fileName = BaseNameOf(path);
    std::vector<std::string> names;
    if (fs.ListDirectory(directory, names) < 0) {
        return;
    }
    for (const std::string& name : names) {
        if (!IsTemporaryName(fileName, name)) {
            continue;
        }
        // Only what a save could have left: a regular file, never what a link names.
        const std::string candidate = directory + "/" + name;
        struct stat info {};
        if (fs.Lstat(candidate, info) == 0 && S_ISREG(info.st_mode)) {
            fs.Unlink(candidate);
        }
    }
}

void RemoveStaleTemporaries(FileSystem& fs, const std::string& folder) {
    std::vector<std::string> names;
    if (fs.ListDirectory(folder, names) < 0) {
        return;
    }
    const auto now = std::chrono::system_clock::now();
    for (const std::string& name : names) {
        // Only the names this program gives now: in a folder of the user's
        // choosing, a wider pattern could take another program's file.
        const std::size_t infix = name.rfind(kTemporaryInfix);
        if (infix == std::string::npos || infix == 0 ||
            !IsRandomPart(name, infix + std::char_traits<char>::length(kTemporaryInfix))) {
            continue;
        }
        const std::string candidate = JoinPath(folder, name);
        struct stat named {};
        if (fs.Lstat(candidate, named) < 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid()) {
            continue;
        }
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(named.st_mtim.tv_sec) +
                std::chrono::nanoseconds(named.st_mtim.tv_nsec)));
        // A save holds its named temporary locked while it writes, and closes it
        // only a moment before renaming it.
        if (now - modified < std::chrono::minutes(1)) {
            continue;
        }
        const int fd = fs.Open(candidate, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        if (fs.Fstat(fd, opened) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino && fs.Flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fs.Unlink(candidate);
        }
        fs.Close(fd);
    }
}

} // namespace tallivant::core
