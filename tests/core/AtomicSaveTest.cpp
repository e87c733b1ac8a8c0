/*
 * Tests the atomic save, `SaveFileAtomically`, and the two cleanup passes,
 * `RemoveLeftoverTemporaries` and `RemoveStaleTemporaries`, against the real POSIX file system and
 * against a `FaultyFileSystem` that fails one chosen step with a chosen errno. Each test starts
 * from a fresh `TempDirectory`, usually writes old content, and runs the save through `SaveError`.
 * It then checks the target's bytes, the folder listing, the modes, the owners and the open
 * descriptors. Local subclasses of `PosixFileSystem` override `Open`, `Link` or `Write` to record
 * temporary names, plant files at them, or kill the process mid-write. Anything that changes
 * process-wide state, such as an rlimit, a uid drop or `SIGKILL`, runs in a child through
 * `RunInChild` or `WaitingChild`.
 */
#include "core/AtomicSave.h"
#include "core/FileError.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WaitingChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Step = FaultyFileSystem::Step;

// `kNew` is 10000 bytes: more than the 4096 a faulty write lets through and more than the
// 1000-byte size limit set below, so both of those cases stop part-way through the data.
const Bytes kOld = {'o', 'l', 'd', ' ', 'l', 'o', 'g'};
const Bytes kNew(10000, 'n');

// Success gives an empty string, so tests check for success by comparing with `u""`. The name
// `monitor.sav` is passed as the name shown in every message, even when the path is a link or
// `loop-a`.
std::u16string SaveError(FileSystem& fs, const std::string& path, const Bytes& bytes) {
    try {
        SaveFileAtomically(fs, path, "monitor.sav", bytes.data(), bytes.size());
    } catch (const FileError& error) {
        return error.Message();
    }
    return {};
}

// Counts the entries of `/proc/self/fd`. The iterator's own descriptor is counted in both the
// before and after readings, so only a leaked descriptor makes them differ.
int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

// Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type bits, so
// the result compares directly with 0600 or 0640. The stat result is not checked, so a missing
// file reads as 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(AtomicSaveTest, ReplacesTheFileAndLeavesNothingElse) {
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    // An empty message means the save succeeded. The listing afterwards shows that no temporary
    // was left behind.
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
    EXPECT_EQ(dir.Read("monitor.sav"), kNew);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

// The step to fail, the errno injected there, and the message the user must then see.
struct FaultCase {
    Step step;
    int error;
    std::u16string text;
};

// Every step before the rename: the old file stays byte for byte, the temporary
// file is gone and no descriptor leaks.
TEST(AtomicSaveTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    // The table fixes how errno values map to messages: `EACCES`, `EROFS` and `EPERM` give access
    // denied; `ENOSPC` and `EFBIG` give disk full; `EWOULDBLOCK` gives a sharing violation;
    // `EMFILE` gives too many files; `EXDEV` gives the generic text.
    const std::vector<FaultCase> cases = {
        {Step::ReadLink, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::StatTarget, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::OpenForReading, EACCES, u"Access to monitor.sav was denied."},
        {Step::Lock, EWOULDBLOCK, u"A sharing violation occurred while accessing monitor.sav."},
        {Step::CreateTemporary, EACCES, u"Access to monitor.sav was denied."},
        {Step::CreateTemporary, EROFS, u"Access to monitor.sav was denied."},
        {Step::CreateTemporary, ENOSPC, u"Disk full while accessing monitor.sav."},
        {Step::CreateTemporary, EMFILE,
         u"Could not open monitor.sav because there are too many open files."},
        {Step::ChangeMode, EPERM, u"Access to monitor.sav was denied."},
        {Step::Write, ENOSPC, u"Disk full while accessing monitor.sav."},
        {Step::Write, EFBIG, u"Disk full while accessing monitor.sav."},
        {Step::Write, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::SyncFile, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::CloseFile, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::Rename, EACCES, u"Access to monitor.sav was denied."},
        {Step::Rename, EXDEV, u"An unknown error occurred while accessing monitor.sav."},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "step " << static_cast<int>(c.step) << " errno " << c.error);
        TempDirectory dir;
        dir.Write("monitor.sav", kOld);
        FaultyFileSystem fs(c.step, c.error);
        fs.AllowBytesBeforeWriteFails(4096); // a disk that fills part-way through
        // Taken after the faulty file system is built, so only descriptors opened by the save
        // itself can change the count.
        const int descriptors = OpenDescriptors();
        EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew), c.text);
        // Exactly one injected failure shows that the named step was actually reached, so no case
        // passes without testing anything.
        EXPECT_EQ(fs.Failures(), 1);
        EXPECT_EQ(dir.Read("monitor.sav"), kOld);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
}

