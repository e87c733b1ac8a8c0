#include "core/FolderLock.h"
#include "core/AtomicSave.h"
#include "core/LogFile.h"
#include "core/TextConversion.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WaitingChild.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tallivant::core {

using namespace test_support;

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
               case Outcome::Refused:
                   break;
               }
               return std::string("refused");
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

std::u16string Problem(const std::string& folder, const std::u16string& what) {
    return u"Tallivant cannot use its lock file " + std::u16string(folder.begin(), folder.end()) +
           u"/.tallivant.lock, which keeps two copies of Tallivant from working on the same "
           u"logs: " +
           what;
}

// Anything in the lock file's place that is not a regular file of this user,
// and a lock that cannot be taken at all, stops the session with a message
// naming the file; nothing is made or followed on the way.
TEST(FolderLockTest, ALockFileThatCannotBeTakenRefusesTheSessionAndSaysWhy) {
    const std::u16string removeIt = u" Remove it and start Tallivant again.";
    struct Case {
        const char* what;
        std::function<void(const TempDirectory&)> make;
        FaultyFileSystem::Step failing;
        int error;
        std::u16string problem;
    };
    const std::string lock = FolderLock::kFileName;
    const std::vector<Case> cases = {
        {"a link to nowhere",
         [&](const TempDirectory& dir) {
             std::filesystem::create_symlink("elsewhere", dir.File(lock));
         },
         FaultyFileSystem::Step::None, 0, u"it is a symbolic link." + removeIt},
        {"a link to a file",
         [&](const TempDirectory& dir) {
             dir.Write("elsewhere", {});
             std::filesystem::create_symlink(dir.File("elsewhere"), dir.File(lock));
         },
         FaultyFileSystem::Step::None, 0, u"it is a symbolic link." + removeIt},
        {"a folder",
         [&](const TempDirectory& dir) { std::filesystem::create_directory(dir.File(lock)); },
         FaultyFileSystem::Step::None, 0, u"it is a folder." + removeIt},
        {"a pipe", [&](const TempDirectory& dir) { ::mkfifo(dir.File(lock).c_str(), 0600); },
         FaultyFileSystem::Step::None, 0, u"it is not a regular file." + removeIt},
        {"a file that cannot be opened", [](const TempDirectory&) {},
         FaultyFileSystem::Step::CreateTemporary, EACCES, u"Access to .tallivant.lock was denied."},
        {"a file system without locks", [](const TempDirectory&) {}, FaultyFileSystem::Step::Lock,
         ENOLCK,
         u"it cannot be locked on this file system. A locking violation occurred while "
         u"accessing .tallivant.lock."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        c.make(dir);
        const std::vector<std::string> before = dir.Names();
        FaultyFileSystem fs(c.failing, c.error);
        FolderLock lock(fs);
        EXPECT_EQ(lock.Acquire(dir.Path()), Outcome::Refused);
        EXPECT_FALSE(lock.Held());
        EXPECT_EQ(lock.Problem(), Problem(dir.Path(), c.problem));
        if (c.failing != FaultyFileSystem::Step::Lock) {
            EXPECT_EQ(dir.Names(), before);
        }
        // Refused, it holds nothing that would stop a session once the file is fixed.
        if (c.failing == FaultyFileSystem::Step::None) {
            std::filesystem::remove(dir.File(FolderLock::kFileName));
            EXPECT_EQ(OutcomeInChild(dir.Path()), "held");
        }
    }
}

// Another user's lock file: refused whether this user may open it (root, or a
// file others may write) or not; held by another user's session, it is held
// elsewhere.
TEST(FolderLockTest, AnotherUsersLockFileIsRefusedUnlessTheirSessionHoldsIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
    constexpr uid_t kOtherUser = 65534;
    const std::u16string notOurs =
        u"it belongs to another user. If no copy of Tallivant is working on this folder, remove "
        u"it and start Tallivant again.";
    TempDirectory dir;
    ::chmod(dir.Path().c_str(), 0777);
    dir.Write(FolderLock::kFileName, {});
    ::chmod(dir.File(FolderLock::kFileName).c_str(), 0600);
    ASSERT_EQ(::chown(dir.File(FolderLock::kFileName).c_str(), kOtherUser, kOtherUser), 0);
    {
        FolderLock lock;
        EXPECT_EQ(lock.Acquire(dir.Path()), Outcome::Refused);
        EXPECT_EQ(lock.Problem(), Problem(dir.Path(), notOurs));
    }
    // Root's own 0600 lock file, seen by another user who may not open it.
    ASSERT_EQ(::chown(dir.File(FolderLock::kFileName).c_str(), 0, 0), 0);
    const auto asOtherUser = [&] {
        return RunInChild([&] {
                   if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) {
                       return std::string("could not drop privileges");
                   }
                   FolderLock lock;
                   if (lock.Acquire(dir.Path()) == Outcome::HeldElsewhere) {
                       return std::string("held elsewhere");
                   }
                   return Utf16ToUtf8(lock.Problem());
               })
            .output;
    };
    EXPECT_EQ(asOtherUser(), Utf16ToUtf8(Problem(dir.Path(), notOurs)));
    ::chmod(dir.File(FolderLock::kFileName).c_str(), 0644);
    FolderLock held;
    ASSERT_EQ(held.Acquire(dir.Path()), Outcome::Held);
    EXPECT_EQ(asOtherUser(), "held elsewhere");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{FolderLock::kFileName});
}

