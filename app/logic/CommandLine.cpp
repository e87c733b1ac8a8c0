/*
 * Parses the program's arguments into a CommandLine: the folder choice, the protection action, and
 * any help or version request. Every argument is read even after an error, but only the first
 * error message is kept. The action is then chosen by precedence: help, then version, then error,
 * then the protection action, which defaults to Run. UsageText and VersionText build the text
 * printed for help and version.
 */
#include "app/logic/CommandLine.h"

namespace tallivant::app {

namespace {
constexpr std::string_view kFolderOption = "--folder";
} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    bool help = false;
    bool version = false;
    bool folderChosen = false;
    std::string_view protectionOption;
    CommandLine::Action protection = CommandLine::Action::Run;
    // Keeping only the first message means a later mistake never hides the one the user made
    // first.
    auto fail = [&line](std::string message) {
        if (line.error.empty()) {
            line.error = std::move(message);
        }
    };
    // A repeated folder choice is reported, yet the later one still replaces the earlier. For
    // "--documents --folder x", the result is Given "x" with an error.
    auto chooseFolder = [&](CommandLine::Folder folder, std::string_view path) {
        if (folderChosen) {
            fail("the folder is given more than once");
        }
        folderChosen = true;
        line.folder = folder;
        line.folderPath = std::string(path);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--protect" || argument == "--unprotect" ||
                   argument == "--change-passphrase") {
            // As with the folder, a second protection option records an error but the last one
            // given wins.
            if (!protectionOption.empty()) {
                fail("only one of --protect, --unprotect and --change-passphrase may be given");
            }
            protectionOption = argument;
            protection = argument == "--protect"     ? CommandLine::Action::Protect
                         : argument == "--unprotect" ? CommandLine::Action::Unprotect
                                                     : CommandLine::Action::ChangePassphrase;
        } else if (argument == "--documents") {
            chooseFolder(CommandLine::Folder::Documents, {});
        } else if (argument == kFolderOption) {
            // A missing or empty next argument is not consumed. For "--folder" followed by "", the
            // empty string is read next as an unknown argument, but the folder message stays the
            // error.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                fail("--folder needs the name of a folder");
            } else {
                // The path is consumed here, so even a following "--help" would be taken as the
                // folder's name.
                chooseFolder(CommandLine::Folder::Given, arguments[++i]);
            }
        } else if (argument.starts_with(std::string(kFolderOption) + "=")) {
            const std::string_view path = argument.substr(kFolderOption.size() + 1);
            if (path.empty()) {
                fail("--folder needs the name of a folder");
            } else {
                chooseFolder(CommandLine::Folder::Given, path);
            }
        } else {
            fail("unknown argument: " + std::string(argument));
        }
    }
    // This is set even when parsing failed.
    line.changesProtection = !protectionOption.empty();
    // Protection acts only on a folder named with --folder, so --documents or no folder at all
    // fails here.
    if (!protectionOption.empty() && line.folder != CommandLine::Folder::Given) {
        fail(std::string(protectionOption) + " needs the folder given with --folder DIR");
    }
    // Help and version win over errors. "--help --bogus" gives Help, with the error still recorded
    // in line.error.
    if (help) {
        line.action = CommandLine::Action::Help;
    } else if (version) {
        line.action = CommandLine::Action::Version;
    } else if (!line.error.empty()) {
        line.action = CommandLine::Action::Error;
    } else {
        line.action = protection;
    }
    return line;
}

// The program's name is placed in both usage lines and in the sentence about the default folder.
std::string UsageText(std::string_view program) {
    const std::string name(program);
    return "Usage: " + name + " [--folder DIR | --documents]\n" + "       " + name +
           " --folder DIR --protect | --unprotect | --change-passphrase\n" +
           "Calculators, logs and advice for repairing and watching your credit.\n"
           "\n"
           "The score log (monitor.sav) and the creditor log (creditor.sav) are kept in\n"
           "one folder, by default the folder " +
           name +
           " is started from.\n"
           "\n"
           "  --folder DIR   keep the logs in the folder DIR, which must exist\n"
           "  --documents    keep the logs in the folder \"" +
           std::string(kDocumentsFolderName) +
           "\" in your documents folder,\n"
           "                 made when it is missing; the desktop menu starts the\n"
           "                 program this way\n"
           "  --protect      protect the folder DIR with a passphrase, read twice\n"
           "                 (two lines) from standard input or typed at the terminal\n"
           "  --unprotect    remove the protection; reads the passphrase once\n"
           "  --change-passphrase\n"
           "                 reads the passphrase, then the new one twice\n"
           "  --help         show this text and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "The Help page shows the folder in use.\n";
}

std::string VersionText() {
    return std::string("Tallivant ") + TALLIVANT_VERSION + "\n";
}

} // namespace tallivant::app
