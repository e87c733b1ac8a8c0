#include "core/LogFile.h"
#include "core/AtomicSave.h"
#include "core/FileError.h"
#include "core/FilePath.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Step = FaultyFileSystem::Step;

// A stand-in log: a 32-bit count, then that many 32-bit numbers.
struct NumberLog {
    std::vector<std::uint32_t> numbers;

    FileLoadResult Load(LogFile& file) {
        return file.Load([&](ArchiveReader& reader) {
            const std::uint32_t count = reader.ReadU32();
            for (std::uint32_t i = 0; i < count; ++i) {
                numbers.push_back(reader.ReadU32());
            }
        });
    }
};

const Bytes kTwoOfThree = {3, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9};
const Bytes kNoRecordsLog = {0, 0, 0, 0};

TEST(LogFileTest, AMissingFileLoadsNothingSilentlyAndIsCreatedByTheFirstSave) {
    TempDirectory dir;
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    const FileLoadResult loaded = log.Load(file);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
    EXPECT_FALSE(file.KeepsFileBeforeNextSave());

    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.error, u"");
    EXPECT_EQ(saved.note, u"");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

// A log read in part keeps the records before the fault, and the file is kept
// aside once, at the next save. A count of fewer records than the file holds
// is such a part read too: what follows them was never read, and the next save
// would drop it without a word.
TEST(LogFileTest, ALogReadInPartKeepsTheRecordsReadAndIsKeptBeforeTheNextSave) {
    const struct {
        Bytes bytes;
        std::u16string error;
    } cases[] = {
        // The message names the log: the user has two of them.
        {kTwoOfThree, u"An attempt was made to access monitor.sav past its end."},
        {{2, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0},
         u"monitor.sav has data after its last entry that could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.error.begin(), c.error.end()));
        TempDirectory dir;
        dir.Write("monitor.sav", c.bytes);
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        const FileLoadResult loaded = log.Load(file);
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(log.numbers, (std::vector<std::uint32_t>{7, 8}));
        EXPECT_TRUE(file.KeepsFileBeforeNextSave());

        const FileSaveResult saved = file.Save(kNoRecordsLog);
        EXPECT_TRUE(saved.saved);
        EXPECT_EQ(saved.note, u"monitor.sav could not be read in full; the old file was kept as "
                              u"monitor.sav.damaged-1.");
        EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), c.bytes);
        EXPECT_EQ(dir.Read("monitor.sav"), kNoRecordsLog);

        // Kept once: later saves simply replace the file.
        const FileSaveResult again = file.Save(kNoRecordsLog);
        EXPECT_TRUE(again.saved);
        EXPECT_EQ(again.note, u"");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.damaged-1"}));
    }
}

TEST(LogFileTest, LaterDamagedFilesNeverReplaceAnEarlierKeptCopy) {
    TempDirectory dir;
    const Bytes firstDamage = kTwoOfThree;
    const Bytes secondDamage = {2, 0, 0, 0, 1};
    dir.Write("monitor.sav", firstDamage);
    {
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        log.Load(file);
        EXPECT_TRUE(file.Save(kNoRecordsLog).saved);
    }
    dir.Write("monitor.sav", secondDamage);
    dir.Write("monitor.sav.damaged-2", {'x'}); // left by hand: must not be touched either
    {
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        log.Load(file);
        const FileSaveResult saved = file.Save(kNoRecordsLog);
        EXPECT_TRUE(saved.saved);
        EXPECT_NE(saved.note.find(u"monitor.sav.damaged-3."), std::u16string::npos);
    }
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), firstDamage);
    EXPECT_EQ(dir.Read("monitor.sav.damaged-2"), Bytes{'x'});
    EXPECT_EQ(dir.Read("monitor.sav.damaged-3"), secondDamage);
    EXPECT_EQ(dir.Read("monitor.sav"), kNoRecordsLog);
}

