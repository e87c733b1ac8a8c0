#pragma once

#include "core/Namespaces.h"

#include <span>
#include <string>
#include <string_view>

namespace tallivant::app {

// What the user asked for on the command line.
struct CommandLine {
    // Protect, Unprotect and ChangePassphrase change the folder's passphrase
    // (with Folder::Given only) and end without a window.
    enum class Action { Run, Help, Version, Error, Protect, Unprotect, ChangePassphrase };
    // Where the logs are kept: the folder the program was started from, a
    // folder the user named, or the program's own folder in the documents
    // folder (what the desktop menu starts).
    enum class Folder { Current, Given, Documents };

    Action action = Action::Run;
    Folder folder = Folder::Current;
    std::string folderPath; // with Folder::Given
    std::string error;      // with Action::Error: what was wrong, one line
    // A change of the passphrase was asked for, even if the line is wrong: it
    // is answered without a window, so its errors are told at once.
    bool changesProtection = false;
};

// Reads the arguments after the program's name. Help and version win wherever
// they stand, so that they answer even beside options meant for the toolkit;
// otherwise the first unknown or incomplete argument is an error.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string UsageText(std::string_view program);
std::string VersionText();

// The name of the program's folder inside the documents folder.
inline constexpr std::string_view kDocumentsFolderName = "Tallivant";

} // namespace tallivant::app
