/*
 * Makes, rotates, lists, reads and restores backups of the files a folder keeps, stored as archive
 * files in the subfolder kFolderName. Snapshot reads each named file, and the folder's key file,
 * as they lie on disk into a BackupArchive. Keep writes that archive under a name giving its UTC
 * instant and its reason, then Rotate deletes the backups that BackupsToKeep does not keep.
 * Restore first works out the new bytes of every file, sealed with the folder's current key when
 * it has one; it then keeps a BeforeRestore backup, writes a journal of the new files, puts them
 * in place and removes the journal. FinishRestore puts in place a journal left behind by an
 * interrupted restore.
 */
#include "privacy/logic/FolderBackups.h"

#include "core/AtomicSave.h"
#include "core/FileDescriptor.h"
#include "core/FileError.h"
#include "core/FilePath.h"
#include "core/FileSeal.h"
#include "core/FileSeals.h"
#include "core/ReadDescriptor.h"
#include "core/TextConversion.h"
#include "privacy/logic/BackupRotation.h"
#include "privacy/logic/FolderKey.h"
#include "privacy/logic/KeyFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tallivant::privacy {

namespace {

// One word per BackupReason, indexed by the reason's value, so the order must follow the
// enumeration from Copy to BeforeRestore.
constexpr const char* kBackupReasonWords[] = {"copy", "import", "protection", "day", "restore"};
// "2026-12-17T181200Z-": the instant, then the reason.
constexpr std::size_t kBackupStampLength = 19;

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// For example, Import on a second attempt gives the stamp, "import", "-2" and then kExtension;
// attempt 1 adds no number. The stamp is in UTC, so a name does not depend on the user's time
// zone.
std::string BackupName(std::int64_t seconds, BackupReason reason, int attempt) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&when, &utc);
    // Leaves room to spare beyond the 19 characters that a four-digit year gives.
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d%02d%02dZ-", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::string name = stamp;
    name += kBackupReasonWords[static_cast<std::size_t>(reason)];
    if (attempt > 1) {
        name += "-" + std::to_string(attempt);
    }
    return name + FolderBackups::kExtension;
}

// The instant a backup's name gives, or none for a name no backup has.
std::optional<std::int64_t> BackupNameSeconds(const std::string& name) {
    const std::string extension = FolderBackups::kExtension;
    // The name must be longer than the stamp plus the extension, so at least one character of the
    // reason is present.
    if (name.size() <= kBackupStampLength + extension.size() || !name.ends_with(extension)) {
        return std::nullopt;
    }
    std::tm utc{};
    char zone = 0;
    char dash = 0;
    // %4d and %2d also accept shorter fields; checking name[4] and name[10] makes the year take
    // exactly four characters and the date exactly ten.
    if (std::sscanf(name.c_str(), "%4d-%2d-%2dT%2d%2d%2d%c%c", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &dash) != 8 ||
        zone != 'Z' || dash != '-' || name[4] != '-' || name[10] != 'T') {
        return std::nullopt;
    }
    // Converts back to the tm forms, years since 1900 and months from 0, which timegm reads as
    // UTC.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&utc));
}

// The file at path whole within bound, or none when there is none.
std::optional<std::vector<std::uint8_t>> ReadBackupPart(FileSystem& fs, const std::string& path,
                                                        const std::string& name,
                                                        std::uint64_t bound) {
    // The part is read whole, up to bound; anything larger is refused as TooLarge rather than cut
    // short.
    try {
        RegularFileContent content =
            ReadRegularFile(fs, path, bound, name, FileError::Cause::AccessDenied);
        if (content.tooLarge) {
            throw FileError(FileError::Cause::TooLarge, name);
        }
        return std::move(content.bytes);
    } catch (const FileError& error) {
        // A missing file is not an error: Snapshot leaves it out of the archive, and Read reports
        // it in its own words.
        if (error.OsError() == ENOENT) {
            return std::nullopt;
        }
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory is turned into a FileError, so callers catch a single kind of
        // error.
        throw FileError(FileError::Cause::OutOfMemory, name);
    }
}

