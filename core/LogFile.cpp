#include "core/LogFile.h"

#include "core/AtomicSave.h"
#include "core/FileError.h"
#include "core/TextConversion.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <utility>

namespace {

constexpr int kMaxKeptCopies = 10000;

class Descriptor {
public:
    Descriptor(FileSystem& fs, int fd) : fs(fs), fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            fs.Close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    int Release() { return std::exchange(fd, -1); }

private:
    FileSystem& fs;
    int fd;
};

enum class CopyOutcome { Copied, TargetExists, SourceGone };

// The fallback where the file system cannot make a second name for the file.
CopyOutcome CopyExclusively(FileSystem& fs, const std::string& from, const std::string& to,
                            const std::string& toName) {
    Descriptor source(fs, fs.Open(from, O_RDONLY, 0));
    if (source.Get() == -ENOENT) {
        return CopyOutcome::SourceGone;
    }
    if (source.Get() < 0) {
        throw FileError::FromErrno(-source.Get(), toName);
    }
    Descriptor target(fs, fs.Open(to, O_WRONLY | O_CREAT | O_EXCL, 0600));
    if (target.Get() == -EEXIST) {
        return CopyOutcome::TargetExists;
    }
    if (target.Get() < 0) {
        throw FileError::FromErrno(-target.Get(), toName);
    }
    auto fail = [&](int negatedErrno) {
        fs.Close(target.Release());
        fs.Unlink(to);
        throw FileError::FromErrno(-negatedErrno, toName);
    };
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = fs.Read(source.Get(), buffer.data(), buffer.size());
        if (n < 0) {
            fail(static_cast<int>(n));
        }
        if (n == 0) {
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                fs.Write(target.Get(), buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w <= 0) {
                fail(w < 0 ? static_cast<int>(w) : -EIO);
            }
            done += w;
        }
    }
    if (const int r = fs.Fsync(target.Get()); r < 0) {
        fail(r);
    }
    if (const int r = fs.Close(target.Release()); r < 0) {
        fs.Unlink(to);
        throw FileError::FromErrno(-r, toName);
    }
    return CopyOutcome::Copied;
}

} // namespace

LogFile::LogFile(std::string fileName, std::string directory, FileSystem& fs)
    : fileName(std::move(fileName)), directory(std::move(directory)), fs(fs) {}

std::string LogFile::Path() const {
    if (directory.empty()) {
        return fileName;
    }
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

std::vector<std::uint8_t> LogFile::ReadAll(int fd) {
    struct stat info {};
    if (const int r = fs.Fstat(fd, info); r < 0) {
        throw FileError::FromErrno(-r, fileName);
    }
    if (S_ISDIR(info.st_mode)) {
        throw FileError::FromErrno(EISDIR, fileName);
    }
    // Never more than the file's size: a file that grows meanwhile is read as it was.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = fs.Read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            throw FileError::FromErrno(static_cast<int>(-n), fileName);
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

FileLoadResult LogFile::Load(const std::function<void(ArchiveReader&)>& read) {
    Descriptor file(fs, fs.Open(Path(), O_RDONLY, 0));
    if (file.Get() < 0) {
        // An absent file is the normal first start; one that exists but cannot be
        // opened must not be replaced unseen.
        keepBeforeSave = file.Get() != -ENOENT;
        return {};
    }
    if (fs.Flock(file.Get(), LOCK_SH | LOCK_NB) == -EWOULDBLOCK) {
        keepBeforeSave = true;
        return {};
    }
    try {
        const std::vector<std::uint8_t> bytes = ReadAll(file.Get());
        ArchiveReader reader(bytes.data(), bytes.size());
        read(reader);
    } catch (const FileError& error) {
        keepBeforeSave = true;
        return {false, error.Message()};
    }
    keepBeforeSave = false;
    return {true, {}};
}

std::optional<std::string> LogFile::KeepUnreadableFile() {
    const std::string path = Path();
    const std::string prefix = directory.empty()         ? std::string()
                               : directory.back() == '/' ? directory
                                                         : directory + "/";
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        const std::string keptName = fileName + ".damaged-" + std::to_string(n);
        const std::string keptPath = prefix + keptName;
        // A second name for the same file: nothing is copied, and link never
        // replaces an existing name.
        const int r = fs.Link(path, keptPath);
        if (r == 0) {
            return keptName;
        }
        if (r == -EEXIST) {
            continue;
        }
        if (r == -ENOENT) {
            return std::nullopt;
        }
        if (r == -EPERM || r == -EXDEV || r == -ENOTSUP || r == -EOPNOTSUPP || r == -EMLINK) {
            switch (CopyExclusively(fs, path, keptPath, keptName)) {
            case CopyOutcome::Copied:
                return keptName;
            case CopyOutcome::SourceGone:
                return std::nullopt;
            case CopyOutcome::TargetExists:
                continue;
            }
        }
        throw FileError::FromErrno(-r, keptName);
    }
    throw FileError(FileError::Cause::Generic,
                    fileName + ".damaged-" + std::to_string(kMaxKeptCopies));
}

FileSaveResult LogFile::Save(const std::vector<std::uint8_t>& bytes) {
    FileSaveResult result;
    if (keepBeforeSave) {
        try {
            if (const auto kept = KeepUnreadableFile()) {
                result.note = Utf8ToUtf16(fileName) +
                              u" could not be read in full; the old file was kept as " +
                              Utf8ToUtf16(*kept) + u".";
            }
        } catch (const FileError& error) {
            result.error = error.Message();
            return result;
        }
        keepBeforeSave = false;
    }
    try {
        SaveFileAtomically(fs, Path(), fileName, bytes.data(), bytes.size());
        result.saved = true;
    } catch (const FileError& error) {
        result.error = error.Message();
    }
    return result;
}
