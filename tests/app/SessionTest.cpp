#include "app/CTallivantApp.h"
#include "core/FolderLock.h"
#include "platform/MessageBoxes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WaitingChild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        MessageBoxes::setScript([this](const MessageRequest& request) {
            shown.push_back(request);
            return 1;
        });
        dir.Write("monitor.sav", {0, 0, 0, 0});
        dir.Write("monitor.sav.tmp-0123456789ab", {'t'});
        dir.Write("creditor.sav.tmp-4242-1", {'t'});
        dir.Write("creditor-plan.json.tmp-4242-2", {'t'});
    }
    ~SessionTest() override { MessageBoxes::clearScript(); }

    TempDirectory dir;
    std::vector<MessageRequest> shown;
};

TEST_F(SessionTest, ASecondStartOnTheSameFolderSaysSoAndChangesNothing) {
    WaitingChild first([&] {
        static CTallivantApp running;
        running.BeginSession(dir.Path());
    });
    const std::vector<std::string> before = dir.Names();

    CTallivantApp second;
    EXPECT_FALSE(second.BeginSession(dir.Path()));
    EXPECT_EQ(second.ExitCode(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Tallivant is already running with the logs in this folder.");
    EXPECT_EQ(shown[0].caption, u"Tallivant");
    EXPECT_EQ(dir.Names(), before);
}

// A lock that cannot be taken stops the start as a held one does, with what
// is wrong with it; what looks like a killed save's temporary file may be
// another session's save under way, so it stays.
TEST_F(SessionTest, ALockFileThatCannotBeTakenStopsTheStartAndChangesNothing) {
    std::filesystem::create_directory(dir.File(FolderLock::kFileName));
    const std::vector<std::string> before = dir.Names();
    CTallivantApp app;
    EXPECT_FALSE(app.BeginSession(dir.Path()));
    EXPECT_EQ(app.ExitCode(), 1);
    ASSERT_EQ(shown.size(), 1u);
    const std::string folder = dir.Path();
    EXPECT_EQ(shown[0].text, u"Tallivant cannot use its lock file " +
                                 std::u16string(folder.begin(), folder.end()) +
                                 u"/.tallivant.lock, which keeps two copies of Tallivant from "
                                 u"working on the same logs: it is a folder. Remove it and start "
                                 u"Tallivant again.");
    EXPECT_EQ(dir.Names(), before);
}

TEST_F(SessionTest, AStartHoldsTheFolderAndClearsWhatKilledSavesLeft) {
    CTallivantApp app;
    EXPECT_TRUE(app.BeginSession(dir.Path()));
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{FolderLock::kFileName, "monitor.sav"}));
    const ChildOutcome other = RunInChild([&] {
        FolderLock lock;
        return std::string(lock.Acquire(dir.Path()) == FolderLock::Outcome::HeldElsewhere
                               ? "held elsewhere"
                               : "not held");
    });
    EXPECT_EQ(other.output, "held elsewhere");
}

} // namespace
