/*
 * Tests how CTallivantApp starts on a folder. It takes the folder's lock, or stops with one
 * message when the lock is held or unusable. It finishes an interrupted restore and clears
 * leftover temporary files, and it asks for a protected folder's passphrase through its dialog.
 * Message boxes are scripted, so each request is recorded rather than shown, and other processes
 * stand in for a second session.
 */
#include "app/CTallivantApp.h"
#include "app/logic/FolderFiles.h"
#include "core/FileSeals.h"
#include "core/FolderLock.h"
#include "platform/MessageBoxes.h"
#include "privacy/CPassphraseDialog.h"
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/FolderBackups.h"
#include "privacy/logic/FolderProtection.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WaitingChild.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tallivant::app {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        // Each box is answered with 1 and kept in shown; the lambda captures this, which is why
        // the destructor clears the script.
        MessageBoxes::setScript([this](const MessageRequest& request) {
            shown.push_back(request);
            return 1;
        });
        dir.Write("monitor.sav", {0, 0, 0, 0});
        // Three names shaped like temporary save files: a successful start must remove them, and a
        // refused start must keep them.
        dir.Write("monitor.sav.tmp-0123456789ab", {'t'});
        dir.Write("creditor.sav.tmp-4242-1", {'t'});
        dir.Write("creditor-plan.json.tmp-4242-2", {'t'});
    }
    ~SessionTest() override { MessageBoxes::clearScript(); }

    TempDirectory dir;
    std::vector<MessageRequest> shown;
};

TEST_F(SessionTest, ASecondStartOnTheSameFolderSaysSoAndChangesNothing) {
    // The first session runs apart from this one; its app is static, so the app outlives the
    // lambda's return.
    WaitingChild first([&] {
        static CTallivantApp running;
        running.BeginSession(dir.Path());
    });
    // Taken after the first session has started, so only the second start's effect is compared.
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
    // A directory under the lock file's name cannot be used as the lock.
    std::filesystem::create_directory(dir.File(FolderLock::kFileName));
    const std::vector<std::string> before = dir.Names();
    CTallivantApp app;
    EXPECT_FALSE(app.BeginSession(dir.Path()));
    EXPECT_EQ(app.ExitCode(), 1);
    ASSERT_EQ(shown.size(), 1u);
    const std::string folder = dir.Path();
    // The message names the full lock path, the test folder plus the lock file's name, and says
    // what is wrong with it.
    EXPECT_EQ(shown[0].text, u"Tallivant cannot use its lock file " +
                                 std::u16string(folder.begin(), folder.end()) +
                                 u"/.tallivant.lock, which keeps two copies of Tallivant from "
                                 u"working on the same logs: it is a folder. Remove it and start "
                                 u"Tallivant again.");
    EXPECT_EQ(dir.Names(), before);
}

// A restore that was killed part-way is finished too, before any page reads.
TEST_F(SessionTest, AStartHoldsTheFolderAndClearsWhatKilledSavesLeft) {
    const Bytes restored = {1, 2, 3, 4};
    // The journal holds one file, monitor.sav as 1, 2, 3, 4, which replaces the four zeros the
    // fixture wrote.
    dir.Write(FolderBackups::kRestoreJournalName,
              BackupArchive{0, BackupReason::Import, {{"monitor.sav", restored}}}.Bytes());
    CTallivantApp app;
    EXPECT_TRUE(app.BeginSession(dir.Path()));
    EXPECT_EQ(app.ExitCode(), 0);
    EXPECT_TRUE(shown.empty());
    // The journal and all three temporary files are gone; only the lock and the restored file
    // remain.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{FolderLock::kFileName, "monitor.sav"}));
    EXPECT_EQ(dir.Read("monitor.sav"), restored);
    // Checked from another process, which must find the folder held after BeginSession has
    // returned.
    const ChildOutcome other = RunInChild([&] {
        FolderLock lock;
        return std::string(lock.Acquire(dir.Path()) == FolderLock::Outcome::HeldElsewhere
                               ? "held elsewhere"
                               : "not held");
    });
    EXPECT_EQ(other.output, "held elsewhere");
}

