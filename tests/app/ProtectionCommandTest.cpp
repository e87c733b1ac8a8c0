/*
 * Drives RunProtectionCommand the way the command line would, with memory streams for standard
 * input, output and error. It goes through one fixed sequence of protect, change and unprotect
 * steps on a temporary folder. After each step it checks the status, a phrase of the message,
 * whether the folder's files changed, and that exactly one backup was added for each change.
 */
#include "app/logic/ProtectionCommand.h"
#include "app/logic/CommandLine.h"
#include "app/logic/FolderFiles.h"
#include "core/FileSeal.h"
#include "privacy/logic/FolderBackups.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace tallivant::app {

using namespace test_support;

namespace {

struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command on folder with input as its standard input.
CommandRun RunOnFolder(const TempDirectory& folder, std::string_view option, std::string input) {
    const std::vector<std::string_view> arguments = {"--folder", folder.Path(), option};
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_NE(line.action, CommandLine::Action::Error) << line.error;
    // fmemopen reads straight from input's buffer, which lives until the function returns, and the
    // stream is closed before that.
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    // open_memstream allocates the text and sets the pointer and size only on flush or close, so
    // the texts are read only after the fclose calls.
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    CommandRun run;
    run.status = RunProtectionCommand(line, in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    // Copied into the result, then the buffers open_memstream allocated are freed.
    run.out = outText;
    run.err = errText;
    std::free(outText);
    std::free(errText);
    return run;
}

// The files of the folder; the backups are counted apart.
std::map<std::string, std::vector<std::uint8_t>> FolderContent(const TempDirectory& folder) {
    std::map<std::string, std::vector<std::uint8_t>> all;
    for (const std::string& name : folder.Names()) {
        // Directories are skipped, so the backups folder is not part of the compared content.
        if (!std::filesystem::is_directory(folder.File(name))) {
            all[name] = folder.Read(name);
        }
    }
    return all;
}

std::size_t BackupCount(const TempDirectory& folder) {
    const std::string backups = folder.File(FolderBackups::kFolderName);
    // Before the first change there is no backups folder, which counts as no backups.
    if (!std::filesystem::exists(backups)) {
        return 0;
    }
    const auto entries = std::filesystem::directory_iterator(backups);
    return static_cast<std::size_t>(
        std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
}

TEST(ProtectionCommandTest, EachChangeReadsItsPassphrasesAndAWrongOneChangesNothing) {
    TempDirectory folder;
    // Each file holds the bytes of its own name, so every file differs and any change to one
    // shows.
    for (const std::string& name : FolderFileNames()) {
        folder.Write(name, std::vector<std::uint8_t>(name.begin(), name.end()));
    }
    const auto plain = FolderContent(folder);
    struct Step {
        std::string_view option;
        std::string input;
        int status;
        const char* said;
        bool changes;
    } steps[] = {
        {"--unprotect", "any\n", 1, "not protected", false},
        {"--protect", "one\ntwo\n", 1, "differ", false},
        {"--protect", "\n\n", 1, "empty", false},
        {"--protect", "", 1, "no passphrase", false},
        {"--protect", "first words\nfirst words\n", 0, "protected", true},
        {"--protect", "again\nagain\n", 1, "protected already", false},
        {"--unprotect", "First words\n", 1, "not the passphrase", false},
        {"--change-passphrase", "wrong\nnew\nnew\n", 1, "not the passphrase", false},
        {"--change-passphrase", "first words\nnew\nnews\n", 1, "differ", false},
        {"--change-passphrase", "first words\r\nsecond\r\nsecond\r\n", 0, "new passphrase", true},
        {"--unprotect", "first words\n", 1, "not the passphrase", false},
        {"--unprotect", "second", 0, "not protected", true},
    };
    // Step by step: unprotect fails before any protection; protect needs two equal, non-empty
    // lines; "First words" is refused, so case matters. A change reads the old passphrase, then
    // the new one twice. Lines ending in \r\n are accepted, and so is a last line without a
    // newline.
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.option) + " " + step.input);
        const auto before = FolderContent(folder);
        const std::size_t backups = BackupCount(folder);
        const CommandRun run = RunOnFolder(folder, step.option, step.input);
        EXPECT_EQ(run.status, step.status);
        // The phrase is looked for in the output after success and in the error text after
        // failure.
        EXPECT_NE((run.status == 0 ? run.out : run.err).find(step.said), std::string::npos)
            << run.out << run.err;
        EXPECT_EQ(FolderContent(folder) != before, step.changes);
        // A backup before each change made, none when nothing is changed.
        EXPECT_EQ(BackupCount(folder) - backups, step.changes ? 1u : 0u);
    }
    // After the final unprotect, the files match their first contents byte for byte.
    EXPECT_EQ(FolderContent(folder), plain);
}

} // namespace

} // namespace tallivant::app
