/*
 * Turns a data folder's protection on and off, and changes its passphrase. Protect makes a new
 * key, writes a journal and then the wrapped key file, and converts each covered file one at a
 * time: the program's files, their numbered copies, and the backups. Each name is added to the
 * journal once its file is converted. Unprotect does the reverse and removes the key file near the
 * end. Open unwraps the key, finishes any change that a killed run left in the journal, and only
 * then hands the key to FileSeals::Use. A failure part-way tries to convert the files back; when
 * that fails too, the journal is left for the next Open.
 */
#include "privacy/logic/FolderProtection.h"

#include "core/AtomicSave.h"
#include "core/ContentHash.h"
#include "core/FileError.h"
#include "core/FilePath.h"
#include "core/FileSeals.h"
#include "core/LogLimits.h"
#include "core/ReadDescriptor.h"
#include "core/TextConversion.h"
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/FolderBackups.h"
#include "privacy/logic/SealedFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <optional>
#include <utility>

namespace tallivant::privacy {

namespace {

constexpr char kJournalHeading[] = "tallivant protection journal 1";
// ReadJournal refuses a journal larger than this, although the read itself allows up to the sealed
// log bound.
constexpr std::size_t kMaxJournalBytes = 64 * 1024;
// These are the infixes of the numbered copies kept beside a program file, named as file, infix,
// digits. BoundName maps such a copy to its file, so the copy is sealed under that file's name.
constexpr const char* kKeptKinds[] = {".damaged-", ".conflict-"};

// The leading space lets it be appended directly to a sentence that ends in a full stop.
const std::u16string kNothingChanged = u" Nothing was changed.";

ProtectionOutcome ProtectionFailure(std::u16string message) {
    return {ProtectionOutcome::Kind::Failed, std::move(message)};
}

// Nanoseconds since 1970, on the system clock, passed to FileSeals::Rewritten as the time of a
// rewrite.
std::int64_t ProtectionNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Why a backup cannot be sealed or opened as a whole.
struct UnfitBackupError {
    // Thrown by ConvertedBackup. UnfitBackups shows it to the user, and ConvertFile turns it into
    // FileError(SealBroken).
    std::u16string why;
};

// CoveredFiles names backups as "backups/<name>", relative to the folder.
bool IsBackupPath(const std::string& name) {
    return name.starts_with(std::string(FolderBackups::kFolderName) + "/");
}

// The file at path whole, or none when there is none.
std::optional<RegularFileContent> ReadCoveredFile(FileSystem& fs, const std::string& path,
                                                  const std::string& name) {
    try {
        // A backup may be as large as an archive. Every other file, the journal included, is
        // bounded by the sealed size of the largest log, so a sealed log still fits.
        const std::uint64_t bound =
            IsBackupPath(name) ? BackupArchive::kMaxBytes : SealedSize(kMaxLogFileBytes);
        RegularFileContent content =
            ReadRegularFile(fs, path, bound, name, FileError::Cause::AccessDenied);
        // An oversized file is refused whole rather than returned cut short.
        if (content.tooLarge) {
            throw FileError(FileError::Cause::TooLarge, name);
        }
        return content;
    } catch (const FileError& error) {
        // A file that is listed but gone by the time it is read gives none, and callers skip it.
        if (error.OsError() == ENOENT) {
            return std::nullopt;
        }
        throw;
    } catch (const std::bad_alloc&) {
        // Turning this into a FileError lets callers that handle only FileError report it too.
        throw FileError(FileError::Cause::OutOfMemory, name);
    }
}

} // namespace

FolderProtection::FolderProtection(std::string folder, std::vector<std::string> fileNames,
                                   FileSystem& fs, const KeyDerivationLimits& limits)
    : folder_(std::move(folder)), fileNames_(std::move(fileNames)), fs_(fs), limits_(limits) {}

std::string FolderProtection::PathOf(const std::string& name) const {
    return JoinPath(folder_, name);
}

// A problem reported by the beforeChange_ hook stops the change before anything is written. No
// hook, or no problem from it, lets the change go on.
std::optional<ProtectionOutcome> FolderProtection::StoppedBeforeChange() const {
    if (beforeChange_) {
        if (const auto problem = beforeChange_()) {
            return ProtectionFailure(*problem + kNothingChanged);
        }
    }
    return std::nullopt;
}

// Any Lstat result other than -ENOENT, including other errors, counts as protected.
bool FolderProtection::Protected() const {
    struct stat info {};
    return fs_.Lstat(PathOf(kFolderKeyFileName), info) != -ENOENT;
}

// Lists the folder ("." when folder_ is empty) for the program's files and their numbered copies,
// then backups/ for the names IsBackupName accepts. The list is sorted, so a resumed conversion
// walks the same files in the same order.
std::vector<std::string> FolderProtection::CoveredFiles() const {
    std::vector<std::string> names;
    fs_.ListDirectory(folder_.empty() ? "." : folder_, names);
    std::vector<std::string> covered;
    for (const std::string& name : names) {
        // BoundName differs from the name only for a numbered copy of a program file.
        if (BoundName(name) != name ||
            std::find(fileNames_.begin(), fileNames_.end(), name) != fileNames_.end()) {
            covered.push_back(name);
        }
    }
    names.clear();
    const std::string backups = FolderBackups::kFolderName;
    fs_.ListDirectory(PathOf(backups), names);
    for (const std::string& name : names) {
        if (FolderBackups::IsBackupName(name)) {
            covered.push_back(backups + "/" + name);
        }
    }
    std::sort(covered.begin(), covered.end());
    return covered;
}

// Returns the backup's new bytes, or none when nothing is to be written. It throws
// UnfitBackupError when the backup cannot be converted whole. With checkOnly it only checks and
// never returns bytes.
std::optional<std::vector<std::uint8_t>>
FolderProtection::ConvertedBackup(const std::vector<std::uint8_t>& bytes, Change change,
                                  const FolderKey* key, bool checkOnly) {
    std::u16string problem;
    std::optional<BackupArchive> archive = BackupArchive::Parse(bytes, problem);
    if (!archive) {
        throw UnfitBackupError{problem};
    }
    const BackupArchive::File* keyEntry = archive->find(kFolderKeyFileName);
    const std::optional<KeyFile> wrapped =
        keyEntry ? KeyFile::Parse(keyEntry->bytes) : std::optional<KeyFile>();
    std::size_t sealed = 0;
    for (const BackupArchive::File& file : archive->files) {
        if (file.name != kFolderKeyFileName &&
            FileSeals::LooksSealed(file.bytes.data(), file.bytes.size())) {
            ++sealed;
        }
    }
    // The key file is not counted among the held files. For example, three files plus a key file
    // give held 3, so all three must look sealed; with no key file, none may.
    const std::size_t held = archive->files.size() - (keyEntry ? 1 : 0);
    if (keyEntry ? sealed != held : sealed != 0) {
        // Plain files beside a key, or sealed ones without one: no backup is
        // made so, and neither way of converting it would keep it whole.
        throw UnfitBackupError{u"It holds files both encrypted and not."};
    }
    // The backup counts as this folder's when its key file carries this key's folder identity.
    const bool ours = wrapped && key != nullptr && wrapped->folderId() == key->folderId();
    if (change == Change::Protect) {
        // UnfitBackups passes a null key for Protect, so a check must return here before key is
        // used.
        if (keyEntry || checkOnly) {
            // Sealed already (under this key or another one), or only checked.
            return std::nullopt;
        }
        // Each file is sealed under its own name. The key file is then read from disk, so it must
        // already be saved, as Protect does before converting.
        for (BackupArchive::File& file : archive->files) {
            file.bytes = key->Seal(file.name, file.bytes.data(), file.bytes.size());
        }
        const std::optional<RegularFileContent> keyFile =
            ReadCoveredFile(fs_, PathOf(kFolderKeyFileName), kFolderKeyFileName);
        if (!keyFile) {
            throw FileError(FileError::Cause::NotFound, kFolderKeyFileName);
        }
        // Last, where a backup made while the folder is protected holds it.
        archive->files.push_back({kFolderKeyFileName, keyFile->bytes});
        return archive->Bytes();
    }
    // A plain backup has no key file, so ours is false for it too.
    if (!ours) {
        // Plain already, or another key's: its own passphrase restores it.
        return std::nullopt;
    }
    std::vector<BackupArchive::File> opened;
    for (const BackupArchive::File& file : archive->files) {
        if (file.name == kFolderKeyFileName) {
            continue;
        }
        // Every file is checked before any is opened, so a file that does not open throws before
        // anything is written.
        if (!key->Opens(file.name, file.bytes)) {
            throw UnfitBackupError{Utf8ToUtf16(file.name) +
                                   u" in it does not open with this folder's passphrase."};
        }
        opened.push_back(file);
    }
    if (checkOnly) {
        return std::nullopt;
    }
    for (BackupArchive::File& file : opened) {
        file.bytes = key->Open(file.name, file.bytes);
    }
    // The key-file entry was left out of opened, so the result is a plain archive.
    archive->files = std::move(opened);
    return archive->Bytes();
}

// Checks each backup with checkOnly and stops at the first unfit one. Returns a message telling
// the user which backup to move, or the read error's own message.
std::optional<std::u16string> FolderProtection::UnfitBackups(Change change, const FolderKey* key) {
    for (const std::string& name : CoveredFiles()) {
        if (!IsBackupPath(name)) {
            continue;
        }
        try {
            if (const auto content = ReadCoveredFile(fs_, PathOf(name), name)) {
                ConvertedBackup(content->bytes, change, key, true);
            }
        } catch (const UnfitBackupError& unfit) {
            return u"The backup " + Utf8ToUtf16(name) + u" cannot be " +
                   (change == Change::Protect ? u"encrypted" : u"opened") + u": " + unfit.why +
                   u" Move that backup out of the folder to " +
                   (change == Change::Protect ? u"protect" : u"remove the protection from") +
                   u" the rest.";
        } catch (const FileError& error) {
            return error.Message();
        }
    }
    return std::nullopt;
}

// For example, with "a.log" among fileNames_, "a.log.damaged-12" gives "a.log". But
// "a.log.damaged-" (no digits) and "a.log.conflict-1x" each come back unchanged.
std::string FolderProtection::BoundName(const std::string& name) const {
    for (const std::string& file : fileNames_) {
        for (const char* kind : kKeptKinds) {
            const std::string prefix = file + kind;
            if (name.size() > prefix.size() && name.starts_with(prefix) &&
                std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                            [](char c) { return c >= '0' && c <= '9'; })) {
                return file;
            }
        }
    }
    return name;
}

