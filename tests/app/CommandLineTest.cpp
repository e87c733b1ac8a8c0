/*
 * Checks ParseCommandLine against tables of argument lists, each giving the action, the folder
 * choice and the path it must yield, and checks the usage and version texts.
 */
#include "app/logic/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::app {

using namespace test_support;

namespace {
// Lets a test pass a braced list of string literals straight to the parser.
CommandLine parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}
} // namespace

TEST(CommandLineTest, ChoosesTheFolder) {
    using Folder = CommandLine::Folder;
    const struct {
        std::vector<std::string_view> arguments;
        Folder folder;
        std::string path;
    } cases[] = {
        {{}, Folder::Current, ""},
        {{"--folder", "/tmp/logs"}, Folder::Given, "/tmp/logs"},
        {{"--folder=My Logs"}, Folder::Given, "My Logs"},
        // A folder whose name looks like an option is still a folder.
        {{"--folder", "--documents"}, Folder::Given, "--documents"},
        {{"--documents"}, Folder::Documents, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        // Every folder case must also parse as a plain Run; streaming line.error makes a failure
        // show the parser's own reason.
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.error;
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.folderPath, c.path);
    }
}

// Help wins over version in either order, and "-platform offscreen" before --version is let
// through. A folder needs a non-empty value and excludes --documents. Each protection action needs
// --folder, and only one of them may be given.
TEST(CommandLineTest, HelpAndVersionWinWhereverTheyStand) {
    using Action = CommandLine::Action;
    const struct {
        std::vector<std::string_view> arguments;
        Action action;
    } cases[] = {
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"--version", "--help"}, Action::Help},
        {{"-platform", "offscreen", "--version"}, Action::Version},
        {{"--folder"}, Action::Error},
        {{"--folder="}, Action::Error},
        {{"--folder", ""}, Action::Error},
        {{"--folder", "a", "--documents"}, Action::Error},
        {{"--colour"}, Action::Error},
        {{"extra"}, Action::Error},
        {{"--folder", "a", "--protect"}, Action::Protect},
        {{"--unprotect", "--folder=a"}, Action::Unprotect},
        {{"--folder", "a", "--change-passphrase"}, Action::ChangePassphrase},
        // A passphrase belongs to a folder named on purpose, and one change at a time.
        {{"--protect"}, Action::Error},
        {{"--documents", "--protect"}, Action::Error},
        {{"--folder", "a", "--protect", "--unprotect"}, Action::Error},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        // The first argument labels a failing case; no case in this table is empty, so front()
        // always has an element.
        EXPECT_EQ(line.action, c.action) << c.arguments.front();
        // Each refused line must also carry a message.
        if (c.action == Action::Error) {
            EXPECT_FALSE(line.error.empty());
        }
    }
    // With a value after it, the message still names the unknown option itself.
    EXPECT_EQ(parse({"--colour", "x"}).error, "unknown argument: --colour");
}

TEST(CommandLineTest, UsageNamesEveryOptionAndVersionTheProgram) {
    const std::string usage = UsageText("tallivant");
    // The first line of the usage is built from the name passed in.
    EXPECT_TRUE(usage.starts_with("Usage: tallivant [--folder DIR | --documents]\n"));
    for (const char* option : {"--folder DIR", "--documents", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // Only the start is fixed, so the rest of the version text may change.
    EXPECT_TRUE(VersionText().starts_with("Tallivant 1."));
}

} // namespace tallivant::app