// A protected folder asks for its passphrase before anything is read: a
// wrong one is said so in the window and asked again, the right one opens the
// folder's files; Quit ends the start with nothing read or written.
TEST_F(SessionTest, AProtectedFolderAsksForItsPassphraseUntilItOpensOrTheUserQuits) {
    int argc = 1;
    char name[] = "test_session";
    char* argv[] = {name, nullptr};
    // The dialogs need a QApplication; argv keeps the null entry after the program name.
    QApplication application(argc, argv);
    FolderProtection protection(dir.Path(), FolderFileNames(), PosixFileSystem::Instance(),
                                KeyDerivationLimits{1, 8192});
    SecretBytes right(5);
    std::memcpy(right.data(), "right", 5);
    ASSERT_TRUE(protection.Protect(right).done());
    // Clears any seal left for the folder, so later checks of FileSeals::For show only what
    // OpenProtectedFolder set.
    FileSeals::Use(dir.Path(), nullptr);

    // Types each answer into the dialog as it asks; an empty answer is Quit.
    std::vector<QString> answers;
    std::vector<QString> refusals;
    QTimer typist;
    // A zero-interval timer fires whenever the event loop is idle, including inside the dialog's
    // own modal loop, and answers one question per firing.
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* ask = qobject_cast<CPassphraseDialog*>(QApplication::activeModalWidget());
        // Firings with no visible passphrase dialog, or with no answers left, do nothing.
        if (ask == nullptr || !ask->isVisible() || answers.empty()) {
            return;
        }
        auto* problem = ask->findChild<QLabel*>(QStringLiteral("passphraseProblem"));
        // Records what the dialog showed when it asked: the problem label's accessible name, or
        // empty if the label was hidden.
        refusals.push_back(problem->isVisible() ? problem->accessibleName() : QString());
        const QString answer = answers.front();
        answers.erase(answers.begin());
        if (answer.isEmpty()) {
            ask->reject();
            return;
        }
        ask->findChild<QLineEdit*>()->setText(answer);
        ask->accept();
    });
    typist.start(0);

    const auto before = [&] {
        std::vector<Bytes> all;
        for (const std::string& file : dir.Names()) {
            all.push_back(dir.Read(file));
        }
        return all;
    }();
    // Worked case: the first asking shows no problem and gets "wrong"; the second shows the
    // refusal and gets the empty answer, so the user quits with exit code 0 and no seal.
    answers = {QStringLiteral("wrong"), QString()};
    CTallivantApp quitting;
    EXPECT_FALSE(quitting.OpenProtectedFolder(dir.Path()));
    EXPECT_EQ(quitting.ExitCode(), 0);
    EXPECT_EQ(FileSeals::For(dir.Path()), nullptr);
    const std::vector<QString> quitRefusals = refusals;
    EXPECT_EQ(
        quitRefusals,
        (std::vector<QString>{
            QString(), QStringLiteral("That is not the passphrase of this folder. Try again.")}));

    refusals.clear();
    // "Right" is refused, and "right" opens the folder on the second asking.
    answers = {QStringLiteral("Right"), QStringLiteral("right")};
    CTallivantApp opening;
    EXPECT_TRUE(opening.OpenProtectedFolder(dir.Path()));
    EXPECT_EQ(refusals.size(), 2u);
    EXPECT_NE(FileSeals::For(dir.Path()), nullptr);
    FileSeals::Use(dir.Path(), nullptr);
    std::vector<Bytes> after;
    for (const std::string& file : dir.Names()) {
        after.push_back(dir.Read(file));
    }
    // Opening the folder read its files and wrote none of them.
    EXPECT_EQ(after, before);
}

} // namespace

} // namespace tallivant::app
