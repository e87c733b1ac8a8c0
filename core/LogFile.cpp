#include "core/LogFile.h"

#include "core/AtomicSave.h"
#include "core/ContentHash.h"
#include "core/FileDescriptor.h"
#include "core/FilePath.h"
#include "core/FileSeals.h"
#include "core/FolderChanges.h"
#include "core/LogLimits.h"
#include "core/ReadDescriptor.h"
#include "core/TextConversion.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <utility>

namespace tallivant::core {

namespace {

constexpr int kMaxKeptCopies = 10000;
constexpr std::size_t kCopyBufferBytes = 64 * 1024;

enum class CopyOutcome { Copied, TargetExists, SourceGone };

// The fallback where the file system cannot make a second name for the file.
// Copies a regular file only, and at most the bytes it had when it was seen, so
// a file that keeps growing cannot fill the disk.
CopyOutcome CopyExclusively(FileSystem& fs, const std::string& from, const FileIdentity& seen,
                            const std::string& to, const std::string& displayName) {
    FileDescriptor source(fs);
    struct stat info {};
    try {
        if (!OpenForReading(fs, from, displayName, source, info)) {
            return CopyOutcome::SourceGone;
        }
    } catch (const FileError& error) {
        if (error.OsError() == ENOENT) {
            return CopyOutcome::SourceGone;
        }
        throw;
    }
    const FileIdentity opened = FileIdentity::Of(info);
    const off_t size = std::max<off_t>(opened.SameFileAs(seen) ? seen.size : info.st_size, 0);
    // A file refused as too large is not doubled on a disk that cannot link it.
    if (static_cast<std::uint64_t>(size) > kMaxLogFileBytes) {
        throw FileError(FileError::Cause::TooLargeToCopy, displayName);
    }
    std::size_t left = static_cast<std::size_t>(size);

    FileDescriptor target(fs, fs.Open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (target.Get() == -EEXIST) {
        return CopyOutcome::TargetExists;
    }
    if (target.Get() < 0) {
        throw FileError::FromErrno(-target.Get(), displayName);
    }
    auto fail = [&](int negatedErrno) {
        fs.Close(target.Release());
        fs.Unlink(to);
        throw FileError::FromErrno(-negatedErrno, displayName);
    };
    std::vector<std::uint8_t> buffer(kCopyBufferBytes);
    while (left > 0) {
        const ssize_t n = fs.Read(source.Get(), buffer.data(), std::min(left, buffer.size()));
        if (n < 0) {
            fail(static_cast<int>(n));
        }
        if (n == 0) {
            break;
        }
        left -= static_cast<std::size_t>(n);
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
        throw FileError::FromErrno(-r, displayName);
    }
    return CopyOutcome::Copied;
}

std::u16string Joined(std::u16string first, const std::u16string& second) {
    if (first.empty()) {
        return second;
    }
    return second.empty() ? first : first + u"\n\n" + second;
}

} // namespace

LogFile::LogFile(std::string fileName, std::string directory, FileSystem& fs,
                 std::uint64_t maxBytes)
    : fileName_(std::move(fileName)), directory_(std::move(directory)), fs_(fs),
      maxBytes_(maxBytes) {}

std::string LogFile::Path() const {
    return JoinPath(directory_, fileName_);
}

void LogFile::Know(const FileIdentity& version, const std::vector<std::uint8_t>* bytes) {
    known_ = version;
    knownHash_.reset();
    if (bytes != nullptr) {
        knownHash_ = ContentHash::Of(bytes->data(), bytes->size());
    }
    knownAt_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
}

void LogFile::FollowOwnRewrites() {
    // A chain is as long as the protection changes of one run; the bound only
    // guards against a version met again.
    for (int step = 0; known_ && step < 64; ++step) {
        const FileSeals::Rewrite* rewrite = FileSeals::RewriteOf(Path(), *known_);
        if (rewrite == nullptr) {
            return;
        }
        known_ = rewrite->to;
        knownHash_ = rewrite->toHash;
        knownAt_ = rewrite->seenAt;
    }
}

bool LogFile::ChangedSinceKnown(const std::string& target, const FileIdentity& now) {
    if (!known_ || !known_->SameSizeAndModificationAs(now)) {
        return true;
    }
    if (*known_ == now && (!knownHash_ || !known_->TimesCanHideAChange(knownAt_))) {
        return false;
    }
    if (!knownHash_) {
        return true;
    }
    // Only the change time moved (a rewrite that put the modification time
    // back, or no more than a new owner or link), or the times cannot tell: the
    // content decides.
    FileDescriptor file(fs_);
    struct stat info {};
    // The save has checked what kind of file it is; here only its content counts.
    OpenForReading(fs_, target, fileName_, file, info);
    if (!FileIdentity::Of(info).SameSizeAndModificationAs(*known_)) {
        return true;
    }
    // A byte beyond the known size is read too: a file still growing is changed.
    std::size_t left = static_cast<std::size_t>(std::max<off_t>(known_->size, 0)) + 1;
    ContentHash hash;
    std::vector<std::uint8_t> buffer(kCopyBufferBytes);
    while (left > 0) {
        const ssize_t n = fs_.Read(file.Get(), buffer.data(), std::min(left, buffer.size()));
        if (n < 0) {
            throw FileError::FromErrno(static_cast<int>(-n), fileName_);
        }
        if (n == 0) {
            break;
        }
        hash.Add(buffer.data(), static_cast<std::size_t>(n));
        left -= static_cast<std::size_t>(n);
    }
    return left == 0 || hash.Value() != *knownHash_;
}

FileLoadResult LogFile::Unreadable(const FileError& error) {
    unread_ = true;
    return {false, error.Message()};
}

FileLoadResult LogFile::Load(const std::function<void(ArchiveReader&)>& read,
                             const std::function<void()>& discard) {
    return LoadBytes(
        [&read](const std::vector<std::uint8_t>& bytes) {
            ArchiveReader reader(bytes.data(), bytes.size());
            read(reader);
            // A count of fewer records than the file holds: what follows was
            // never read, and a save of what was would drop it.
            if (reader.Remaining() > 0) {
                throw FileError(FileError::Cause::DataAfterLastEntry);
            }
        },
        discard);
}

FileLoadResult LogFile::LoadBytes(const std::function<void(const std::vector<std::uint8_t>&)>& read,
                                  const std::function<void()>& discard) {
    known_.reset();
    damaged_ = false;
    unread_ = false;
    tooLarge_ = false;

    if (std::string target; FinalTargetOf(fs_, Path(), target) == -EPERM) {
        return Unreadable(FileError(FileError::Cause::LinkOfAnotherUser, fileName_));
    }
    // What the name shows is checked before opening, so that no device is
    // opened at all; the opened descriptor is checked again below.
    struct stat info {};
    if (const int r = fs_.Stat(Path(), info); r < 0) {
        // An absent file is the normal first start.
        return r == -ENOENT ? FileLoadResult{} : Unreadable(FileError::FromErrno(-r, fileName_));
    }
    if (!S_ISREG(info.st_mode)) {
        return Unreadable(FileError(FileError::Cause::AccessDenied, fileName_));
    }
    // A protected folder's file is read within the sealed size of the bound.
    const FileSeal* seal = FileSeals::For(directory_);
    RegularFileContent content;
    try {
        content = ReadRegularFile(fs_, Path(), seal ? seal->SealedBound(maxBytes_) : maxBytes_,
                                  fileName_, FileError::Cause::AccessDenied);
    } catch (const FileError& error) {
        // Gone since it was seen: as on a first start.
        if (error.OsError() == ENOENT) {
            return {};
        }
        return Unreadable(error);
    } catch (const std::bad_alloc&) {
        return Unreadable(FileError(FileError::Cause::OutOfMemory, fileName_));
    }
    const FileIdentity& seen = content.identity;
    if (content.tooLarge) {
        // Not read, so only its times and size tell a later version.
        Know(seen, nullptr);
        damaged_ = true;
        tooLarge_ = true;
        return {false, FileError(FileError::Cause::TooLarge, fileName_).Message()};
    }
    std::vector<std::uint8_t>& bytes = content.bytes;
    Know(seen, &bytes);

    auto drop = [&] {
        if (discard) {
            discard();
        }
    };
    try {
        if (seal != nullptr) {
            // Opened whole before any of it is read; the sealed bytes go at once.
            std::vector<std::uint8_t> opened = seal->Open(fileName_, bytes);
            bytes = std::vector<std::uint8_t>();
            read(opened);
        } else {
            if (FileSeals::LooksSealed(bytes.data(), bytes.size())) {
                throw FileError(FileError::Cause::SealedWithoutKey);
            }
            read(bytes);
        }
    } catch (const FileError& error) {
        damaged_ = true;
        if (error.GetCause() == FileError::Cause::TooLarge ||
            error.GetCause() == FileError::Cause::TooDense) {
            drop();
        }
        // The bytes' reader knows no file; the user, who has more than one
        // log, must know which one this is.
        return {false, FileError(error.GetCause(), fileName_, error.OsError()).Message()};
    } catch (const std::bad_alloc&) {
        drop();
        return Unreadable(FileError(FileError::Cause::OutOfMemory, fileName_));
    } catch (const std::length_error&) {
        drop();
        return Unreadable(FileError(FileError::Cause::OutOfMemory, fileName_));
    }
    return {true, {}};
}

std::optional<std::string> LogFile::Keep(const std::string& target, const FileIdentity& seen,
                                         const char* kind) {
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        const std::string keptName = fileName_ + "." + kind + "-" + std::to_string(n);
        const std::string keptPath = JoinPath(directory_, keptName);
        // A second name for the same file: nothing is copied, and link never
        // replaces an existing name.
        const int r = fs_.Link(target, keptPath);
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
            switch (CopyExclusively(fs_, target, seen, keptPath, fileName_)) {
            case CopyOutcome::Copied:
                return keptName;
            case CopyOutcome::SourceGone:
                return std::nullopt;
            case CopyOutcome::TargetExists:
                continue;
            }
        }
        // The failure concerns the log itself: the kept name was never made.
        throw FileError::FromErrno(-r, fileName_);
    }
    throw FileError(FileError::Cause::Generic, fileName_);
}