// A file that exists but cannot be read now is neither called damaged nor
// replaced: the log it holds may be whole.
TEST(LogFileTest, AFileThatCannotBeReadForAPassingReasonIsNeitherDamagedNorReplaced) {
    struct Case {
        Step step;
        int error;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {Step::StatTarget, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::OpenForReading, EACCES, u"Access to monitor.sav was denied."},
        {Step::OpenForReading, EMFILE,
         u"Could not open monitor.sav because there are too many open files."},
        {Step::Read, EIO, u"A hardware I/O error was reported while accessing monitor.sav."},
        {Step::Read, ENOMEM, u"There is not enough memory to read monitor.sav."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.step) << " errno " << c.error);
        TempDirectory dir;
        dir.Write("monitor.sav", kTwoOfThree);
        FaultyFileSystem fs(c.step, c.error);
        fs.FailOnlyOnce();
        LogFile file("monitor.sav", dir.Path(), fs);
        NumberLog log;
        const FileLoadResult loaded = log.Load(file);
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.error, c.text);
        EXPECT_TRUE(log.numbers.empty());
        EXPECT_FALSE(file.KeepsFileBeforeNextSave());
        EXPECT_TRUE(file.LeavesFileAlone());

        const FileSaveResult saved = file.Save(kNoRecordsLog);
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.error, u"monitor.sav could not be read when Tallivant started, so it is "
                               u"left as it is and the changes to this log are not saved.");
        EXPECT_EQ(saved.note, u"");
        EXPECT_EQ(dir.Read("monitor.sav"), kTwoOfThree);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});

        // Read whole once the reason has passed, the log is saved again.
        dir.Write("monitor.sav", kNoRecordsLog);
        NumberLog again;
        EXPECT_TRUE(again.Load(file).loaded);
        EXPECT_FALSE(file.LeavesFileAlone());
        EXPECT_TRUE(file.Save(kNoRecordsLog).saved);
    }
}

// Every bound of a log measured from its bytes, at the bound and one past it:
// the file's size (on loading, the size a file is given), the entries and the
// memory its records may take for its size.
TEST(LogFileTest, EachBoundTakesALogAtItAndRefusesOneBeyond) {
    for (const std::size_t size : {std::size_t{16}, std::size_t{17}}) {
        TempDirectory dir;
        dir.Write("monitor.sav", Bytes(size, 0));
        LogFile file("monitor.sav", dir.Path(), PosixFileSystem::Instance(), 16);
        bool read = false;
        const FileLoadResult loaded =
            file.LoadBytes([&read](const std::vector<std::uint8_t>&) { read = true; });
        EXPECT_EQ(loaded.loaded, size == 16) << size;
        EXPECT_EQ(read, size == 16) << size;
        EXPECT_EQ(file.RefusedAsTooLarge(), size == 17) << size;
    }
    const struct {
        std::size_t bytes;
        std::size_t entries;
        std::size_t memory;
        bool within;
    } cases[] = {
        {kMaxLogFileBytes, kMaxLogEntries, 0, true},
        {kMaxLogFileBytes + 1, 1, 0, false},
        {1000, kMaxLogEntries + 1, 0, false},
        {1000, 10, kMinLoadMemory, true},
        {1000, 10, kMinLoadMemory + 1, false},
        {kMinLoadMemory, 10, kMinLoadMemory * kLoadMemoryPerFileByte, true},
        {kMinLoadMemory, 10, kMinLoadMemory * kLoadMemoryPerFileByte + 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithinLogBounds(c.bytes, c.entries, c.memory), c.within)
            << c.bytes << " " << c.entries << " " << c.memory;
    }
}

TEST(LogFileTest, WhenKeepingFailsNothingIsReplaced) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::Link, EIO);
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_FALSE(saved.saved);
    // The kept name was never made: the message names the log.
    EXPECT_EQ(saved.error, u"A hardware I/O error was reported while accessing monitor.sav.");
    EXPECT_EQ(dir.Read("monitor.sav"), kTwoOfThree);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
    EXPECT_TRUE(file.KeepsFileBeforeNextSave());
}