// The lock file removed, or removed and made again, under a running session:
// a second session still finds the folder held.
TEST(FolderLockTest, ALockFileRemovedOrMadeAgainUnderARunningSessionLetsNoSecondIn) {
    for (const bool madeAgain : {false, true}) {
        SCOPED_TRACE(madeAgain ? "made again" : "removed");
        TempDirectory dir;
        WaitingChild first([&] {
            static FolderLock lock;
            lock.Acquire(dir.Path());
        });
        ASSERT_TRUE(std::filesystem::remove(dir.File(FolderLock::kFileName)));
        if (madeAgain) {
            dir.Write(FolderLock::kFileName, {});
        }
        EXPECT_EQ(OutcomeInChild(dir.Path()), "held elsewhere");
        EXPECT_EQ(OutcomeInChild(dir.Path()), "held elsewhere");
    }
}

// Replaces the lock file with a new one (same folder, so same device, but
// another inode) just after the first lock on it is taken.
class ReplacingLockFile : public PosixFileSystem {
public:
    explicit ReplacingLockFile(std::string path) : path_(std::move(path)) {}
    int Flock(int fd, int operation) override {
        const int r = PosixFileSystem::Flock(fd, operation);
        struct stat info {};
        if (!replaced_ && r == 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            replaced_ = true;
            ::unlink(path_.c_str());
            ::close(::open(path_.c_str(), O_WRONLY | O_CREAT, 0644));
        }
        return r;
    }

private:
    std::string path_;
    bool replaced_ = false;
};

// A lock file removed and made again while a session locks it is not taken
// as the one held: the session locks the file the name now shows.
TEST(FolderLockTest, ALockFileReplacedWhileItIsLockedIsLockedAgainUnderItsName) {
    TempDirectory dir;
    ReplacingLockFile fs(dir.File(FolderLock::kFileName));
    FolderLock lock(fs);
    ASSERT_EQ(lock.Acquire(dir.Path()), Outcome::Held);
    const int named = ::open(dir.File(FolderLock::kFileName).c_str(), O_RDONLY);
    ASSERT_GE(named, 0);
    EXPECT_NE(::flock(named, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(named);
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
        ChildProcess saver([&](int ready) {
            // What the program does: hold the folder, read the log, save it.
            FolderLock lock;
            lock.Acquire(dir.Path());
            LogFile file("monitor.sav", dir.Path());
            file.Load([](ArchiveReader& reader) { reader.Skip(reader.Remaining()); });
            ChildProcess::Report(ready, "r");
            for (unsigned i = 0;; ++i) {
                file.Save(i % 2 ? small : large);
            }
        });
        ASSERT_EQ(saver.Read(1), "r");
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        saver.Kill();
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

} // namespace tallivant::core