void LogFile::KeepBeforeReplacing(const std::string& target, std::u16string& note) {
    struct stat info {};
    if (const int r = fs_.Stat(target, info); r < 0) {
        if (r == -ENOENT) {
            return;
        }
        throw FileError::FromErrno(-r, fileName_);
    }
    const FileIdentity now = FileIdentity::Of(info);
    if (ChangedSinceKnown(target, now)) {
        if (const auto kept = Keep(target, now, "conflict")) {
            note = Utf8ToUtf16(fileName_) +
                   u" was changed by another program since Tallivant last read or saved it; "
                   u"that version was kept as " +
                   Utf8ToUtf16(*kept) + u".";
        }
        // Kept once: a retry after a failed save does not keep it again. Its
        // content was not read, so until the next save only its times tell.
        known_ = now;
        knownHash_.reset();
        damaged_ = false;
    } else if (damaged_) {
        if (const auto kept = Keep(target, now, "damaged")) {
            note = Utf8ToUtf16(fileName_) +
                   u" could not be read in full; the old file was kept as " + Utf8ToUtf16(*kept) +
                   u".";
        }
        damaged_ = false;
    }
}

FileSaveResult LogFile::Save(const std::vector<std::uint8_t>& bytes) {
    FileSaveResult result;
    std::optional<std::u16string> backupProblem;
    try {
        if (unread_) {
            std::string target;
            struct stat info {};
            const int followed = FinalTargetOf(fs_, Path(), target);
            if (followed == -EPERM) {
                result.error = FileError(FileError::Cause::LinkOfAnotherUser, fileName_).Message();
                return result;
            }
            if (followed < 0 || fs_.Stat(target, info) != -ENOENT) {
                result.error = Utf8ToUtf16(fileName_) +
                               u" could not be read when Tallivant started, so it is left as it "
                               u"is and the changes to this log are not saved.";
                return result;
            }
        }
        FollowOwnRewrites();
        // A copy of the folder first, at the day's first change; the change is
        // saved all the same when the copy fails, and the user is told.
        backupProblem = FolderChanges::Before(directory_, FolderChanges::Change::Save);
        std::vector<std::uint8_t> sealed;
        const std::vector<std::uint8_t>* onDisk = &bytes;
        if (const FileSeal* seal = FileSeals::For(directory_)) {
            sealed = seal->Seal(fileName_, bytes.data(), bytes.size());
            onDisk = &sealed;
        }
        const AtomicSaveOutcome outcome = SaveFileAtomically(
            fs_, Path(), fileName_, onDisk->data(), onDisk->size(),
            [&](const std::string& target) { KeepBeforeReplacing(target, result.note); });
        Know(outcome.written, onDisk);
        damaged_ = false;
        unread_ = false;
        result.saved = true;
        if (outcome.directorySyncError != 0) {
            result.note =
                Joined(result.note, u"The new content of " + Utf8ToUtf16(fileName_) +
                                        u" is in place, but the system could not confirm that it "
                                        u"is on disk, so it may not survive a power cut.");
        }
    } catch (const FileError& error) {
        result.error = error.Message();
    }
    if (backupProblem) {
        result.note = Joined(result.note, *backupProblem);
    }
    return result;
}

} // namespace tallivant::core