TEST(LogFileTest, WithoutHardLinksTheDamagedFileIsCopied) {
    TempDirectory dir;
    dir.Write("creditor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::Link, EPERM);
    LogFile file("creditor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_NE(saved.note.find(u"creditor.sav.damaged-1"), std::u16string::npos);
    EXPECT_EQ(dir.Read("creditor.sav.damaged-1"), kTwoOfThree);
    EXPECT_EQ(dir.Read("creditor.sav"), kNoRecordsLog);
}

// Where no second name can be made the damaged file is copied; a copy that
// fails part-way, writing or syncing, fails the save and leaves no part of
// itself behind, and the next save tries again.
TEST(LogFileTest, ACopyOfAKeptFileThatFailsPartWayLeavesNothingAndFailsTheSave) {
    class CopyFails : public PosixFileSystem {
    public:
        explicit CopyFails(bool inSync) : inSync_(inSync) {}
        int Open(const std::string& path, int flags, mode_t mode) override {
            const int fd = PosixFileSystem::Open(path, flags, mode);
            if (path.ends_with(".damaged-1")) {
                copyFd_ = fd;
            }
            return fd;
        }
        int Link(const std::string& from, const std::string& to) override {
            return from.starts_with("/proc/") ? PosixFileSystem::Link(from, to) : -EPERM;
        }
        // The copy takes 100 bytes a write; writing, the second one fails.
        ssize_t Write(int fd, const void* buffer, std::size_t count) override {
            if (fd != copyFd_) {
                return PosixFileSystem::Write(fd, buffer, count);
            }
            if (!inSync_ && copied > 0) {
                return -ENOSPC;
            }
            const ssize_t n = PosixFileSystem::Write(fd, buffer, std::min<std::size_t>(count, 100));
            copied += std::max<ssize_t>(n, 0);
            return n;
        }
        int Fsync(int fd) override {
            return fd == copyFd_ && inSync_ ? -EIO : PosixFileSystem::Fsync(fd);
        }
        ssize_t copied = 0;

    private:
        bool inSync_;
        int copyFd_ = -1;
    };
    Bytes damaged = {200, 0, 0, 0};
    damaged.resize(100000, 'd');
    for (const bool inSync : {false, true}) {
        SCOPED_TRACE(inSync ? "sync fails" : "write fails");
        TempDirectory dir;
        dir.Write("monitor.sav", damaged);
        CopyFails fs(inSync);
        LogFile file("monitor.sav", dir.Path(), fs);
        NumberLog log;
        log.Load(file);
        ASSERT_TRUE(file.KeepsFileBeforeNextSave());
        const FileSaveResult saved = file.Save(kNoRecordsLog);
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.error, inSync ? u"A hardware I/O error was reported while accessing "
                                        u"monitor.sav."
                                      : u"Disk full while accessing monitor.sav.");
        EXPECT_GT(fs.copied, 0);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
        EXPECT_EQ(dir.Read("monitor.sav"), damaged);
        EXPECT_TRUE(file.KeepsFileBeforeNextSave());
    }
}

TEST(LogFileTest, ASaveThatFailsAfterKeepingStillSaysWhereTheCopyIs) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::Rename, ENOSPC);
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, u"Disk full while accessing monitor.sav.");
    EXPECT_NE(saved.note.find(u"monitor.sav.damaged-1"), std::u16string::npos);
    EXPECT_EQ(dir.Read("monitor.sav"), kTwoOfThree);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.damaged-1"}));
}

TEST(LogFileTest, AReadErrorIsReportedWithTheFileName) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.File("monitor.sav"));
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    const FileLoadResult loaded = log.Load(file);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"Access to monitor.sav was denied.");
}

// The kept copy of a damaged log reached through a symbolic link must hold the
// damaged bytes even after the save has replaced the file the link names.
TEST(LogFileTest, ADamagedFileBehindASymbolicLinkIsKeptWithItsOwnBytes) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.File("data"));
    dir.Write("data/monitor.sav", kTwoOfThree);
    std::filesystem::create_symlink("data/monitor.sav", dir.File("monitor.sav"));
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), kTwoOfThree);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("monitor.sav.damaged-1")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("monitor.sav")));
    EXPECT_EQ(dir.Read("data/monitor.sav"), kNoRecordsLog);
}

