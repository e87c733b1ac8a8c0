/*
 * Carries out the passphrase commands without a window. It takes the folder's lock, lets
 * FolderBackups finish a restore, and calls TidyUnkeyed. Then it reads passphrases from a stream
 * and asks FolderProtection to protect, unprotect or change the key of the files FolderFileNames
 * lists. Each passphrase is read one line at a time into SecretBytes, with terminal echo turned
 * off by a scoped guard while the line is read. Every refusal before a change prints its reason
 * and returns 1.
 */
#include "app/logic/ProtectionCommand.h"

#include "app/logic/FolderFiles.h"
#include "core/FolderLock.h"
#include "core/TextConversion.h"
#include "privacy/logic/BackupWatch.h"
#include "privacy/logic/FolderBackups.h"
#include "privacy/logic/FolderProtection.h"

#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace tallivant::app {

namespace {

// Hides what is typed at a terminal while it lives.
class UnseenTyping {
public:
    // Echo is turned off only when in is a terminal whose settings could be read. hidden_ records
    // that, so the destructor restores exactly what was saved and leaves a pipe or file untouched.
    explicit UnseenTyping(std::FILE* in) : fd_(fileno(in)) {
        if (::isatty(fd_) && ::tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
            // TCSAFLUSH also throws away input received but not yet read, so nothing typed before
            // the prompt is taken as part of the passphrase.
            hidden_ = ::tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~UnseenTyping() {
        if (hidden_) {
            ::tcsetattr(fd_, TCSAFLUSH, &saved_);
        }
    }
    // A copy would restore the saved settings a second time when it is destroyed.
    UnseenTyping(const UnseenTyping&) = delete;
    UnseenTyping& operator=(const UnseenTyping&) = delete;
    bool hidden() const { return hidden_; }

private:
    int fd_;
    termios saved_{};
    bool hidden_ = false;
};

// One passphrase, a line of in without its end; none (with the reason in
// problem) when there is none, it is empty or longer than a passphrase may be.
std::optional<SecretBytes> ReadPassphraseLine(std::FILE* in, std::FILE* err, const char* prompt,
                                              std::string& problem) {
    const bool terminal = ::isatty(fileno(in));
    if (terminal) {
        std::fputs(prompt, err);
        std::fflush(err);
    }
    // The buffer is sized one byte past the limit. With a limit of 4, "abcd\r" fills five bytes
    // and loses the '\r' below, so it is accepted, while "abcde" fits but fails the size check.
    SecretBytes line(KeyFile::kMaxPassphraseBytes + 1);
    std::size_t size = 0;
    bool ended = false;
    bool tooLong = false;
    {
        // Echo comes back when this block ends, before the newline below is written, whether
        // reading stopped at a newline or at end of input.
        const UnseenTyping unseen(in);
        // Reading goes on past a full buffer up to the newline. The overlong rest of the line is
        // used up here instead of being read as the next passphrase.
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
            if (c == '\n') {
                ended = true;
                break;
            }
            if (size < line.capacity()) {
                line.data()[size++] = static_cast<std::uint8_t>(c);
            } else {
                // Bytes past the buffer's capacity are dropped, but they mark the line as too
                // long.
                tooLong = true;
            }
        }
    }
    if (terminal) {
        // The Enter key was not echoed, so a newline is written to move past the prompt.
        std::fputs("\n", err);
    }
    // A line ended as on another system.
    if (size > 0 && line.data()[size - 1] == '\r') {
        --size;
    }
    line.resize(size);
    // End of input before any byte means no passphrase was given. A line with nothing before its
    // end, or only a '\r', counts as empty.
    if (!ended && size == 0) {
        problem = "no passphrase was given";
    } else if (size == 0) {
        problem = "a passphrase cannot be empty";
    } else if (tooLong || size > KeyFile::kMaxPassphraseBytes) {
        problem = "a passphrase may have at most " + std::to_string(KeyFile::kMaxPassphraseBytes) +
                  " bytes";
    } else {
        return line;
    }
    return std::nullopt;
}

// A new passphrase, typed twice alike.
std::optional<SecretBytes> ReadNewPassphrase(std::FILE* in, std::FILE* err, std::string& problem) {
    std::optional<SecretBytes> first = ReadPassphraseLine(in, err, "New passphrase: ", problem);
    if (!first) {
        return std::nullopt;
    }
    const std::optional<SecretBytes> again =
        ReadPassphraseLine(in, err, "The new passphrase again: ", problem);
    if (!again) {
        return std::nullopt;
    }
    // Nothing is changed unless both typings match; a mismatch returns the same refusal as any
    // other reading problem.
    if (!first->sameAs(*again)) {
        problem = "the two new passphrases differ";
        return std::nullopt;
    }
    return first;
}

// Status 1 here always means the folder was left as it was.
int ProtectionRefused(std::FILE* err, const std::string& reason) {
    std::fprintf(err, "tallivant: %s; nothing was changed.\n", reason.c_str());
    return 1;
}

} // namespace

int RunProtectionCommand(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
    const std::string& folder = line.folderPath;
    // The lock is held until the command returns, so a running copy of the program using this
    // folder cannot change files under it.
    FolderLock lock;
    switch (lock.Acquire(folder)) {
    case FolderLock::Outcome::Held:
        break;
    case FolderLock::Outcome::HeldElsewhere:
        return ProtectionRefused(err, "Tallivant is running with the logs in " + folder);
    case FolderLock::Outcome::Refused:
        std::fprintf(err, "tallivant: %s\n", Utf16ToUtf8(lock.Problem()).c_str());
        return 1;
    }
    // A restore left pending is finished before protection is looked at; if that fails, the
    // command stops with nothing changed.
    if (const auto problem = FolderBackups(folder, FolderFileNames()).FinishRestore()) {
        std::fprintf(err, "tallivant: %s\n", Utf16ToUtf8(*problem).c_str());
        return 1;
    }
    FolderProtection protection(folder, FolderFileNames());
    // The step to run before a change is set before any of the three actions, so it is in place
    // whichever one follows.
    protection.setBeforeChange(BackupBeforeProtectionChange(folder, FolderFileNames()));
    protection.TidyUnkeyed();
    std::string problem;
    ProtectionOutcome outcome;
    // Holds the words that end the success message, chosen by the action taken.
    const char* done = "";
    switch (line.action) {
    case CommandLine::Action::Protect: {
        if (protection.Protected()) {
            return ProtectionRefused(err, "the folder " + folder + " is protected already");
        }
        const auto passphrase = ReadNewPassphrase(in, err, problem);
        if (!passphrase) {
            return ProtectionRefused(err, problem);
        }
        outcome = protection.Protect(*passphrase);
        done = "is protected with the passphrase now";
        break;
    }
    case CommandLine::Action::Unprotect: {
        if (!protection.Protected()) {
            return ProtectionRefused(err, "the folder " + folder + " is not protected");
        }
        const auto passphrase = ReadPassphraseLine(in, err, "Passphrase: ", problem);
        if (!passphrase) {
            return ProtectionRefused(err, problem);
        }
        outcome = protection.Unprotect(*passphrase);
        done = "is not protected any more";
        break;
    }
    case CommandLine::Action::ChangePassphrase: {
        if (!protection.Protected()) {
            return ProtectionRefused(err, "the folder " + folder + " is not protected");
        }
        const auto passphrase = ReadPassphraseLine(in, err, "Passphrase: ", problem);
        if (!passphrase) {
            return ProtectionRefused(err, problem);
        }
        const auto newPassphrase = ReadNewPassphrase(in, err, problem);
        if (!newPassphrase) {
            return ProtectionRefused(err, problem);
        }
        outcome = protection.ChangePassphrase(*passphrase, *newPassphrase);
        done = "opens with the new passphrase now";
        break;
    }
    // Any other action reaching here gets 2, the status main gives to command-line errors.
    default:
        return 2;
    }
    // The change itself can still fail, for example on a wrong passphrase; outcome.message says
    // why, and 1 is returned.
    if (!outcome.done()) {
        std::fprintf(err, "tallivant: %s\n", Utf16ToUtf8(outcome.message).c_str());
        return 1;
    }
    std::fprintf(out, "The folder %s %s.\n", folder.c_str(), done);
    return 0;
}

} // namespace tallivant::app
