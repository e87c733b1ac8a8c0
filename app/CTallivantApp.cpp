#include "app/CTallivantApp.h"

// Ahead of the toolkit's headers, which define a macro named like a member of
// the log collections.
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "plan/logic/PlanSettings.h"

#include "app/CTallivantDlg.h"
#include "core/AtomicSave.h"
#include "core/FilePath.h"
#include "core/TextConversion.h"
#include "platform/MessageBoxes.h"

#include <cstdio>
#include <string_view>

namespace {
constexpr std::u16string_view kAlreadyRunning =
    u"Tallivant is already running with the logs in this folder.";
} // namespace

bool CTallivantApp::InitInstance() {
    if (!BeginSession({})) {
        return false;
    }
    CTallivantDlg host;
    host.DoModal();
    return false;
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
    for (const char* log : {ScoreFile::kFileName, CreditorFile::kFileName, kPlanFileName}) {
        RemoveLeftoverTemporaries(PosixFileSystem::Instance(), JoinPath(folder, log));
    }
    return true;
}