// In a folder others may write, a link in a log's place made by another user
// would aim the save at any file this user may write, or make one where it
// likes: it is followed neither to read nor to write.
TEST(LogFileTest, ALinkMadeByAnotherUserIsNeitherReadNorWrittenThrough) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a link of another user";
    }
    const std::u16string refused =
        u"monitor.sav is a link made by another user; Tallivant neither reads nor writes a log "
        u"through it. Remove the link, or replace it with a link of your own.";
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "to a file" : "to nowhere");
        TempDirectory dir;
        if (targetExists) {
            dir.Write("precious", kTwoOfThree);
        }
        std::filesystem::create_symlink(dir.File("precious"), dir.File("monitor.sav"));
        ASSERT_EQ(::lchown(dir.File("monitor.sav").c_str(), 65534, 65534), 0);
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        const FileLoadResult loaded = log.Load(file);
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.error, refused);
        EXPECT_TRUE(log.numbers.empty());

        const FileSaveResult saved = file.Save(kNoRecordsLog);
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.error, refused);
        // Even a save that never loaded does not go through it.
        LogFile fresh("monitor.sav", dir.Path());
        EXPECT_EQ(fresh.Save(kNoRecordsLog).error, refused);

        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("monitor.sav")));
        if (targetExists) {
            EXPECT_EQ(dir.Read("precious"), kTwoOfThree);
            EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "precious"}));
        } else {
            EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
        }
    }
}

// Another process puts its own version in place after this one read the file
// (a second copy of the program, a sync tool, the user restoring a backup):
// that version is kept, never over an earlier kept one, and the save goes on.
TEST(LogFileTest, AVersionPutInPlaceByAnotherProcessIsKeptAsAConflict) {
    const Bytes ours = {1, 0, 0, 0, 1, 0, 0, 0};
    const Bytes theirs = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
    struct Case {
        const char* what;
        bool existsAtLoad;
        std::function<void(const std::string& path)> change;
    };
    const std::vector<Case> cases = {
        {"replaced by another save", true,
         [&](const std::string& path) {
             LogFile other("monitor.sav", DirectoryOf(path));
             NumberLog log;
             log.Load(other);
             EXPECT_TRUE(other.Save(theirs).saved);
         }},
        {"rewritten in place", true,
         [&](const std::string& path) {
             std::ofstream out(path, std::ios::binary | std::ios::trunc);
             out.write(reinterpret_cast<const char*>(theirs.data()),
                       static_cast<std::streamsize>(theirs.size()));
         }},
        {"made where there was none", false,
         [&](const std::string& path) {
             LogFile other("monitor.sav", DirectoryOf(path));
             EXPECT_TRUE(other.Save(theirs).saved);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        if (c.existsAtLoad) {
            dir.Write("monitor.sav", kNoRecordsLog);
        }
        dir.Write("monitor.sav.conflict-1", {'x'}); // an earlier kept copy stays as it is
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        log.Load(file);
        const ChildOutcome child = RunInChild([&] {
            c.change(dir.File("monitor.sav"));
            return std::string("changed");
        });
        ASSERT_EQ(child.output, "changed");

        const FileSaveResult saved = file.Save(ours);
        EXPECT_TRUE(saved.saved);
        EXPECT_EQ(saved.note, u"monitor.sav was changed by another program since Tallivant last "
                              u"read or saved it; that version was kept as "
                              u"monitor.sav.conflict-2.");
        EXPECT_EQ(dir.Read("monitor.sav.conflict-1"), Bytes{'x'});
        EXPECT_EQ(dir.Read("monitor.sav.conflict-2"), theirs);
        EXPECT_EQ(dir.Read("monitor.sav"), ours);

        // The program's own saves are no conflict.
        const FileSaveResult again = file.Save(kNoRecordsLog);
        EXPECT_TRUE(again.saved);
        EXPECT_EQ(again.note, u"");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.conflict-1",
                                                         "monitor.sav.conflict-2"}));
    }
}

