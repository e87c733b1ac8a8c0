#include "core/LogFile.h"
#include "core/AtomicSave.h"
#include "core/FileError.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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
const Bytes kEmptyLog = {0, 0, 0, 0};

TEST(LogFileTest, AMissingFileLoadsNothingSilentlyAndIsCreatedByTheFirstSave) {
    TempDirectory dir;
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    const FileLoadResult loaded = log.Load(file);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
    EXPECT_FALSE(file.KeepsFileBeforeNextSave());

    const FileSaveResult saved = file.Save(kEmptyLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.error, u"");
    EXPECT_EQ(saved.note, u"");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
}

TEST(LogFileTest, AShortFileKeepsTheRecordsBeforeTheErrorAndIsKeptBeforeTheNextSave) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    LogFile file("monitor.sav", dir.Path());
    NumberLog log;
    const FileLoadResult loaded = log.Load(file);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"An attempt was made to access an unnamed file past its end.");
    EXPECT_EQ(log.numbers, (std::vector<std::uint32_t>{7, 8}));
    EXPECT_TRUE(file.KeepsFileBeforeNextSave());

    const FileSaveResult saved = file.Save(kEmptyLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.note, u"monitor.sav could not be read in full; the old file was kept as "
                          u"monitor.sav.damaged-1.");
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), kTwoOfThree);
    EXPECT_EQ(dir.Read("monitor.sav"), kEmptyLog);

    // Kept once: later saves simply replace the file.
    const FileSaveResult again = file.Save(kEmptyLog);
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(again.note, u"");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.damaged-1"}));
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
        EXPECT_TRUE(file.Save(kEmptyLog).saved);
    }
    dir.Write("monitor.sav", secondDamage);
    dir.Write("monitor.sav.damaged-2", {'x'}); // left by hand: must not be touched either
    {
        LogFile file("monitor.sav", dir.Path());
        NumberLog log;
        log.Load(file);
        const FileSaveResult saved = file.Save(kEmptyLog);
        EXPECT_TRUE(saved.saved);
        EXPECT_NE(saved.note.find(u"monitor.sav.damaged-3."), std::u16string::npos);
    }
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), firstDamage);
    EXPECT_EQ(dir.Read("monitor.sav.damaged-2"), Bytes{'x'});
    EXPECT_EQ(dir.Read("monitor.sav.damaged-3"), secondDamage);
    EXPECT_EQ(dir.Read("monitor.sav"), kEmptyLog);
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

        const FileSaveResult saved = file.Save(kEmptyLog);
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.error, u"monitor.sav could not be read when Tallivant started, so it is "
                               u"left as it is and the changes to this log are not saved.");
        EXPECT_EQ(saved.note, u"");
        EXPECT_EQ(dir.Read("monitor.sav"), kTwoOfThree);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
    }
}

TEST(LogFileTest, WhenKeepingFailsNothingIsReplaced) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::Link, EIO);
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kEmptyLog);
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
    const FileSaveResult saved = file.Save(kEmptyLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_NE(saved.note.find(u"creditor.sav.damaged-1"), std::u16string::npos);
    EXPECT_EQ(dir.Read("creditor.sav.damaged-1"), kTwoOfThree);
    EXPECT_EQ(dir.Read("creditor.sav"), kEmptyLog);
}

TEST(LogFileTest, ASaveThatFailsAfterKeepingStillSaysWhereTheCopyIs) {
    TempDirectory dir;
    dir.Write("monitor.sav", kTwoOfThree);
    FaultyFileSystem fs(Step::Rename, ENOSPC);
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    log.Load(file);
    const FileSaveResult saved = file.Save(kEmptyLog);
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
    const FileSaveResult saved = file.Save(kEmptyLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), kTwoOfThree);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("monitor.sav.damaged-1")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("monitor.sav")));
    EXPECT_EQ(dir.Read("data/monitor.sav"), kEmptyLog);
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
            dir.Write("monitor.sav", kEmptyLog);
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
        const FileSaveResult again = file.Save(kEmptyLog);
        EXPECT_TRUE(again.saved);
        EXPECT_EQ(again.note, u"");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"monitor.sav", "monitor.sav.conflict-1",
                                                         "monitor.sav.conflict-2"}));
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

    const FileSaveResult saved = file.Save(kEmptyLog);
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
    const FileSaveResult saved = file.Save(kEmptyLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.error, u"");
    EXPECT_EQ(saved.note,
              u"monitor.sav could not be read in full; the old file was kept as "
              u"monitor.sav.damaged-1.\n\nThe new content of monitor.sav is in place, but the "
              u"system could not confirm that it is on disk, so it may not survive a power cut.");
    EXPECT_EQ(dir.Read("monitor.sav"), kEmptyLog);
}

} // namespace