const FolderKey* FolderKeyOf(const std::string& folder) {
    // Returns the folder's seal only when it is a FolderKey; it returns null when there is no seal
    // or the seal is of another kind.
    return dynamic_cast<const FolderKey*>(FileSeals::For(folder));
}

std::u16string BackupFailed(const std::u16string& why) {
    return u"No backup could be made: " + why;
}

const std::u16string kRestoreNotDone = u" The backup was not restored: nothing was changed.";

} // namespace

// An empty clock falls back to the system time, so clock_ can always be called.
FolderBackups::FolderBackups(std::string folder, std::vector<std::string> fileNames, FileSystem& fs,
                             Clock clock)
    : folder_(std::move(folder)), fileNames_(std::move(fileNames)), fs_(fs),
      clock_(clock ? std::move(clock) : Clock(&SystemSeconds)) {}

std::string FolderBackups::FolderPath() const {
    return JoinPath(folder_, kFolderName);
}

// The key file is taken along with fileNames_, so a backup of sealed files carries what opens
// them. Files missing on disk are left out, and sealed files stay sealed.
BackupArchive FolderBackups::Snapshot(BackupReason reason) const {
    BackupArchive archive;
    archive.created = clock_();
    archive.reason = reason;
    std::vector<std::string> names = fileNames_;
    names.push_back(kFolderKeyFileName);
    for (const std::string& name : names) {
        if (auto bytes =
                ReadBackupPart(fs_, JoinPath(folder_, name), name, BackupArchive::kMaxFileBytes)) {
            archive.files.push_back({name, std::move(*bytes)});
        }
    }
    return archive;
}

void FolderBackups::MakeFolder() {
    const std::string path = FolderPath();
    struct stat info {};
    // Lstat rather than stat, so a symlink in this place is not followed and fails the directory
    // check below.
    int status = fs_.Lstat(path, info);
    if (status == -ENOENT) {
        // 0700 lets only the owner in. EEXIST is allowed because the folder may appear between the
        // Lstat and the mkdir; the Lstat afterwards settles what it is.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            throw FileError::FromErrno(errno, kFolderName);
        }
        // The new folder's name lasts only once the folder that holds it is synced.
        FileDescriptor parent(
            fs_, fs_.Open(folder_.empty() ? "." : folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
        // A parent that does not open is not an error here; only the fsync is skipped.
        if (parent.Get() >= 0) {
            fs_.Fsync(parent.Get());
        }
        status = fs_.Lstat(path, info);
    }
    if (status < 0) {
        throw FileError::FromErrno(-status, kFolderName);
    }
    // Anything other than a directory, or a directory owned by another user, is refused.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        throw FileError(FileError::Cause::AccessDenied, kFolderName);
    }
}

void FolderBackups::Rotate() {
    std::vector<std::string> names;
    fs_.ListDirectory(FolderPath(), names);
    std::vector<std::string> backups;
    std::vector<BackupStamp> stamps;
    for (const std::string& name : names) {
        // A name containing ".tmp-" is a save that never finished. Everything before that part
        // names the file the save was for, and that file's leftovers are removed.
        if (const std::size_t temporary = name.find(".tmp-"); temporary != std::string::npos) {
            // The folder is held: no save of another is under way.
            RemoveLeftoverTemporaries(fs_, JoinPath(FolderPath(), name.substr(0, temporary)));
        } else if (const auto seconds = BackupNameSeconds(name)) {
            // Names that are not backups are left alone and take no part in rotation.
            backups.push_back(name);
            stamps.push_back({*seconds, LocalMonthOf(*seconds)});
        }
    }
    // now comes from clock_, so the twelve-month window moves with the clock the backups were
    // stamped by.
    const std::vector<bool> keep = BackupsToKeep(stamps, LocalMonthOf(clock_()));
    for (std::size_t i = 0; i < backups.size(); ++i) {
        // keep holds one flag per stamp, in the same order as backups.
        if (!keep[i]) {
            fs_.Unlink(JoinPath(FolderPath(), backups[i]));
        }
    }
}

