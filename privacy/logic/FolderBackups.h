#pragma once

#include "core/FileSystem.h"
#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/SecretBytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::privacy {

class FolderKey;

// What a backup holds, counted from its files.
struct BackupCounts {
    std::size_t scores = 0;
    std::size_t creditors = 0;
    std::size_t disputes = 0;
};
// Counts what the files hold, given their plain bytes under their names; none
// when one of them cannot be read.
using BackupCounter =
    std::function<std::optional<BackupCounts>(const std::vector<BackupArchive::File>& files)>;

// A backup as the list of backups shows it.
struct BackupListing {
    std::string path;
    // Read whole; else problem says why it cannot be restored.
    bool readable = false;
    std::u16string problem;
    std::int64_t created = 0;
    BackupReason reason = BackupReason::Copy;
    // Its files are sealed under a key this folder does not have: its
    // passphrase opens them.
    bool otherKey = false;
    // What it holds, when its files could be opened and read.
    std::optional<BackupCounts> counts;
};

// What a restore gave.
struct RestoreOutcome {
    enum class Kind {
        Done,
        // The backup's files are sealed under another folder's key (or under
        // the key this folder had before its protection was removed): its
        // passphrase is needed. Nothing was changed.
        NeedsPassphrase,
        // That passphrase does not open the backup. Nothing was changed.
        WrongPassphrase,
        // Refused (message says why); nothing was changed, unless message says so.
        Failed,
    };
    Kind kind = Kind::Done;
    std::u16string message;
    // Some of the folder's files were replaced (also by a restore that failed
    // part-way): what the program holds of them is out of date.
    bool filesChanged = false;
    bool done() const { return kind == Kind::Done; }
};

// The backups of a data folder: copies of the files the program keeps there,
// as they are on disk (sealed ones sealed, with the key file), each whole in
// one file in backups/ (kFolderName), named by the instant it was made (UTC)
// and why. Each is written as the logs are (a temporary file, synced, renamed
// into place), so a backup is there whole or not at all; then the older ones
// go that BackupsToKeep lets go. Only backups named so are ever removed.
//
// The caller holds the folder (core/FolderLock): nothing else writes while a
// backup is made or restored.
class FolderBackups {
public:
    static constexpr const char* kFolderName = "backups";
    static constexpr const char* kExtension = ".tvbackup";
    // A restore under way: the files it puts in place, as a backup of them.
    static constexpr const char* kRestoreJournalName = "tallivant.restore-journal";
    using Clock = std::function<std::int64_t()>;

    // folder empty: the current working directory; fileNames: the files the
    // program keeps there; clock: seconds since 1970 (the system's when empty).
    FolderBackups(std::string folder, std::vector<std::string> fileNames,
                  FileSystem& fs = PosixFileSystem::Instance(), Clock clock = {});

    // Makes a backup in backups/; what went wrong, or none.
    std::optional<std::u16string> Make(BackupReason reason);
    // Makes the day's backup, unless backups/ has one made today (on the
    // user's clock) already, for whatever reason.
    std::optional<std::u16string> MakeFirstOfDay();
    // Writes a backup to path, anywhere (Back up now...).
    std::optional<std::u16string> WriteCopy(const std::string& path);

    // Whether name (in backups/) is one this class made and may remove.
    static bool IsBackupName(const std::string& name);

    // The backups in backups/, newest first, as paths.
    std::vector<std::string> Backups() const;
    // The backup at path, read within its bounds; none when it cannot be
    // read or is no backup whole (problem says why).
    std::optional<BackupArchive> Read(const std::string& path, std::u16string& problem) const;
    // The backup at path as the list shows it; count reads what it holds.
    BackupListing Describe(const std::string& path, const BackupCounter& count) const;

    // Puts the files of archive in place of the folder's, after a backup of
    // them as they are: each file the backup holds is written whole, and one
    // it does not hold is removed. Files are kept as the folder keeps them
    // now: sealed under its key when it is protected, plain when not (only
    // when the backup's own sealing is the folder's are the bytes copied as
    // they are). passphrase: the backup's, when it is sealed under a key this
    // folder does not have. The folder's key file is never replaced.
    //
    // The files it puts in place are written whole to kRestoreJournalName
    // first, so a restore killed part-way is finished by FinishRestore; one
    // that fails part-way puts the files back as they were.
    RestoreOutcome Restore(const BackupArchive& archive, const SecretBytes* passphrase);
    // Finishes a restore that was killed part-way, if any (before anything
    // reads the folder's files); what went wrong, or none.
    std::optional<std::u16string> FinishRestore();

private:
    // The archive of the folder's files as they are now.
    BackupArchive Snapshot(BackupReason reason) const;
    // The plain bytes of archive's files, opened with key where sealed (null:
    // none may be); throws FileError(SealBroken) for one that does not open.
    std::vector<BackupArchive::File> PlainFiles(const BackupArchive& archive,
                                                const FolderKey* key) const;
    // The key that opens archive's sealed files: the folder's when it does,
    // else the backup's own opened with passphrase; outcome when neither.
    std::shared_ptr<const FolderKey> KeyOf(const BackupArchive& archive,
                                           const SecretBytes* passphrase,
                                           RestoreOutcome& outcome) const;
    // Puts files in place of the folder's own; a file of the folder they do
    // not hold is removed. Throws FileError at the first it cannot.
    void PutInPlace(const std::vector<BackupArchive::File>& files);
    // Writes archive to backups/ and rotates them; throws FileError.
    void Keep(const BackupArchive& archive);
    // Makes backups/ when it is not there; throws FileError when it is no
    // folder of this user.
    void MakeFolder();
    // Removes the backups that BackupsToKeep lets go, and killed saves' leftovers.
    void Rotate();
    std::string FolderPath() const;

    std::string folder_;
    std::vector<std::string> fileNames_;
    FileSystem& fs_;
    Clock clock_;
};

} // namespace tallivant::privacy