TEST(AtomicSaveTest, AFailedFirstSaveCreatesNoFile) {
    // With no file in place, only steps that create or commit are tried, each with `ENOSPC`. An
    // empty folder afterwards means neither a temporary nor a half-made target survives.
    for (const Step step : {Step::CreateTemporary, Step::Write, Step::SyncFile, Step::Rename}) {
        TempDirectory dir;
        FaultyFileSystem fs(step, ENOSPC);
        EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew),
                  u"Disk full while accessing monitor.sav.");
        EXPECT_TRUE(dir.Names().empty());
    }
}

// After the rename the new content is in place: a failed directory sync is no
// failure of the save, but it is told, because the save may not survive a power
// cut; a file system that cannot sync folders at all is not worth a word.
TEST(AtomicSaveTest, AFailedDirectorySyncComesBackWithTheNewContentInPlace) {
    // `reported` is the errno expected in `directorySyncError`. `EIO` and `EMFILE` come back
    // unchanged, while `EINVAL` from the sync and `EACCES` or `EPERM` from opening the folder come
    // back as 0.
    struct Case {
        Step step;
        int error;
        int reported;
    };
    for (const Case& c :
         {Case{Step::SyncDirectory, EIO, EIO}, Case{Step::OpenDirectory, EMFILE, EMFILE},
          Case{Step::SyncDirectory, EINVAL, 0}, Case{Step::OpenDirectory, EACCES, 0},
          Case{Step::OpenDirectory, EPERM, 0}}) {
        SCOPED_TRACE(c.error);
        TempDirectory dir;
        dir.Write("monitor.sav", kOld);
        FaultyFileSystem fs(c.step, c.error);
        // Called directly, not through `SaveError`: a directory-sync failure does not throw, and
        // the outcome carries both the error and the identity of the written file.
        const AtomicSaveOutcome outcome = SaveFileAtomically(
            fs, dir.File("monitor.sav"), "monitor.sav", kNew.data(), kNew.size());
        EXPECT_EQ(outcome.directorySyncError, c.reported);
        EXPECT_EQ(dir.Read("monitor.sav"), kNew);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
        struct stat info {};
        ASSERT_EQ(::stat(dir.File("monitor.sav").c_str(), &info), 0);
        // The identity in the outcome must equal that of the file now at the path, so a caller can
        // later recognise the file it wrote.
        EXPECT_EQ(outcome.written, FileIdentity::Of(info));
    }
}

TEST(AtomicSaveTest, ARealFileSizeLimitIsADiskFullError) {
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    // Runs in a child because the signal disposition and the size limit apply to the whole process
    // and would otherwise affect the tests that follow.
    const ChildOutcome outcome = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::u16string text =
            SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew);
        // Each UTF-16 unit is narrowed to a char, which keeps these all-ASCII messages intact for
        // passing back from the child.
        return std::string(text.begin(), text.end());
    });
    const std::string& received = outcome.output;
    EXPECT_EQ(received, "Disk full while accessing monitor.sav.");
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

TEST(AtomicSaveTest, NewFilesAreOwnerOnlyAndRewrittenFilesKeepTheirMode) {
    TempDirectory dir;
    // A zero umask makes sure the 0600 seen below comes from the save and not from the process
    // mask. Because only `EXPECT` is used, the test always reaches the line that restores the old
    // mask.
    const mode_t oldMask = ::umask(0);
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
    EXPECT_EQ(ModeOf(dir.File("monitor.sav")), 0600u);

    ::chmod(dir.File("monitor.sav").c_str(), 0640);
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kOld), u"");
    // The replacement file must take on the 0640 of the file it replaces, not the 0600 given to
    // new files.
    EXPECT_EQ(ModeOf(dir.File("monitor.sav")), 0640u);
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    ::umask(oldMask);
}

