// Files that no save of the program makes, put where a log should be: reading
// them must not hang, end the program or fill the disk, and saving must not
// destroy what they hold.
#include "core/FileError.h"
#include "core/LogFile.h"
#include "core/LogLimits.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WaitingChild.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kEmptyLog = {0, 0, 0, 0};

std::string Ascii(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// A creditor file of size bytes: a count of 2^32 - 1, then zeros, each seven of
// which are a record with three empty texts. Sparse, so it costs no disk.
void WriteHugeCountFile(const std::string& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::uint8_t count[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(::write(fd, count, sizeof count), 4);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// The address space a child may use beyond what it has mapped already. The
// address sanitizer maps far more than any such limit allows, so under it the
// test runs without.
void LimitAddressSpace(std::size_t extraBytes) {
    if (AddressSanitizerActive()) {
        return;
    }
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kilobytes = 0;
    while (status >> key) {
        if (key == "VmSize:") {
            status >> kilobytes;
            break;
        }
    }
    const rlim_t limit = kilobytes * 1024 + extraBytes;
    const rlimit rl{limit, limit};
    ::setrlimit(RLIMIT_AS, &rl);
}

// A pipe, a device behind a link and a folder: nothing is read, nothing waits,
// nothing is kept by copying, and the save leaves the name as it is.
TEST(HostileFileTest, SpecialFilesAreNeitherReadNorCopiedNorReplaced) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const std::vector<Case> cases = {
        {"a pipe without a writer", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a link to an endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        c.make(dir.File("monitor.sav"));
        const ChildOutcome child = RunInChild(
            [&] {
                // Should the save copy after all, it stops at a small size.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit fileSize{1 << 20, 1 << 20};
                ::setrlimit(RLIMIT_FSIZE, &fileSize);
                LogFile file("monitor.sav", dir.Path());
                bool readAnything = false;
                const FileLoadResult loaded =
                    file.Load([&](ArchiveReader&) { readAnything = true; });
                const FileSaveResult saved = file.Save(kEmptyLog);
                return std::string(loaded.loaded || readAnything ? "read" : "not read") + "|" +
                       Ascii(loaded.error) + "|" +
                       (file.KeepsFileBeforeNextSave() ? "damaged" : "") + "|" +
                       Ascii(saved.error) + "|" + Ascii(saved.note);
            },
            std::chrono::seconds(10));
        EXPECT_FALSE(child.timedOut);
        EXPECT_EQ(child.output, "not read|Access to monitor.sav was denied.||monitor.sav could not "
                                "be read when Tallivant started, so it is left as it is and the "
                                "changes to this log are not saved.|");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"monitor.sav"});
    }
}

// A file far beyond any log is refused before anything is read, in far less
// memory than its size; it is kept aside by a second name before the first
// save, so the disk gains nothing.
TEST(HostileFileTest, AFileOverTheSizeBoundIsRefusedUnreadAndKeptAside) {
    TempDirectory dir;
    constexpr off_t kTwoGiB = off_t{2} << 30;
    WriteHugeCountFile(dir.File("creditor.sav"), kTwoGiB);
    const ChildOutcome child = RunInChild([&] {
        LimitAddressSpace(std::size_t{256} << 20);
        CreditorFile file(dir.Path());
        CreditorCollection creditors;
        const FileLoadResult loaded = file.Load(creditors);
        const FileSaveResult saved = file.Save(creditors);
        return std::to_string(creditors.size()) + "|" + Ascii(loaded.error) + "|" +
               (saved.saved ? "saved" : Ascii(saved.error)) + "|" + Ascii(saved.note);
    });
    EXPECT_EQ(child.output, "0|creditor.sav is too large to be a log (over 256 MB or 1,000,000 "
                            "entries) and was not read.|saved|creditor.sav could not be read in "
                            "full; the old file was kept as creditor.sav.damaged-1.");
    struct stat kept {};
    ASSERT_EQ(::stat(dir.File("creditor.sav.damaged-1").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_size, kTwoGiB);
    EXPECT_EQ(dir.Read("creditor.sav"), kEmptyLog);
}

// Where the file system cannot give the refused file a second name, it is not
// doubled by a copy either: the save is refused and the file stays.
TEST(HostileFileTest, AnOversizedFileThatCouldOnlyBeCopiedIsLeftAsItIs) {
    TempDirectory dir;
    WriteHugeCountFile(dir.File("creditor.sav"), off_t{300} << 20);
    FaultyFileSystem fs(FaultyFileSystem::Step::Link, EXDEV);
    CreditorFile file(dir.Path(), fs);
    CreditorCollection creditors;
    file.Load(creditors);
    const FileSaveResult saved = file.Save(creditors);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error,
              u"creditor.sav is too large to be copied aside, so it was left as it is.");
    EXPECT_EQ(saved.note, u"");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"creditor.sav"});
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("creditor.sav").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, off_t{300} << 20);
}

// A count of four thousand million over a file within the size bound: at most
// the bound's number of records is ever held, then the log opens empty. With too
// little memory even for the file's bytes, that is said, and the file is left
// alone as one that may well be whole.
TEST(HostileFileTest, AHugeCountStaysWithinMemoryAndRunningOutIsReported) {
    struct Case {
        std::size_t memory;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {std::size_t{768} << 20, "0|creditor.sav is too large to be a log (over 256 MB or "
                                 "1,000,000 entries) and was not read.|damaged"},
        {std::size_t{48} << 20, "0|There is not enough memory to read creditor.sav.|left alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        if (AddressSanitizerActive() && c.memory < (std::size_t{100} << 20)) {
            continue; // running out needs the limit
        }
        TempDirectory dir;
        WriteHugeCountFile(dir.File("creditor.sav"), off_t{100} << 20);
        const ChildOutcome child = RunInChild([&] {
            LimitAddressSpace(c.memory);
            CreditorFile file(dir.Path());
            CreditorCollection creditors;
            const FileLoadResult loaded = file.Load(creditors);
            return std::to_string(creditors.size()) + "|" + Ascii(loaded.error) + "|" +
                   (file.file().KeepsFileBeforeNextSave() ? "damaged" : "") +
                   (file.file().LeavesFileAlone() ? "left alone" : "");
        });
        EXPECT_EQ(child.output, c.expected);
    }
}

// Reading takes no lock and another program's lock does not stop it: the whole
// log loads. Replacing the file while that program holds it is a sharing
// violation, and nothing is called damaged.
TEST(HostileFileTest, AFileLockedByAnotherProcessLoadsWhole) {
    TempDirectory dir;
    const Bytes log = {2, 0, 0, 0, 0x00, 0x00, 0x00, 5, 0, 0, 0, 0x00, 0x00, 0x00, 6, 0, 0, 0};
    dir.Write("creditor.sav", log);
    WaitingChild holder([&] {
        const int fd = ::open(dir.File("creditor.sav").c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
    });
    CreditorFile file(dir.Path());
    CreditorCollection creditors;
    const FileLoadResult loaded = file.Load(creditors);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
    ASSERT_EQ(creditors.size(), 2u);
    EXPECT_EQ(creditors[1].amountOwed, 6u);
    EXPECT_FALSE(file.file().KeepsFileBeforeNextSave());

    const FileSaveResult blocked = file.Save(creditors);
    EXPECT_FALSE(blocked.saved);
    EXPECT_EQ(blocked.error, u"A sharing violation occurred while accessing creditor.sav.");
    EXPECT_EQ(dir.Read("creditor.sav"), log);

    holder.Kill();
    const FileSaveResult saved = file.Save(creditors);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.note, u"");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"creditor.sav"});
}

} // namespace

} // namespace tallivant::core