void FolderBackups::Keep(const BackupArchive& archive) {
    // MakeFolder runs first so the name checks and the save have a folder to work in; Bytes may
    // still throw before anything is written.
    MakeFolder();
    const std::vector<std::uint8_t> bytes = archive.Bytes();
    std::string name;
    // Backups of the same second and reason get "-2", "-3" and so on. The first name that Lstat
    // finds missing is taken.
    for (int attempt = 1;; ++attempt) {
        name = BackupName(archive.created, archive.reason, attempt);
        struct stat info {};
        if (fs_.Lstat(JoinPath(FolderPath(), name), info) == -ENOENT) {
            break;
        }
    }
    SaveFileAtomically(fs_, JoinPath(FolderPath(), name), name, bytes.data(), bytes.size());
    // Rotation runs after the save, so the new backup counts among the newest and a failed save
    // deletes nothing.
    Rotate();
}

// Failures come back as a message beginning "No backup could be made:"; success returns none.
std::optional<std::u16string> FolderBackups::Make(BackupReason reason) {
    try {
        Keep(Snapshot(reason));
    } catch (const FileError& error) {
        return BackupFailed(error.Message());
    } catch (const std::bad_alloc&) {
        return BackupFailed(u"there is not enough memory.");
    }
    return std::nullopt;
}

std::optional<std::u16string> FolderBackups::MakeFirstOfDay() {
    // Any backup on disk from today's local day, whatever its reason, means no new one is made.
    const std::int64_t now = clock_();
    std::vector<std::string> names;
    fs_.ListDirectory(FolderPath(), names);
    for (const std::string& name : names) {
        if (const auto seconds = BackupNameSeconds(name); seconds && SameLocalDay(*seconds, now)) {
            return std::nullopt;
        }
    }
    return Make(BackupReason::FirstChangeOfDay);
}

// Writes a backup of reason Copy to a path of the user's choice. It is outside the backups folder,
// so no rotation ever removes it.
std::optional<std::u16string> FolderBackups::WriteCopy(const std::string& path) {
    try {
        const std::vector<std::uint8_t> bytes = Snapshot(BackupReason::Copy).Bytes();
        // Stale temporaries in the target directory are cleared before the save.
        RemoveStaleTemporaries(fs_, DirectoryOf(path));
        SaveFileAtomically(fs_, path, BaseNameOf(path), bytes.data(), bytes.size());
    } catch (const FileError& error) {
        return BackupFailed(error.Message());
    } catch (const std::bad_alloc&) {
        return BackupFailed(u"there is not enough memory.");
    }
    return std::nullopt;
}

bool FolderBackups::IsBackupName(const std::string& name) {
    return BackupNameSeconds(name).has_value();
}

std::vector<std::string> FolderBackups::Backups() const {
    std::vector<std::string> names;
    fs_.ListDirectory(FolderPath(), names);
    std::vector<std::pair<std::int64_t, std::string>> backups;
    for (const std::string& name : names) {
        if (const auto seconds = BackupNameSeconds(name)) {
            backups.emplace_back(*seconds, name);
        }
    }
    // Sorting the pairs in reverse puts the latest instant first; two backups of the same second
    // are ordered by name, the last name first.
    std::sort(backups.rbegin(), backups.rend());
    std::vector<std::string> paths;
    for (const auto& backup : backups) {
        paths.push_back(JoinPath(FolderPath(), backup.second));
    }
    return paths;
}

std::optional<BackupArchive> FolderBackups::Read(const std::string& path,
                                                 std::u16string& problem) const {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        // Bounded by kMaxBytes, so an oversized file is refused before it is all in memory.
        bytes = ReadBackupPart(fs_, path, BaseNameOf(path), BackupArchive::kMaxBytes);
    } catch (const FileError& error) {
        if (error.GetCause() == FileError::Cause::TooLarge) {
            problem = u"It is larger than a backup of Tallivant can be.";
        } else {
            problem = error.Message();
        }
        return std::nullopt;
    }
    if (!bytes) {
        problem = u"The file is not there any more.";
        return std::nullopt;
    }
    std::optional<BackupArchive> archive = BackupArchive::Parse(*bytes, problem);
    if (!archive) {
        return std::nullopt;
    }
    // Every file must be the key file or one the folder keeps, so a restore never writes any other
    // name.
    for (const BackupArchive::File& file : archive->files) {
        if (file.name != kFolderKeyFileName &&
            std::find(fileNames_.begin(), fileNames_.end(), file.name) == fileNames_.end()) {
            problem =
                u"It holds a file that Tallivant does not keep (" + Utf8ToUtf16(file.name) + u").";
            return std::nullopt;
        }
    }
    return archive;
}

