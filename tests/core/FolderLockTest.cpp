#include "core/FolderLock.h"
#include "core/AtomicSave.h"
#include "core/LogFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Outcome = FolderLock::Outcome;

std::string OutcomeInChild(const std::string& folder) {
    return RunInChild([&] {
               FolderLock lock;
               switch (lock.Acquire(folder)) {
               case Outcome::Held:
                   return std::string("held");
               case Outcome::HeldElsewhere:
                   return std::string("held elsewhere");
               case Outcome::Unavailable:
                   break;
               }
               return std::string("unavailable");
           })
        .output;
}

// A second session on the folder is told so, while it lasts; a session that
// crashed leaves nothing that stops the next, and one that ended cleanly
// leaves no file behind.
TEST(FolderLockTest, OneSessionPerFolderUntilItEndsHoweverItEnds) {
    TempDirectory dir;
    TempDirectory otherDir;
    {
        WaitingChild first([&] {
            static FolderLock lock;
            lock.Acquire(dir.Path());
        });
        EXPECT_EQ(OutcomeInChild(dir.Path()), "held elsewhere");
        EXPECT_EQ(OutcomeInChild(otherDir.Path()), "held");
        first.Kill(); // as a crash would end it
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{FolderLock::kFileName});

    FolderLock lock;
    EXPECT_EQ(lock.Acquire(dir.Path()), Outcome::Held);
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(OutcomeInChild(dir.Path()), "held elsewhere");
    // Within one process too, a second lock on the folder is refused.
    FolderLock second;
    EXPECT_EQ(second.Acquire(dir.Path()), Outcome::HeldElsewhere);
    lock.Release();
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_EQ(second.Acquire(dir.Path()), Outcome::Held);
}

// Where no lock can be made the program runs without one rather than not at all.
TEST(FolderLockTest, AFolderWhereNoLockCanBeMadeIsNoObstacle) {
    for (const auto& [step, error] : {std::pair{FaultyFileSystem::Step::CreateTemporary, EROFS},
                                      std::pair{FaultyFileSystem::Step::Lock, ENOLCK}}) {
        TempDirectory dir;
        FaultyFileSystem fs(step, error);
        FolderLock lock(fs);
        EXPECT_EQ(lock.Acquire(dir.Path()), Outcome::Unavailable);
        EXPECT_FALSE(lock.Held());
    }
}

// Saves killed at random moments: the log is always either the old bytes or
// the new ones, and the next start, holding the folder, finds the lock free
// and leaves no temporary file.
TEST(FolderLockTest, SavesKilledAtRandomLeaveTheOldOrTheNewLogAndTheNextStartCleansUp) {
    TempDirectory dir;
    const Bytes small(3000, 'a');
    const Bytes large(200000, 'b');
    dir.Write("monitor.sav", small);
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delay(0, 15000);
    int killedWithTemporary = 0;
    for (int run = 0; run < 50; ++run) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // What the program does: hold the folder, read the log, save it.
            FolderLock lock;
            lock.Acquire(dir.Path());
            LogFile file("monitor.sav", dir.Path());
            file.Load([](ArchiveReader&) {});
            const ssize_t ignored = ::write(ready[1], "r", 1);
            (void)ignored;
            for (unsigned i = 0;; ++i) {
                file.Save(i % 2 ? small : large);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        const Bytes now = dir.Read("monitor.sav");
        ASSERT_TRUE(now == small || now == large) << "run " << run << ": " << now.size();
        killedWithTemporary += dir.Names().size() > 2 ? 1 : 0;

        FolderLock next;
        ASSERT_EQ(next.Acquire(dir.Path()), Outcome::Held) << "run " << run;
        RemoveLeftoverTemporaries(PosixFileSystem::Instance(), dir.File("monitor.sav"));
        ASSERT_EQ(dir.Names(), (std::vector<std::string>{FolderLock::kFileName, "monitor.sav"}));
    }
    RecordProperty("KilledWithATemporaryFile", killedWithTemporary);
}

} // namespace