TEST(AtomicSaveTest, AReadOnlyFileIsRefusedEvenWithPrivileges) {
    // The folder stays writable, so a rename alone could replace the file. The expected denial
    // shows the save honours the file's 0444 mode, whatever the caller's privileges.
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    ::chmod(dir.File("monitor.sav").c_str(), 0444);
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew),
              u"Access to monitor.sav was denied.");
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

TEST(AtomicSaveTest, AFileLockedByAnotherProgramIsASharingViolation) {
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    // A separate open file description holding an exclusive `flock` makes the save's own lock
    // attempt fail. Once it is closed, the same save succeeds.
    const int other = ::open(dir.File("monitor.sav").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew),
              u"A sharing violation occurred while accessing monitor.sav.");
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    ::close(other);
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
}

TEST(AtomicSaveTest, ADirectoryInTheFilesPlaceIsRefused) {
    TempDirectory dir;
    // A directory standing at the target path is refused and left in place.
    std::filesystem::create_directory(dir.File("monitor.sav"));
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew),
              u"Access to monitor.sav was denied.");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

// A data file kept elsewhere through a symbolic link: the save must update the
// file the link names and leave the link in place, whether the link is relative
// to its own folder, absolute, or one of a chain.
TEST(AtomicSaveTest, ASymbolicLinkStaysAndTheFileItNamesGetsTheNewContent) {
    struct LinkCase {
        const char* name;
        bool absolute;
        bool chained;
    };
    // Covers a link relative to its own folder, an absolute link, and a chain of two links.
    for (const LinkCase& c : {LinkCase{"relative", false, false}, LinkCase{"absolute", true, false},
                              LinkCase{"chain", false, true}}) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        std::filesystem::create_directory(dir.File("data"));
        dir.Write("data/monitor.sav", kOld);
        ::chmod(dir.File("data/monitor.sav").c_str(), 0640);
        // A relative target is resolved from the folder that holds the link, `dir`, not from the
        // working directory.
        const std::string target = c.absolute ? dir.File("data/monitor.sav") : "data/monitor.sav";
        if (c.chained) {
            // `data/current.sav` points at `monitor.sav` inside `data`, so the second hop resolves
            // relative to `data`, and the chain ends at `data/monitor.sav`.
            std::filesystem::create_symlink("monitor.sav", dir.File("data/current.sav"));
            std::filesystem::create_symlink("data/current.sav", dir.File("monitor.sav"));
        } else {
            std::filesystem::create_symlink(target, dir.File("monitor.sav"));
        }

        EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("monitor.sav")));
        EXPECT_EQ(dir.Read("data/monitor.sav"), kNew);
        EXPECT_EQ(ModeOf(dir.File("data/monitor.sav")), 0640u);
        // The link is not replaced by a regular file, and no temporary is left in either folder.
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"data", "monitor.sav"}));
        std::vector<std::string> inData;
        for (const auto& entry : std::filesystem::directory_iterator(dir.File("data"))) {
            inData.push_back(entry.path().filename().string());
        }
        std::sort(inData.begin(), inData.end());
        const std::vector<std::string> expectedInData =
            c.chained ? std::vector<std::string>{"current.sav", "monitor.sav"}
                      : std::vector<std::string>{"monitor.sav"};
        EXPECT_EQ(inData, expectedInData);
        if (c.chained) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir.File("data/current.sav")));
        }
    }
}

TEST(AtomicSaveTest, ALinkToNoFileCreatesTheFileItNamesAndALoopIsRefused) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.File("data"));
    // A link to a file that does not exist: the save creates `data/monitor.sav` through it and
    // keeps the link.
    std::filesystem::create_symlink("data/monitor.sav", dir.File("monitor.sav"));
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("monitor.sav")));
    EXPECT_EQ(dir.Read("data/monitor.sav"), kNew);

    // Two links naming each other cannot be resolved. The save reports an invalid path under the
    // display name and leaves both links alone.
    std::filesystem::create_symlink("loop-b", dir.File("loop-a"));
    std::filesystem::create_symlink("loop-a", dir.File("loop-b"));
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("loop-a"), kNew),
              u"monitor.sav contains an invalid path.");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop-a")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop-b")));
}

