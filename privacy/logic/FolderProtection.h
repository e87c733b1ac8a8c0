#pragma once

#include "core/FileSystem.h"
#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"
#include "privacy/logic/FolderKey.h"
#include "privacy/logic/KeyFile.h"
#include "privacy/logic/SecretBytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tallivant::privacy {

// What a change of a folder's protection gave.
struct ProtectionOutcome {
    enum class Kind {
        Done,
        // The passphrase was not the folder's; nothing was read or changed.
        WrongPassphrase,
        // Nothing was changed, or what was begun was undone, or (message says
        // which) it is finished when the folder is next opened.
        Failed,
    };
    Kind kind = Kind::Done;
    std::u16string message;
    bool done() const { return kind == Kind::Done; }
};

// A data folder's passphrase: protecting the folder seals every file the
// program keeps there (and the copies it kept aside of them, and the files
// inside its backups), removing the protection opens them again, and a new
// passphrase wraps the same key anew. The caller holds the folder
// (core/FolderLock).
//
// A backup (privacy/logic/FolderBackups) stays one whole file: protecting
// seals the files it holds and puts the folder's key file in it, as a backup
// made while the folder is protected has them; removing the protection opens
// them and takes the key file out again. A backup sealed under another key
// (another folder's, or one this folder had before) is left as it is: that
// key's passphrase restores it.
//
// Protecting and removing the protection survive being killed at any point:
// a journal (kJournalFileName) names the change and each file done, every
// file is replaced whole, and whatever the journal has not recorded as done is
// told by its content (a file that opens under the key is sealed). The key
// file is in place before the first file is sealed and goes after the last is
// opened, so a folder with the journal opens with the passphrase (the old one,
// or the new) and the change is finished then; a journal without a key file is
// a change that sealed nothing, or that opened everything, and is dropped.
//
// While the folder is protected the key is given to core/FileSeals, so that
// every file of the folder is read and saved through it.
class FolderProtection {
public:
    static constexpr const char* kJournalFileName = "tallivant.key-journal";

    // folder empty: the current working directory (as the files are given
    // it); fileNames: the files the program keeps there.
    FolderProtection(std::string folder, std::vector<std::string> fileNames,
                     FileSystem& fs = PosixFileSystem::Instance(),
                     const KeyDerivationLimits& limits = kPassphraseLimits);

    // Runs once a change is sure to be tried (the passphrase is right), before
    // anything is changed: the folder's backup. What it gives stops the change.
    using BeforeChange = std::function<std::optional<std::u16string>()>;
    void setBeforeChange(BeforeChange beforeChange) { beforeChange_ = std::move(beforeChange); }

    // Whether the folder has a key file.
    bool Protected() const;
    // Drops a journal that no key file goes with (see above).
    void TidyUnkeyed();

    // Opens the folder's key with passphrase and finishes a change under way;
    // key is the folder's key, or null when that change removed the
    // protection.
    ProtectionOutcome Open(const SecretBytes& passphrase, std::shared_ptr<const FolderKey>& key);
    ProtectionOutcome Protect(const SecretBytes& passphrase);
    ProtectionOutcome Unprotect(const SecretBytes& passphrase);
    // Wraps the folder's key with newPassphrase; the files are not touched.
    ProtectionOutcome ChangePassphrase(const SecretBytes& passphrase,
                                       const SecretBytes& newPassphrase);

    // The files of the folder that protection covers now: the given files
    // and their copies kept aside (NAME.damaged-N, NAME.conflict-N), and the
    // backups (backups/NAME), sorted.
    std::vector<std::string> CoveredFiles() const;

private:
    enum class Change { Protect, Unprotect };
    struct Journal {
        Change change = Change::Protect;
        std::vector<std::string> done;
    };

    // The key file read and opened with passphrase; the outcome when it is
    // missing, unreadable, or the passphrase is wrong.
    std::shared_ptr<FolderKey> UnlockKey(const SecretBytes& passphrase, ProtectionOutcome& outcome);
    // Finishes the change the journal names, if any; key becomes null when it
    // removed the protection.
    void FinishJournal(std::shared_ptr<FolderKey>& key);
    // Seals (or opens) every covered file not yet done, recording each in the
    // journal.
    void ConvertAll(Journal& journal, const FolderKey& key);
    // Seals or opens one file, unless it is so already. False when the file is
    // not there.
    bool ConvertFile(const std::string& name, Change change, const FolderKey& key);
    // Puts every file back as it was before change (best effort); whether all were.
    bool UndoConversion(Change change, const FolderKey& key);
    // The name of a covered file's own that name's bytes are bound to: a
    // kept copy is a version of its file.
    std::string BoundName(const std::string& name) const;
    // Throws FileError naming the first file the key does not open.
    void CheckAllOpen(const FolderKey& key);
    // The bytes of a backup (whose bytes are bytes) after change, or
    // none when it needs none or checkOnly (key may then be null when
    // protecting). Throws when the backup cannot be changed so.
    std::optional<std::vector<std::uint8_t>> ConvertedBackup(const std::vector<std::uint8_t>& bytes,
                                                             Change change, const FolderKey* key,
                                                             bool checkOnly);
    // Why a backup stops change before anything is changed, or none.
    std::optional<std::u16string> UnfitBackups(Change change, const FolderKey* key);

    void SaveWhole(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void SaveJournal(const Journal& journal);
    bool ReadJournal(Journal& journal);
    void RemoveFile(const std::string& name);
    std::string PathOf(const std::string& name) const;

    // The outcome that stops the change when beforeChange_ failed.
    std::optional<ProtectionOutcome> StoppedBeforeChange() const;

    std::string folder_;
    std::vector<std::string> fileNames_;
    FileSystem& fs_;
    KeyDerivationLimits limits_;
    BeforeChange beforeChange_;
};

} // namespace tallivant::privacy