// Drops the key file and keeps unsealed files as they are. A sealed file needs key, or
// SealedWithoutKey is thrown.
std::vector<BackupArchive::File> FolderBackups::PlainFiles(const BackupArchive& archive,
                                                           const FolderKey* key) const {
    std::vector<BackupArchive::File> plain;
    for (const BackupArchive::File& file : archive.files) {
        if (file.name == kFolderKeyFileName) {
            continue;
        }
        if (!FileSeals::LooksSealed(file.bytes.data(), file.bytes.size())) {
            plain.push_back(file);
        } else if (key == nullptr) {
            throw FileError(FileError::Cause::SealedWithoutKey, file.name);
        } else {
            plain.push_back({file.name, key->Open(file.name, file.bytes)});
        }
    }
    return plain;
}

std::shared_ptr<const FolderKey> FolderBackups::KeyOf(const BackupArchive& archive,
                                                      const SecretBytes* passphrase,
                                                      RestoreOutcome& outcome) const {
    // Only a sealed file calls for a key. A backup of unsealed files gives null and leaves outcome
    // as it was.
    const bool sealed = std::any_of(archive.files.begin(), archive.files.end(), [](const auto& f) {
        return f.name != kFolderKeyFileName &&
               FileSeals::LooksSealed(f.bytes.data(), f.bytes.size());
    });
    if (!sealed) {
        return nullptr;
    }
    const BackupArchive::File* keyFile = archive.find(kFolderKeyFileName);
    const std::optional<KeyFile> wrapped =
        keyFile ? KeyFile::Parse(keyFile->bytes) : std::optional<KeyFile>();
    if (!wrapped) {
        outcome = {RestoreOutcome::Kind::Failed,
                   u"The backup's files are encrypted, but its key is missing or damaged, so it "
                   u"cannot be opened."};
        return nullptr;
    }
    const FolderKey* current = FolderKeyOf(folder_);
    // A matching folderId means the folder's current key opens the backup, with no passphrase
    // needed. The aliasing form with an empty owner points at current but owns nothing, so
    // dropping it never frees that key.
    if (current != nullptr && current->folderId() == wrapped->folderId()) {
        // Shared so that the caller holds it either way; the folder's own stays in FileSeals.
        return std::shared_ptr<const FolderKey>(std::shared_ptr<const FolderKey>(), current);
    }
    if (passphrase == nullptr) {
        outcome = {RestoreOutcome::Kind::NeedsPassphrase,
                   u"The backup is encrypted with another passphrase: that of the folder it was "
                   u"made in, when it was made. Type that passphrase to restore it."};
        return nullptr;
    }
    std::shared_ptr<const FolderKey> opened;
    try {
        // Unwrap may throw bad_alloc; a null result is taken as the wrong passphrase below.
        opened = wrapped->Unwrap(*passphrase);
    } catch (const std::bad_alloc&) {
        outcome = {RestoreOutcome::Kind::Failed,
                   u"There is not enough memory to check the passphrase. Nothing was changed."};
        return nullptr;
    }
    // Both here and when the result is null, null is returned and outcome tells why.
    if (!opened) {
        outcome = {RestoreOutcome::Kind::WrongPassphrase,
                   u"That is not the passphrase of this backup. Nothing was changed."};
    }
    return opened;
}