// In a folder that several users may write, a save must not make another
// user's log its own: a file this user may not write, or whose owner the new
// file cannot be given, is refused and stays as it was.
TEST(AtomicSaveTest, AnotherUsersFileIsNeverTakenOver) {
    // Only root can make a file owned by someone else and then drop to another uid.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
    constexpr uid_t kOtherUser = 65534;
    // With 0644 the other user may not write the file. With 0666 it may, but its new file could
    // not be given root as owner, so both cases must be refused.
    for (const mode_t mode : {mode_t{0644}, mode_t{0666}}) {
        SCOPED_TRACE(mode);
        TempDirectory dir;
        ::chmod(dir.Path().c_str(), 0777);
        dir.Write("monitor.sav", kOld);
        ::chmod(dir.File("monitor.sav").c_str(), mode);
        const ChildOutcome child = RunInChild([&] {
            // `setgid` comes first because once `setuid` drops root, the process may no longer
            // change its group.
            if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) {
                return std::string("could not drop privileges");
            }
            const std::u16string text =
                SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew);
            return std::string(text.begin(), text.end());
        });
        EXPECT_EQ(child.output, "Access to monitor.sav was denied.");
        struct stat info {};
        ASSERT_EQ(::stat(dir.File("monitor.sav").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(dir.Read("monitor.sav"), kOld);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
    }
}

TEST(AtomicSaveTest, AnOwnerThatCannotBeKeptRefusesTheSave) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of another user";
    }
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    // Root rewriting a file owned by 65534 must give the new file that owner. An `EPERM` from
    // `ChangeOwner` must refuse the save rather than hand over a file owned by root.
    ASSERT_EQ(::chown(dir.File("monitor.sav").c_str(), 65534, 65534), 0);
    FaultyFileSystem fs(Step::ChangeOwner, EPERM);
    EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew), u"Access to monitor.sav was denied.");
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});

    // Where it can be kept, it is.
    EXPECT_EQ(SaveError(PosixFileSystem::Instance(), dir.File("monitor.sav"), kNew), u"");
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("monitor.sav").c_str(), &info), 0);
    // With the real file system the chown succeeds, and both uid and gid carry over.
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// Names made from the process id could be taken in advance, by a crash of an
// earlier run with the same id or by someone else: a hundred of them once made
// every save fail.
TEST(AtomicSaveTest, TemporaryNamesAreRandomAndTakenNamesDoNotStopASave) {
    // Records the base name of each entry the save creates: opens with `O_CREAT` for named
    // temporaries, and links for naming unnamed ones.
    class Recording : public PosixFileSystem {
    public:
        int Open(const std::string& path, int flags, mode_t mode) override {
            if (flags & O_CREAT) {
                created.push_back(path.substr(path.rfind('/') + 1));
            }
            return PosixFileSystem::Open(path, flags, mode);
        }
        // An unnamed temporary file gets its name here.
        int Link(const std::string& from, const std::string& to) override {
            created.push_back(to.substr(to.rfind('/') + 1));
            return PosixFileSystem::Link(from, to);
        }
        std::vector<std::string> created;
    };
    TempDirectory dir;
    const std::string pid = std::to_string(::getpid());
    for (int i = 1; i <= 100; ++i) {
        // Fills the 100 names that a pid-and-counter scheme, `tmp-<pid>-1` to `tmp-<pid>-100`,
        // would try first.
        dir.Write("monitor.sav.tmp-" + pid + "-" + std::to_string(i), {'t'});
    }
    Recording fs;
    EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew), u"");
    EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kOld), u"");
    // One recorded name per save: opens without `O_CREAT` and the final rename are not recorded.
    ASSERT_EQ(fs.created.size(), 2u);
    EXPECT_NE(fs.created[0], fs.created[1]);
    for (const std::string& name : fs.created) {
        // Expects a 12-character suffix of lowercase letters and digits with no trace of the pid.
        EXPECT_TRUE(std::regex_match(name, std::regex("monitor\\.sav\\.tmp-[a-z0-9]{12}"))) << name;
        EXPECT_EQ(name.find(pid), std::string::npos) << name;
    }
    EXPECT_EQ(dir.Read("monitor.sav"), kOld);
    // The 100 planted files plus `monitor.sav` make 101, so no planted file was removed and no
    // temporary was left.
    EXPECT_EQ(dir.Names().size(), 101u);
}

