#include "app/CTallivantApp.h"

#include "app/CTallivantDlg.h"
#include "app/logic/FolderFiles.h"
#include "core/AtomicSave.h"
#include "core/FilePath.h"
#include "core/TextConversion.h"
#include "platform/MessageBoxes.h"
#include "privacy/CPassphraseDialog.h"
#include "privacy/logic/BackupWatch.h"
#include "privacy/logic/FolderBackups.h"
#include "privacy/logic/FolderProtection.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace tallivant::app {

namespace {
constexpr std::u16string_view kAlreadyRunning =
    u"Tallivant is already running with the logs in this folder.";
} // namespace

bool CTallivantApp::InitInstance() {
    if (!BeginSession({}) || !OpenProtectedFolder({})) {
        return false;
    }
    BackupWatch::Start({}, FolderFileNames());
    for (;;) {
        CTallivantDlg host;
        host.DoModal();
        // A restore that stopped part-way is finished before the pages open anew.
        if (!host.restartsPages() || !FinishedRestore({})) {
            return false;
        }
    }
}

bool CTallivantApp::BeginSession(const std::string& folder) {
    const FolderLock::Outcome outcome = folderLock_.Acquire(folder);
    if (outcome != FolderLock::Outcome::Held) {
        // Without the lock another session may be saving here: nothing is
        // touched, not even what looks like a killed save's leftovers.
        const std::u16string text = outcome == FolderLock::Outcome::HeldElsewhere
                                        ? std::u16string(kAlreadyRunning)
                                        : folderLock_.Problem();
        // Also for whoever started the program from a terminal or a script.
        std::fprintf(stderr, "%s\n", Utf16ToUtf8(text).c_str());
        MessageBoxes::framework(nullptr, text);
        exitCode_ = 1;
        return false;
    }
    // With the folder held no other save can be under way, so every temporary
    // file beside a log was left by a save that was killed.
    std::vector<std::string> files = FolderFileNames();
    files.push_back(kFolderKeyFileName);
    files.push_back(FolderProtection::kJournalFileName);
    for (const std::string& file : files) {
        RemoveLeftoverTemporaries(PosixFileSystem::Instance(), JoinPath(folder, file));
    }
    return FinishedRestore(folder);
}

bool CTallivantApp::FinishedRestore(const std::string& folder) {
    // Pages that read half of a restore would save the mix.
    if (const auto problem = FolderBackups(folder, FolderFileNames()).FinishRestore()) {
        std::fprintf(stderr, "%s\n", Utf16ToUtf8(*problem).c_str());
        MessageBoxes::framework(nullptr, *problem);
        exitCode_ = 1;
        return false;
    }
    return true;
}

bool CTallivantApp::OpenProtectedFolder(const std::string& folder) {
    FolderProtection protection(folder, FolderFileNames());
    protection.TidyUnkeyed();
    if (!protection.Protected()) {
        return true;
    }
    CPassphraseDialog ask(CPassphraseDialog::Kind::Open);
    for (;;) {
        if (ask.exec() != QDialog::Accepted) {
            return false;
        }
        const SecretBytes passphrase = ask.takePassphrase();
        std::shared_ptr<const FolderKey> key;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ProtectionOutcome outcome = protection.Open(passphrase, key);
        QApplication::restoreOverrideCursor();
        if (outcome.done()) {
            return true;
        }
        if (outcome.kind != ProtectionOutcome::Kind::WrongPassphrase) {
            std::fprintf(stderr, "%s\n", Utf16ToUtf8(outcome.message).c_str());
            MessageBoxes::framework(nullptr, outcome.message);
            exitCode_ = 1;
            return false;
        }
        ask.refuse(QStringLiteral("That is not the passphrase of this folder. Try again."));
    }
}

} // namespace tallivant::app