// Times as a file system shows them: an hour in the past (a log last changed
// long ago), or whole seconds that never move (a rewrite within the second on
// a file system that keeps whole seconds).
class ShownTimes : public PosixFileSystem {
public:
    explicit ShownTimes(bool frozen) : frozen_(frozen) {}
    int Fstat(int fd, struct stat& info) override {
        return Shown(PosixFileSystem::Fstat(fd, info), info);
    }
    int Stat(const std::string& path, struct stat& info) override {
        return Shown(PosixFileSystem::Stat(path, info), info);
    }
    int Lstat(const std::string& path, struct stat& info) override {
        return Shown(PosixFileSystem::Lstat(path, info), info);
    }

private:
    int Shown(int result, struct stat& info) const {
        for (timespec* time : {&info.st_mtim, &info.st_ctim}) {
            *time =
                frozen_ ? timespec{1700000000, 0} : timespec{time->tv_sec - 3600, time->tv_nsec};
        }
        return result;
    }
    bool frozen_;
};

// Another program rewrites the log in place, keeping its size, and puts the
// modification time back. The change time tells, and where no time can, the
// content read at load does; a change of no more than the file's mode is no
// other version.
TEST(LogFileTest, AnInPlaceRewriteThatKeepsSizeAndTimeIsKeptAsAConflict) {
    const Bytes atLoad = {1, 0, 0, 0, 1, 0, 0, 0};
    const Bytes theirs = {1, 0, 0, 0, 2, 0, 0, 0};
    const Bytes ours = {2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "times that never move" : "times an hour old");
        TempDirectory dir;
        dir.Write("monitor.sav", atLoad);
        ShownTimes fs(frozen);
        LogFile file("monitor.sav", dir.Path(), fs);
        NumberLog log;
        ASSERT_TRUE(log.Load(file).loaded);

        ::chmod(dir.File("monitor.sav").c_str(), 0640);
        EXPECT_EQ(file.Save(atLoad).note, u"");

        struct stat before {};
        ASSERT_EQ(::stat(dir.File("monitor.sav").c_str(), &before), 0);
        const int fd = ::open(dir.File("monitor.sav").c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(::pwrite(fd, theirs.data(), theirs.size(), 0),
                  static_cast<ssize_t>(theirs.size()));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);

        const FileSaveResult saved = file.Save(ours);
        EXPECT_TRUE(saved.saved);
        EXPECT_EQ(saved.note, u"monitor.sav was changed by another program since Tallivant last "
                              u"read or saved it; that version was kept as "
                              u"monitor.sav.conflict-1.");
        EXPECT_EQ(dir.Read("monitor.sav.conflict-1"), theirs);
        EXPECT_EQ(dir.Read("monitor.sav"), ours);
        EXPECT_EQ(file.Save(atLoad).note, u"");
    }
}

// A version that replaced a damaged one is that version, not the damage: it is
// kept as a conflict, and nothing is kept as damaged.
TEST(LogFileTest, AConflictReplacesTheKeepingOfADamagedFile) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    log.Load(file);
    ASSERT_TRUE(file.KeepsFileBeforeNextSave());
    const Bytes theirs = {1, 0, 0, 0, 4, 0, 0, 0};
    SaveFileAtomically(PosixFileSystem::Instance(), dir.File("monitor.sav"), "monitor.sav",
                       theirs.data(), theirs.size());

    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_NE(saved.note.find(u"kept as monitor.sav.conflict-1."), std::u16string::npos);
    EXPECT_EQ(dir.Read("monitor.sav.conflict-1"), theirs);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.conflict-1"}));
}

// The rename put the new content in place, so the save succeeded; only its
// durability is in doubt, and the note says exactly that.
TEST(LogFileTest, AFailedSyncOfTheFolderSaysTheContentIsInPlaceButMayNotSurviveAPowerCut) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::SyncDirectory, EIO);
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kNoRecordsLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.error, u"");
    EXPECT_EQ(saved.note,
              u"monitor.sav could not be read in full; the old file was kept as "
              u"monitor.sav.damaged-1.\n\nThe new content of monitor.sav is in place, but the "
              u"system could not confirm that it is on disk, so it may not survive a power cut.");
    EXPECT_EQ(dir.Read("monitor.sav"), kNoRecordsLog);
}

} // namespace

} // namespace tallivant::core