// At start, with the folder held, whatever killed saves left beside a log goes;
// nothing else does, whatever its name.
TEST(AtomicSaveTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.File("data"));
    dir.Write("data/monitor.sav", kOld);
    // Called on the link, the cleanup must work in `data`, the folder of the file the link names.
    std::filesystem::create_symlink("data/monitor.sav", dir.File("monitor.sav"));
    // Both the current 12-character form and the old `tmp-<number>-<number>` form count as
    // leftovers beside the log.
    const std::vector<std::string> leftovers = {"data/monitor.sav.tmp-0123456789ab",
                                                "data/monitor.sav.tmp-zzzzzzzzzzzz",
                                                "data/monitor.sav.tmp-4242-7"};
    // Near misses that must survive: uppercase, too short, a dash with no counter, other suffixes,
    // another base name, and a name that merely ends in `monitor.sav`.
    const std::vector<std::string> others = {
        "data/monitor.sav.tmp-0123456789AB", "data/monitor.sav.tmp-short",
        "data/monitor.sav.tmp-12-",          "data/monitor.sav.damaged-1",
        "data/monitor.sav.conflict-1",       "data/creditor.sav.tmp-0123456789ab",
        "data/xmonitor.sav.tmp-0123456789ab"};
    for (const auto& name : leftovers) {
        dir.Write(name, {'t'});
    }
    for (const auto& name : others) {
        dir.Write(name, {'o'});
    }
    // Only regular files: not a folder, and not the file a link names.
    std::filesystem::create_directory(dir.File("data/monitor.sav.tmp-aaaaaaaaaaaa"));
    dir.Write("precious", {'p'});
    // A link with a leftover's name that points at `precious`. Removing it must neither follow it
    // nor touch `precious`.
    std::filesystem::create_symlink("../precious", dir.File("data/monitor.sav.tmp-bbbbbbbbbbbb"));

    RemoveLeftoverTemporaries(PosixFileSystem::Instance(), dir.File("monitor.sav"));
    for (const auto& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
    }
    for (const auto& name : others) {
        EXPECT_EQ(dir.Read(name), Bytes{'o'}) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("data/monitor.sav.tmp-aaaaaaaaaaaa")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("data/monitor.sav.tmp-bbbbbbbbbbbb")));
    EXPECT_EQ(dir.Read("precious"), Bytes{'p'});
    EXPECT_EQ(dir.Read("data/monitor.sav"), kOld);
}

} // namespace

