#include "core/LogFile.h"
#include "core/FileError.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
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

TEST(LogFileTest, AFileThatExistsButCannotBeOpenedIsKeptBeforeItIsReplaced) {
    TempDirectory dir;
    dir.Write("monitor.sav", kEmptyLog);
    FaultyFileSystem fs(Step::OpenForReading, EACCES);
    fs.FailOnlyOnce();
    LogFile file("monitor.sav", dir.Path(), fs);
    NumberLog log;
    const FileLoadResult loaded = log.Load(file);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
    EXPECT_TRUE(file.KeepsFileBeforeNextSave());

    const Bytes newLog = {1, 0, 0, 0, 5, 0, 0, 0};
    const FileSaveResult saved = file.Save(newLog);
    EXPECT_TRUE(saved.saved);
    EXPECT_NE(saved.note.find(u"monitor.sav.damaged-1"), std::u16string::npos);
    EXPECT_EQ(dir.Read("monitor.sav.damaged-1"), kEmptyLog);
    EXPECT_EQ(dir.Read("monitor.sav"), newLog);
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
    EXPECT_EQ(saved.error,
              u"A hardware I/O error was reported while accessing monitor.sav.damaged-1.");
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

} // namespace
