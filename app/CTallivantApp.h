#pragma once

#include "core/FolderLock.h"
#include "core/Namespaces.h"

#include <string>

namespace tallivant::app {

// The application: runs the host window until it closes.
class CTallivantApp {
public:
    // Runs the whole program; false, because the program ends when the host
    // window closes.
    bool InitInstance();

    // Takes the data folder (empty: the current directory) for this session,
    // clears what killed saves left there and finishes a killed restore. False, after telling the
    // user, when another session already has the folder or its lock cannot be taken; nothing is
    // changed then.
    bool BeginSession(const std::string& folder);

    // Asks for the passphrase of a protected folder until it opens, before
    // anything in it is read. False when the user quit instead, or the folder
    // cannot be opened (told, and the exit code 1).
    bool OpenProtectedFolder(const std::string& folder);

    // What the process returns: 1 when it did not run because the folder was
    // taken or could not be locked.
    int ExitCode() const { return exitCode_; }

private:
    // Finishes a restore left part-way, before any page reads the folder;
    // false when it cannot be (told, and the exit code 1).
    bool FinishedRestore(const std::string& folder);

    // Held for the program's life.
    FolderLock folderLock_;
    int exitCode_ = 0;
};

} // namespace tallivant::app