void FolderProtection::SaveWhole(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    SaveFileAtomically(fs_, PathOf(name), name, bytes.data(), bytes.size());
}

// A missing file is no error, so a resumed change can remove the same file twice.
void FolderProtection::RemoveFile(const std::string& name) {
    if (const int r = fs_.Unlink(PathOf(name)); r < 0 && r != -ENOENT) {
        throw FileError::FromErrno(-r, name);
    }
}

// The journal holds a heading line, the change, then one name per line, each line ended by a
// newline. It is rewritten whole after each converted file.
void FolderProtection::SaveJournal(const Journal& journal) {
    std::string text = std::string(kJournalHeading) + "\n" +
                       (journal.change == Change::Protect ? "protect" : "unprotect") + "\n";
    for (const std::string& name : journal.done) {
        text += name + "\n";
    }
    SaveWhole(kJournalFileName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Returns false when there is no journal. Every read failure is reported as AccessDenied for the
// journal, and any text not in the exact format is refused.
bool FolderProtection::ReadJournal(Journal& journal) {
    std::optional<RegularFileContent> content;
    try {
        content = ReadCoveredFile(fs_, PathOf(kJournalFileName), kJournalFileName);
    } catch (const FileError&) {
        throw FileError(FileError::Cause::AccessDenied, kJournalFileName);
    }
    if (!content) {
        return false;
    }
    const std::string text(content->bytes.begin(), content->bytes.end());
    if (text.size() > kMaxJournalBytes) {
        throw FileError(FileError::Cause::TooLarge, kJournalFileName);
    }
    std::vector<std::string> lines;
    // Each line must end in a newline; the remaining text after the last one would be a partial
    // line.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            // A journal is written whole, so a line without its end is no journal's.
            throw FileError(FileError::Cause::DataAfterLastEntry, kJournalFileName);
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // The heading and the change come first; every line after them names a converted file.
    if (lines.size() < 2 || lines[0] != kJournalHeading ||
        (lines[1] != "protect" && lines[1] != "unprotect")) {
        throw FileError(FileError::Cause::DataAfterLastEntry, kJournalFileName);
    }
    journal.change = lines[1] == "protect" ? Change::Protect : Change::Unprotect;
    journal.done.assign(lines.begin() + 2, lines.end());
    return true;
}

// A journal without a key file is left either by a Protect killed before saving the key file, when
// no file was converted yet, or by an Unprotect killed after removing the key file, when all were
// converted. Either way it can go. The Unlink result is ignored.
void FolderProtection::TidyUnkeyed() {
    if (!Protected()) {
        fs_.Unlink(PathOf(kJournalFileName));
    }
}

// Returns false only when the file is gone. Backups go through ConvertedBackup; any other file is
// sealed or opened under its bound name.
bool FolderProtection::ConvertFile(const std::string& name, Change change, const FolderKey& key) {
    const std::string path = PathOf(name);
    std::optional<RegularFileContent> content = ReadCoveredFile(fs_, path, name);
    if (!content) {
        return false;
    }
    const std::vector<std::uint8_t>& bytes = content->bytes;
    if (IsBackupPath(name)) {
        std::optional<std::vector<std::uint8_t>> converted;
        try {
            converted = ConvertedBackup(bytes, change, &key, false);
        } catch (const UnfitBackupError&) {
            throw FileError(FileError::Cause::SealBroken, name);
        }
        if (converted) {
            // No page holds a backup, so none is told of the rewrite.
            SaveFileAtomically(fs_, path, name, converted->data(), converted->size());
        }
        return true;
    }
    const std::string bound = BoundName(name);
    std::vector<std::uint8_t> converted;
    if (change == Change::Protect) {
        // Sealed already (the change was killed after this file, before its
        // journal line): a plain file never opens under a key.
        if (FileSeals::LooksSealed(bytes.data(), bytes.size()) && key.Opens(bound, bytes)) {
            return true;
        }
        converted = key.Seal(bound, bytes.data(), bytes.size());
    } else {
        // Already plain: left as is, as after an Unprotect killed past this file.
        if (!FileSeals::LooksSealed(bytes.data(), bytes.size())) {
            return true;
        }
        converted = key.Open(bound, bytes);
    }
    const AtomicSaveOutcome outcome =
        SaveFileAtomically(fs_, path, name, converted.data(), converted.size());
    // The program's own files go on as they were: what they hold is unchanged.
    FileSeals::Rewritten(path, content->identity, outcome.written,
                         ContentHash::Of(converted.data(), converted.size()), ProtectionNow());
    return true;
}

// Names already in the journal are skipped. The journal is saved after each converted file. A kill
// between the two is covered by ConvertFile, which skips a file already in the target form.
void FolderProtection::ConvertAll(Journal& journal, const FolderKey& key) {
    for (const std::string& name : CoveredFiles()) {
        if (std::find(journal.done.begin(), journal.done.end(), name) != journal.done.end()) {
            continue;
        }
        if (ConvertFile(name, journal.change, key)) {
            journal.done.push_back(name);
            SaveJournal(journal);
        }
    }
}

// Converts every covered file back, ignoring the journal and going on past failures. Files never
// converted are skipped by the same checks in ConvertFile. Returns true only when every file
// succeeded.
bool FolderProtection::UndoConversion(Change change, const FolderKey& key) {
    const Change back = change == Change::Protect ? Change::Unprotect : Change::Protect;
    bool all = true;
    for (const std::string& name : CoveredFiles()) {
        try {
            ConvertFile(name, back, key);
        } catch (const FileError&) {
            all = false;
        }
    }
    return all;
}

// Before Unprotect changes anything, every program file present must look sealed and open under
// key. Backups are checked apart, by UnfitBackups.
void FolderProtection::CheckAllOpen(const FolderKey& key) {
    for (const std::string& name : CoveredFiles()) {
        if (IsBackupPath(name)) {
            continue;
        }
        const std::optional<RegularFileContent> content = ReadCoveredFile(fs_, PathOf(name), name);
        if (!content) {
            continue;
        }
        const std::vector<std::uint8_t>& bytes = content->bytes;
        if (!FileSeals::LooksSealed(bytes.data(), bytes.size())) {
            throw FileError(FileError::Cause::NotSealed, name);
        }
        if (!key.Opens(BoundName(name), bytes)) {
            throw FileError(FileError::Cause::SealBroken, name);
        }
    }
}

// On failure it sets outcome and returns null. A wrong passphrase gives null with WrongPassphrase,
// and any other failure gives null with Failed.
std::shared_ptr<FolderKey> FolderProtection::UnlockKey(const SecretBytes& passphrase,
                                                       ProtectionOutcome& outcome) {
    if (!Protected()) {
        outcome =
            ProtectionFailure(u"This folder is not protected with a passphrase." + kNothingChanged);
        return nullptr;
    }
    std::optional<KeyFile> file;
    try {
        if (const auto content =
                ReadCoveredFile(fs_, PathOf(kFolderKeyFileName), kFolderKeyFileName)) {
            file = KeyFile::Parse(content->bytes);
        }
    } catch (const FileError& error) {
        outcome = ProtectionFailure(error.Message() + kNothingChanged);
        return nullptr;
    }
    // No key file by now, or one that does not parse.
    if (!file) {
        outcome = ProtectionFailure(Utf8ToUtf16(kFolderKeyFileName) +
                                    u" is damaged or is not Tallivant's key file, so the folder "
                                    u"cannot be opened." +
                                    kNothingChanged);
        return nullptr;
    }
    std::shared_ptr<FolderKey> key;
    try {
        key = file->Unwrap(passphrase);
    } catch (const std::bad_alloc&) {
        outcome = ProtectionFailure(u"There is not enough memory to check the passphrase." +
                                    kNothingChanged);
        return nullptr;
    }
    if (!key) {
        outcome = {ProtectionOutcome::Kind::WrongPassphrase,
                   u"That is not the passphrase of this folder." + kNothingChanged};
    }
    return key;
}

// Completes the change recorded in the journal. After an Unprotect, the key file goes and key is
// reset, so the caller gets no key.
void FolderProtection::FinishJournal(std::shared_ptr<FolderKey>& key) {
    Journal journal;
    if (!ReadJournal(journal)) {
        return;
    }
    ConvertAll(journal, *key);
    if (journal.change == Change::Unprotect) {
        RemoveFile(kFolderKeyFileName);
        key.reset();
    }
    RemoveFile(kJournalFileName);
}

// key is set only when no failure occurs. It may come back null with a done outcome when a pending
// Unprotect was finished here.
ProtectionOutcome FolderProtection::Open(const SecretBytes& passphrase,
                                         std::shared_ptr<const FolderKey>& key) {
    ProtectionOutcome outcome;
    std::shared_ptr<FolderKey> unlocked = UnlockKey(passphrase, outcome);
    if (!unlocked) {
        return outcome;
    }
    try {
        FinishJournal(unlocked);
    } catch (const FileError& error) {
        return ProtectionFailure(
            u"A change of this folder's protection was interrupted, and it could not be "
            u"finished now: " +
            error.Message() + u" Nothing more was changed; it is tried again next time.");
    }
    key = unlocked;
    FileSeals::Use(folder_, unlocked);
    return outcome;
}

ProtectionOutcome FolderProtection::Protect(const SecretBytes& passphrase) {
    // Drops a journal left without a key file, so it cannot be taken for this Protect's own.
    TidyUnkeyed();
    if (Protected()) {
        return ProtectionFailure(u"This folder is protected with a passphrase already." +
                                 kNothingChanged);
    }
    // The key is null because the check only reads.
    if (const auto unfit = UnfitBackups(Change::Protect, nullptr)) {
        return ProtectionFailure(u"The folder was not protected: " + *unfit + kNothingChanged);
    }
    if (auto stopped = StoppedBeforeChange()) {
        return *stopped;
    }
    for (const std::string& name : fileNames_) {
        RemoveLeftoverTemporaries(fs_, PathOf(name));
    }
    RemoveLeftoverTemporaries(fs_, PathOf(kFolderKeyFileName));
    RemoveLeftoverTemporaries(fs_, PathOf(kJournalFileName));
    // A killed backup's leftover would hold the folder in the clear.
    std::vector<std::string> backups;
    fs_.ListDirectory(PathOf(FolderBackups::kFolderName), backups);
    for (const std::string& name : backups) {
        // A temporary is named "<name>.tmp-..."; the part before ".tmp-" names the file whose
        // leftovers are removed.
        if (const std::size_t temporary = name.find(".tmp-"); temporary != std::string::npos) {
            RemoveLeftoverTemporaries(fs_, PathOf(std::string(FolderBackups::kFolderName) + "/" +
                                                  name.substr(0, temporary)));
        }
    }
    std::shared_ptr<FolderKey> key;
    std::vector<std::uint8_t> keyFile;
    try {
        key = FolderKey::Create();
        keyFile = KeyFile::Wrap(*key, passphrase, limits_).Bytes();
    } catch (const std::bad_alloc&) {
        return ProtectionFailure(u"There is not enough memory to protect the folder." +
                                 kNothingChanged);
    }
    Journal journal{Change::Protect, {}};
    try {
        // The journal is saved before the key file. A kill between the two leaves a journal that
        // TidyUnkeyed drops; after the key file, the next Open with the new passphrase finishes
        // the change.
        SaveJournal(journal);
        SaveWhole(kFolderKeyFileName, keyFile);
        ConvertAll(journal, *key);
        RemoveFile(kJournalFileName);
    } catch (const FileError& error) {
        // The key file and journal are removed only when every file went back. Otherwise both
        // stay, so that Open can finish the protection.
        bool undone = UndoConversion(Change::Protect, *key);
        try {
            if (undone) {
                RemoveFile(kFolderKeyFileName);
                RemoveFile(kJournalFileName);
            }
        } catch (const FileError&) {
            undone = false;
        }
        return ProtectionFailure(
            u"The folder could not be protected: " + error.Message() +
            (undone ? kNothingChanged
                    : u" Part of it is protected already; it is finished when the folder is next "
                      u"opened with the new passphrase."));
    }
    FileSeals::Use(folder_, key);
    return {};
}

ProtectionOutcome FolderProtection::Unprotect(const SecretBytes& passphrase) {
    std::shared_ptr<const FolderKey> opened;
    // A null opened key after a done outcome means Open finished a pending removal, so that
    // outcome is returned as it is.
    if (ProtectionOutcome outcome = Open(passphrase, opened); !outcome.done() || !opened) {
        return outcome;
    }
    const FolderKey& key = *opened;
    try {
        CheckAllOpen(key);
    } catch (const FileError& error) {
        return ProtectionFailure(
            u"The protection was not removed: " + error.Message() +
            u" Move that file out of the folder to remove the protection from the rest." +
            kNothingChanged);
    }
    if (const auto unfit = UnfitBackups(Change::Unprotect, &key)) {
        return ProtectionFailure(u"The protection was not removed: " + *unfit + kNothingChanged);
    }
    if (auto stopped = StoppedBeforeChange()) {
        return *stopped;
    }
    Journal journal{Change::Unprotect, {}};
    try {
        // The key file is removed only after every file is plain. A kill before the journal is
        // removed leaves a journal without a key file, which TidyUnkeyed drops.
        SaveJournal(journal);
        ConvertAll(journal, key);
        RemoveFile(kFolderKeyFileName);
        RemoveFile(kJournalFileName);
    } catch (const FileError& error) {
        bool undone = false;
        // Files are turned back only while the key file is still there.
        if (Protected()) {
            undone = UndoConversion(Change::Unprotect, key);
            try {
                if (undone) {
                    RemoveFile(kJournalFileName);
                }
            } catch (const FileError&) {
                undone = false;
            }
        }
        return ProtectionFailure(
            u"The protection could not be removed: " + error.Message() +
            (undone ? kNothingChanged
                    : u" It is finished when the folder is next opened with its passphrase."));
    }
    FileSeals::Use(folder_, nullptr);
    return {};
}

ProtectionOutcome FolderProtection::ChangePassphrase(const SecretBytes& passphrase,
                                                     const SecretBytes& newPassphrase) {
    std::shared_ptr<const FolderKey> key;
    if (ProtectionOutcome outcome = Open(passphrase, key); !outcome.done()) {
        return outcome;
    }
    // Open finished an interrupted removal, so there is no key to wrap again.
    if (!key) {
        return ProtectionFailure(u"An interrupted removal of this folder's protection was "
                                 u"finished, so the folder has no passphrase now.");
    }
    if (auto stopped = StoppedBeforeChange()) {
        return *stopped;
    }
    try {
        // The same key is wrapped under the new passphrase, so no other file changes. The save is
        // atomic, so on failure the old key file stays whole.
        SaveWhole(kFolderKeyFileName, KeyFile::Wrap(*key, newPassphrase, limits_).Bytes());
    } catch (const FileError& error) {
        return ProtectionFailure(u"The passphrase could not be changed: " + error.Message() +
                                 u" The old passphrase still opens the folder.");
    } catch (const std::bad_alloc&) {
        return ProtectionFailure(u"There is not enough memory to change the passphrase." +
                                 kNothingChanged);
    }
    return {};
}

} // namespace tallivant::privacy