namespace {

// The real file system, optionally without files that have no name.
class Unnamed : public PosixFileSystem {
public:
    // `offered` false stands for a file system without unnamed files: `O_TMPFILE` opens fail with
    // `-EOPNOTSUPP`, the negative-errno form these overrides return.
    explicit Unnamed(bool offered) : offered_(offered) {}
    int Open(const std::string& path, int flags, mode_t mode) override {
        // `O_TMPFILE` includes the `O_DIRECTORY` bit, so all its bits are compared; otherwise a
        // plain directory open would also be refused.
        if (!offered_ && (flags & O_TMPFILE) == O_TMPFILE) {
            return -EOPNOTSUPP;
        }
        return PosixFileSystem::Open(path, flags, mode);
    }

private:
    bool offered_;
};

// Sets both access and modification times to now minus `seconds`. `AT_SYMLINK_NOFOLLOW` ages a
// link itself rather than its target.
void AgeBySeconds(const std::string& path, int seconds) {
    timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

// Someone who guesses the next temporary name and puts a link or a file there
// first gets nothing written through it: the save takes another name.
TEST(AtomicSaveTest, AFilePlantedAtATemporarysNameIsNeverWrittenThrough) {
    // At the first two uses of a temporary name, puts something there just before the real call,
    // so the save finds that name already taken.
    class Planting : public Unnamed {
    public:
        Planting(bool offered, const TempDirectory& dir) : Unnamed(offered), dir_(dir) {}
        int Open(const std::string& path, int flags, mode_t mode) override {
            if (flags & O_CREAT) {
                Plant(path);
            }
            return Unnamed::Open(path, flags, mode);
        }
        int Link(const std::string& from, const std::string& to) override {
            Plant(to);
            return Unnamed::Link(from, to);
        }
        int planted = 0;

    private:
        void Plant(const std::string& path) {
            // Only temporary names are touched, and after two plants nothing more happens, so the
            // third name succeeds.
            if (path.find(".tmp-") == std::string::npos || planted == 2) {
                return;
            }
            // The first plant is a link to `victim`, which must not be written through. The second
            // is a regular file holding `'p'`, which must not be overwritten.
            if (planted++ == 0) {
                std::filesystem::create_symlink(dir_.File("victim"), path);
            } else {
                dir_.Write(path.substr(path.rfind('/') + 1), {'p'});
            }
        }
        const TempDirectory& dir_;
    };
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "unnamed temporary" : "named temporary");
        TempDirectory dir;
        dir.Write("monitor.sav", kOld);
        dir.Write("victim", {'v'});
        Planting fs(offered, dir);
        EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew), u"");
        // Both plants happened, so the save met two taken names and still finished.
        EXPECT_EQ(fs.planted, 2);
        EXPECT_EQ(dir.Read("monitor.sav"), kNew);
        EXPECT_EQ(dir.Read("victim"), Bytes{'v'});
        std::vector<std::string> names = dir.Names();
        // `monitor.sav`, `victim`, the planted link and the planted file: four entries, with no
        // temporary of the save's own left.
        ASSERT_EQ(names.size(), 4u);
        int links = 0;
        for (const std::string& name : names) {
            if (name.find(".tmp-") == std::string::npos) {
                continue;
            }
            if (std::filesystem::is_symlink(dir.File(name))) {
                ++links;
            } else {
                EXPECT_EQ(dir.Read(name), Bytes{'p'}) << name;
            }
        }
        EXPECT_EQ(links, 1);
    }
}

// A save killed while writing: where the file system offers unnamed files,
// nothing is left; where it does not, the temporary it leaves is removed by
// a later export to that folder once no save can be writing it.
TEST(AtomicSaveTest, ASaveKilledWhileWritingLeavesNothingThatOutlivesTheNextExport) {
    // Writes half of each buffer, then kills its own process with `SIGKILL`, so no cleanup in the
    // save can run.
    class KilledWhileWriting : public Unnamed {
    public:
        using Unnamed::Unnamed;
        ssize_t Write(int fd, const void* buffer, std::size_t count) override {
            Unnamed::Write(fd, buffer, count / 2);
            ::kill(::getpid(), SIGKILL);
            return -EIO;
        }
    };
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "unnamed temporary" : "named temporary");
        TempDirectory dir;
        dir.Write("report.csv", kOld);
        const ChildOutcome child = RunInChild([&] {
            KilledWhileWriting fs(offered);
            SaveError(fs, dir.File("report.csv"), kNew);
            return std::string("not killed");
        });
        // The child did not exit normally: the kill stopped it inside the save.
        ASSERT_FALSE(child.exited);
        EXPECT_EQ(dir.Read("report.csv"), kOld);
        const std::vector<std::string> left = dir.Names();
        // An unnamed temporary disappears with the process that held it, leaving only the report.
        if (offered) {
            EXPECT_EQ(left, std::vector<std::string>{"report.csv"});
            continue;
        }
        // With named temporaries, the report and the half-written temporary remain.
        ASSERT_EQ(left.size(), 2u);
        // Just written to, it could be a save under way.
        RemoveStaleTemporaries(PosixFileSystem::Instance(), dir.Path());
        // The temporary was just written, so the first cleanup keeps it.
        EXPECT_EQ(dir.Names(), left);
        // `left[1]` is the temporary: its longer name sorts after `report.csv`. Aging it by 120 s
        // puts it past the one-minute rule.
        AgeBySeconds(dir.File(left[1]), 120);
        RemoveStaleTemporaries(PosixFileSystem::Instance(), dir.Path());
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"report.csv"});
    }
}