BackupListing FolderBackups::Describe(const std::string& path, const BackupCounter& count) const {
    // A listing becomes readable once Read succeeds. A backup sealed under another passphrase
    // stays readable, with otherKey set and no counts, while any other key failure makes it
    // unreadable with that failure's message.
    BackupListing listing;
    listing.path = path;
    const std::optional<BackupArchive> archive = Read(path, listing.problem);
    if (!archive) {
        return listing;
    }
    listing.readable = true;
    listing.created = archive->created;
    listing.reason = archive->reason;
    RestoreOutcome outcome;
    const std::shared_ptr<const FolderKey> key = KeyOf(*archive, nullptr, outcome);
    if (outcome.kind == RestoreOutcome::Kind::NeedsPassphrase) {
        listing.otherKey = true;
        return listing;
    }
    if (!outcome.done()) {
        listing.readable = false;
        listing.problem = outcome.message;
        return listing;
    }
    try {
        // If memory runs out while counting, counts stays empty and the row says the backup could
        // not be counted.
        listing.counts = count(PlainFiles(*archive, key.get()));
    } catch (const FileError&) {
        listing.readable = false;
        listing.problem = u"The backup is damaged: a file in it does not open.";
    } catch (const std::bad_alloc&) {
    }
    return listing;
}

// Nothing on disk changes until every new file's bytes are worked out and both the before backup
// and the journal are saved.
RestoreOutcome FolderBackups::Restore(const BackupArchive& archive, const SecretBytes* passphrase) {
    RestoreOutcome outcome;
    const std::shared_ptr<const FolderKey> backupKey = KeyOf(archive, passphrase, outcome);
    if (!outcome.done()) {
        return outcome;
    }
    const FolderKey* folderKey = FolderKeyOf(folder_);
    // What each file becomes, all of it worked out before anything is written.
    std::vector<BackupArchive::File> files;
    try {
        // When the backup shares the folder's key, unsealed files are sealed. Sealed files are
        // kept as they are once Opens proves they open, and otherwise SealBroken is thrown.
        if (backupKey && folderKey && backupKey.get() == folderKey) {
            for (const BackupArchive::File& file : archive.files) {
                if (file.name == kFolderKeyFileName) {
                    continue;
                }
                if (!FileSeals::LooksSealed(file.bytes.data(), file.bytes.size())) {
                    files.push_back({file.name, folderKey->Seal(file.name, file.bytes.data(),
                                                                file.bytes.size())});
                } else if (folderKey->Opens(file.name, file.bytes)) {
                    files.push_back(file);
                } else {
                    throw FileError(FileError::Cause::SealBroken, file.name);
                }
            }
        } else {
            // Otherwise every file is opened with the backup's key, if there is one, and sealed
            // again with the folder's current key when the folder has one. Either way the restored
            // files match the folder's present protection.
            files = PlainFiles(archive, backupKey.get());
            if (folderKey) {
                for (BackupArchive::File& file : files) {
                    file.bytes = folderKey->Seal(file.name, file.bytes.data(), file.bytes.size());
                }
            }
        }
    } catch (const FileError& error) {
        return {RestoreOutcome::Kind::Failed,
                u"The backup is damaged: " + error.Message() + u" Nothing was changed."};
    } catch (const std::bad_alloc&) {
        return {RestoreOutcome::Kind::Failed,
                u"There is not enough memory to restore the backup. Nothing was changed."};
    }
    // before is the folder as it is now; journal holds the files about to be written, in the
    // archive format.
    BackupArchive before;
    std::vector<std::uint8_t> journal;
    try {
        before = Snapshot(BackupReason::BeforeRestore);
        // Keeps the backup's created time and reason; only the files differ from it.
        BackupArchive restored{archive.created, archive.reason, files};
        journal = restored.Bytes();
    } catch (const FileError& error) {
        return {RestoreOutcome::Kind::Failed, BackupFailed(error.Message()) + kRestoreNotDone};
    } catch (const std::bad_alloc&) {
        return {RestoreOutcome::Kind::Failed,
                u"There is not enough memory to restore the backup. Nothing was changed."};
    }
    const std::string journalPath = JoinPath(folder_, kRestoreJournalName);
    try {
        // The before backup is saved first, so the state it holds is on disk before the journal
        // that would overwrite that state can exist.
        Keep(before);
        SaveFileAtomically(fs_, journalPath, kRestoreJournalName, journal.data(), journal.size());
    } catch (const FileError& error) {
        // Removing any journal here keeps FinishRestore from later putting in place files the user
        // was told were not restored.
        fs_.Unlink(journalPath);
        return {RestoreOutcome::Kind::Failed, BackupFailed(error.Message()) + kRestoreNotDone};
    }
    try {
        // Once the journal is saved, an interruption here is finished from the journal on the next
        // start.
        PutInPlace(files);
    } catch (const FileError& error) {
        // Never a mix of the two: the files as they were go back.
        try {
            // Puts the snapshot back; names missing from it are removed, just as they were missing
            // before the restore.
            PutInPlace(before.files);
            // The journal is removed only once the old files are back, so an interruption before
            // this point finishes the restore instead of leaving a mix.
            fs_.Unlink(journalPath);
        } catch (const FileError&) {
            // The journal stays, so FinishRestore completes the restore on the next start.
            return {RestoreOutcome::Kind::Failed,
                    u"The restore stopped part-way: " + error.Message() +
                        u" Tallivant finishes it before its pages open again. The files as they "
                        u"were before are in the backup made just before this restore.",
                    true};
        }
        return {RestoreOutcome::Kind::Failed,
                u"The backup could not be restored: " + error.Message() +
                    u" The files were put back as they were.",
                true};
    }
    // Should the journal stay, the next start only writes the same files again.
    fs_.Unlink(journalPath);
    // outcome is still as KeyOf left it, with only filesChanged added.
    outcome.filesChanged = true;
    return outcome;
}

