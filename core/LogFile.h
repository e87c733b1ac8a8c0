#pragma once

#include "core/ArchiveReader.h"
#include "core/FileError.h"
#include "core/FileIdentity.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/FileSystem.h"
#include "core/LogLimits.h"
#include "core/PosixFileSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::core {

// One data file of a log, read once at start and written whole after every
// change. A save never silently destroys data that is on disk:
// - a file that was read only in part, or refused as too large, is kept beside
//   the log as name.damaged-1, -2 and so on before the first save;
// - a file that another program put in place, or changed, since this one last
//   read or wrote it is kept as name.conflict-1, -2 and so on; a change that
//   left size and modification time as they were is told by the change time,
//   and where the times cannot tell, by the content;
// - a file that could not be read for a passing reason (no memory, an error of
//   the disk, no permission), or that is no regular file, is not replaced at
//   all during this run.
// Kept copies are second names for the file, or copies of at most the bytes it
// had; an earlier kept copy is never replaced. In a folder whose files are
// sealed (core/FileSeals), the bytes on disk are the sealed ones: the reader
// and the saver see only what is inside.
class LogFile {
public:
    // directory empty: the file lies in the current working directory.
    // maxBytes: the most the file may hold; a larger file is not read at all.
    explicit LogFile(std::string fileName, std::string directory = {},
                     FileSystem& fs = PosixFileSystem::Instance(),
                     std::uint64_t maxBytes = kMaxLogFileBytes);

    // Reads the whole file, if it is a regular file within the size a log may
    // have, then hands its bytes to read. A missing file gives loaded false and
    // no error. discard is called when the records read so far must not stay:
    // the file holds more entries than a log may have or than its size allows
    // memory for, or memory ran out.
    FileLoadResult Load(const std::function<void(ArchiveReader&)>& read,
                        const std::function<void()>& discard = {});
    // As Load, for a file that is no archive: read gets the bytes whole. A
    // FileError it throws marks the file as read in part.
    FileLoadResult LoadBytes(const std::function<void(const std::vector<std::uint8_t>&)>& read,
                             const std::function<void()>& discard = {});

    // Keeps what must be kept (see above), then saves atomically.
    FileSaveResult Save(const std::vector<std::uint8_t>& bytes);

    // The file that was read could not be read in full and is kept before the next save.
    bool KeepsFileBeforeNextSave() const { return damaged_; }
    // The file could not be read and is not replaced.
    bool LeavesFileAlone() const { return unread_; }
    // The file was not read for being larger than maxBytes.
    bool RefusedAsTooLarge() const { return tooLarge_; }
    const std::string& FileName() const { return fileName_; }
    // What the file is read and saved through, for files kept beside it.
    FileSystem& fileSystem() const { return fs_; }
    std::string Path() const;

private:
    // Keeps the file at target before the save replaces it, if it is a version
    // that was never read in full or that this program has not seen; adds what
    // it did to note.
    void KeepBeforeReplacing(const std::string& target, std::u16string& note);
    // Keeps the regular file at target, which was seen as seen, under the
    // first free name.kind-N; the name kept as, or nothing when the file is gone.
    std::optional<std::string> Keep(const std::string& target, const FileIdentity& seen,
                                    const char* kind);
    // Marks the file as not to be replaced and gives error as the load's result.
    FileLoadResult Unreadable(const FileError& error);
    // Remembers the version of the file that holds bytes (null: not read) as
    // the one this program last read or wrote.
    void Know(const FileIdentity& version, const std::vector<std::uint8_t>* bytes);
    // Takes the version this program left when it sealed or opened the folder's
    // files as the known one, if it rewrote the known one.
    void FollowOwnRewrites();
    // Whether the file at target, now as now, is another version than the known one.
    bool ChangedSinceKnown(const std::string& target, const FileIdentity& now);

    std::string fileName_;
    std::string directory_;
    FileSystem& fs_;
    // The version of the file last read or written; none when there was no file.
    std::optional<FileIdentity> known_;
    // Its content's hash (none: not read), and when it was known (nanoseconds
    // since 1970).
    std::optional<std::uint64_t> knownHash_;
    std::int64_t knownAt_ = 0;
    std::uint64_t maxBytes_;
    bool damaged_ = false;
    bool unread_ = false;
    bool tooLarge_ = false;
};

} // namespace tallivant::core