// In a folder of the user's choosing only what is certainly a killed save's
// temporary goes: a regular file of this user, named exactly as a save names
// it now, that no process holds and nothing wrote to for a minute.
TEST(AtomicSaveTest, StaleTemporariesInAnExportFolderAreRemovedAndNothingElse) {
    TempDirectory dir;
    const std::string stale = "scores.csv.tmp-0123456789ab";
    // Each survives for its own reason: not aged, aged only 50 s, held, uppercase, an empty base
    // name, the old pid form, too short, or not a temporary at all.
    const std::vector<std::string> kept = {
        "fresh.csv.tmp-aaaaaaaaaaaa", "recent.csv.tmp-iiiiiiiiiiii",
        "held.csv.tmp-bbbbbbbbbbbb",  "upper.csv.tmp-CCCCCCCCCCCC",
        ".tmp-dddddddddddd",          "old.csv.tmp-4242-7",
        "short.csv.tmp-eeeee",        "notes.txt"};
    dir.Write(stale, {'t'});
    for (const std::string& name : kept) {
        dir.Write(name, {'k'});
    }
    std::filesystem::create_directory(dir.File("folder.csv.tmp-ffffffffffff"));
    std::filesystem::create_symlink("notes.txt", dir.File("link.csv.tmp-gggggggggggg"));
    // Only root can create a matching temporary owned by another user, which must be kept.
    const bool root = ::geteuid() == 0;
    if (root) {
        dir.Write("theirs.csv.tmp-hhhhhhhhhhhh", {'k'});
        ::chown(dir.File("theirs.csv.tmp-hhhhhhhhhhhh").c_str(), 65534, 65534);
    }
    // Ages everything by 120 s except the fresh file. The recent file is then moved back to 50 s.
    for (const std::string& name : dir.Names()) {
        if (name != "fresh.csv.tmp-aaaaaaaaaaaa") {
            AgeBySeconds(dir.File(name), 120);
        }
    }
    // Written seconds ago, it may still be a save's under way.
    AgeBySeconds(dir.File("recent.csv.tmp-iiiiiiiiiiii"), 50);
    // A child holds the file open under an exclusive `flock` while the cleanup runs, standing for
    // a save still under way.
    WaitingChild holder([&] {
        const int fd = ::open(dir.File("held.csv.tmp-bbbbbbbbbbbb").c_str(), O_WRONLY);
        ::flock(fd, LOCK_EX);
    });

    RemoveStaleTemporaries(PosixFileSystem::Instance(), dir.Path());
    // Only the single stale name goes. Directories and links that carry a temporary's name are
    // kept.
    EXPECT_FALSE(std::filesystem::exists(dir.File(stale)));
    for (const std::string& name : kept) {
        EXPECT_EQ(dir.Read(name), Bytes{'k'}) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.csv.tmp-ffffffffffff")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.csv.tmp-gggggggggggg")));
    if (root) {
        EXPECT_EQ(dir.Read("theirs.csv.tmp-hhhhhhhhhhhh"), Bytes{'k'});
    }
}

// Where the unnamed file cannot be given a name (no /proc), the save writes a
// named temporary after all and succeeds, leaving nothing else.
TEST(AtomicSaveTest, AnUnnamedTemporaryThatCannotBeNamedFallsBackToANamedOne) {
    TempDirectory dir;
    dir.Write("monitor.sav", kOld);
    ::chmod(dir.File("monitor.sav").c_str(), 0640);
    // `ENOENT` when naming the unnamed temporary must lead to a named temporary. The single
    // failure, the kept 0640 mode and a listing with only the target show that the fallback
    // completed.
    FaultyFileSystem fs(Step::NameTemporary, ENOENT);
    EXPECT_EQ(SaveError(fs, dir.File("monitor.sav"), kNew), u"");
    EXPECT_EQ(fs.Failures(), 1);
    EXPECT_EQ(dir.Read("monitor.sav"), kNew);
    EXPECT_EQ(ModeOf(dir.File("monitor.sav")), 0640u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

} // namespace tallivant::core