// Every name the folder keeps ends up as files says: written when listed, removed when not. For
// example, fileNames_ {a, b} with files {a} writes a and removes b. A b that is already missing is
// fine, and names in files outside fileNames_ are ignored. A failure stops part-way, with the
// names before it already written.
void FolderBackups::PutInPlace(const std::vector<BackupArchive::File>& files) {
    for (const std::string& name : fileNames_) {
        const std::string path = JoinPath(folder_, name);
        const auto file = std::find_if(files.begin(), files.end(),
                                       [&](const auto& each) { return each.name == name; });
        if (file != files.end()) {
            SaveFileAtomically(fs_, path, name, file->bytes.data(), file->bytes.size());
        } else if (const int removed = fs_.Unlink(path); removed < 0 && removed != -ENOENT) {
            throw FileError::FromErrno(-removed, name);
        }
    }
}

std::optional<std::u16string> FolderBackups::FinishRestore() {
    const std::string path = JoinPath(folder_, kRestoreJournalName);
    // Temporaries of a journal save that was cut short are removed first; with no journal, nothing
    // was interrupted and nothing is done.
    RemoveLeftoverTemporaries(fs_, path);
    std::u16string problem;
    std::optional<BackupArchive> journal;
    try {
        const auto bytes = ReadBackupPart(fs_, path, kRestoreJournalName, BackupArchive::kMaxBytes);
        if (!bytes) {
            return std::nullopt;
        }
        // Parse sets problem for a damaged journal; a read error sets it in the catch below.
        journal = BackupArchive::Parse(*bytes, problem);
    } catch (const FileError& error) {
        problem = error.Message();
    }
    const std::u16string unfinished =
        u"A restore of a backup was interrupted, and it could not be finished: ";
    if (!journal) {
        return unfinished + problem +
               u" The files as they were before are in the backup made just before it.";
    }
    try {
        std::vector<BackupArchive::File> files;
        for (BackupArchive::File& file : journal->files) {
            // Only the names the folder keeps are taken.
            if (std::find(fileNames_.begin(), fileNames_.end(), file.name) != fileNames_.end()) {
                files.push_back(std::move(file));
            }
        }
        PutInPlace(files);
    } catch (const FileError& error) {
        // The journal stays, so the next start tries again.
        return unfinished + error.Message() + u" It is tried again next time.";
    }
    // The journal is removed only after every file is in place.
    fs_.Unlink(path);
    return std::nullopt;
}

} // namespace tallivant::privacy
