/*
 * Tests FolderBackups on a temporary folder of program files. It checks how backups are made,
 * listed, read, refused, moved between folders and restored. A test clock sets backup times, and a
 * FileSystem passed in can refuse a rename or stop the run at a chosen step. ChildProcess runs
 * each stopped step apart, and the test then checks what the next start recovers. Folder
 * protection registers a seal per folder path in FileSeals, and BackupWatch is started per path.
 * Both are process-wide state, so each test clears them for its folders when it ends.
 */
#include "privacy/logic/FolderBackups.h"
#include "app/logic/FolderRecordCounts.h"
#include "core/FileSeals.h"
#include "core/FolderChanges.h"
#include "core/TextConversion.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/BackupWatch.h"
#include "privacy/logic/FolderProtection.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/KilledFileSystem.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tallivant::privacy {

using namespace test_support;

namespace {

// These are the only files backups cover. notes.txt is left out, so a restore must leave it as it
// is.
const std::vector<std::string> kBackedUpNames = {"monitor.sav",        "creditor.sav",
                                                 "creditor-plan.json", "creditor-history.json",
                                                 "disputes.json",      "settings.json"};
constexpr KeyDerivationLimits kQuickBackupLimits{1, 8192};
// 2026-12-17 12:00 UTC, a Thursday.
constexpr std::int64_t kNoon = 1797508800;
// One day in seconds. Moving the clock by this starts a new day for the first-change-of-day
// trigger.
constexpr std::int64_t kOneDay = 24 * 60 * 60;

// Copies the text's bytes with no terminator, so a passphrase is exactly its characters.
SecretBytes BackupPassphrase(const std::string& text) {
    SecretBytes secret(text.size());
    std::memcpy(secret.data(), text.data(), text.size());
    return secret;
}

std::vector<std::uint8_t> BackupText(const std::string& text) {
    return {text.begin(), text.end()};
}

// The bureau cycles 0 to 2 and the day stays within 1 to 28, so every date is valid for any i. The
// score 600 + i tells the records apart.
ScoreRecord BackupScore(int i) {
    ScoreRecord record;
    record.bureau = i % 3;
    record.date = DateTime{{2026, 1, static_cast<int>(1 + i % 28)}};
    record.name = u"Reading";
    record.score = 600 + i;
    return record;
}

// A user's folder: three scores, two creditors, one dispute, the plan and the
// settings, and a file that is not the program's.
void WriteBackedUpFolder(const TempDirectory& folder) {
    folder.Write("monitor.sav", ScoreFile::Bytes({BackupScore(1), BackupScore(2), BackupScore(3)}));
    folder.Write("creditor.sav", CreditorFile::Bytes({{u"Harrowgate Card", u"4400", u"", 1200},
                                                      {u"Lintfield Loan", u"77", u"", 90}}));
    DisputeRecord dispute;
    dispute.recipient = u"Quarrier Bureau";
    folder.Write("disputes.json", BackupText(DisputeLogJson(DisputeLog{{dispute}, {}})));
    folder.Write("creditor-plan.json", BackupText(R"({"extra":"kept"})"));
    folder.Write("settings.json", BackupText(R"({"name":"Quarrier"})"));
    folder.Write("notes.txt", BackupText("not the program's own"));
}

using BackedUpBytes = std::map<std::string, std::vector<std::uint8_t>>;

// The program's files in folder, as they are on disk.
BackedUpBytes ProgramFiles(const TempDirectory& folder) {
    BackedUpBytes files;
    for (const std::string& name : kBackedUpNames) {
        if (std::filesystem::exists(folder.File(name))) {
            files[name] = folder.Read(name);
        }
    }
    return files;
}

// The names are sorted, which std::includes needs below. The result is empty when the backups
// folder does not exist.
std::vector<std::string> BackupNamesIn(const TempDirectory& folder) {
    std::vector<std::string> names;
    const std::string backups = folder.File(FolderBackups::kFolderName);
    if (std::filesystem::exists(backups)) {
        for (const auto& entry : std::filesystem::directory_iterator(backups)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A clock the test moves.
struct TestClock {
    std::int64_t now = kNoon;
    // The lambda captures this, so the TestClock must outlive every FolderBackups given this
    // clock. Each change to now is seen by all of them.
    FolderBackups::Clock clock() {
        return [this] { return now; };
    }
};

FolderBackups BackupsOf(const TempDirectory& folder, TestClock& clock,
                        FileSystem& fs = PosixFileSystem::Instance()) {
    return FolderBackups(folder.Path(), kBackedUpNames, fs, clock.clock());
}

// Protects folder with passphrase and opens it, as a start does.
void ProtectBackedUpFolder(const TempDirectory& folder, const std::string& passphrase) {
    // After Protect, the folder's seal is registered in FileSeals under its path. It stays there
    // until it is cleared with FileSeals::Use(path, nullptr).
    FolderProtection protection(folder.Path(), kBackedUpNames, PosixFileSystem::Instance(),
                                kQuickBackupLimits);
    ASSERT_TRUE(protection.Protect(BackupPassphrase(passphrase)).done());
}

class FolderBackupsTest : public ::testing::Test {
protected:
    // Clears the process-wide seal and watch for both fixture folders, so a protected folder or a
    // running watch cannot reach the next test.
    void TearDown() override {
        for (const TempDirectory* folder : {&first_, &second_}) {
            FileSeals::Use(folder->Path(), nullptr);
            BackupWatch::Stop(folder->Path());
        }
    }
    TempDirectory first_;
    TempDirectory second_;
    TestClock clock_;
};

TEST_F(FolderBackupsTest, ARestoreGivesBackEveryFileByteForByteAndTellsWhatABackupHolds) {
    for (const bool protectedFolder : {false, true}) {
        SCOPED_TRACE(protectedFolder ? "protected" : "plain");
        TestClock clock;
        TempDirectory folder;
        WriteBackedUpFolder(folder);
        if (protectedFolder) {
            ProtectBackedUpFolder(folder, "kept words");
        }
        FolderBackups backups = BackupsOf(folder, clock);
        const BackedUpBytes before = ProgramFiles(folder);
        // Make returns nullopt on success and a problem otherwise.
        ASSERT_EQ(backups.Make(BackupReason::Import), std::nullopt);

        // Changed, removed and new files after the backup.
        folder.Write("monitor.sav", ScoreFile::Bytes({BackupScore(9)}));
        std::filesystem::remove(folder.File("disputes.json"));
        std::filesystem::remove(folder.File("settings.json"));
        clock.now += 60;
        ASSERT_EQ(backups.Make(BackupReason::FirstChangeOfDay), std::nullopt);
        folder.Write("creditor-history.json", BackupText("{}"));

        const std::vector<std::string> paths = backups.Backups();
        // Backups() lists the newest first: paths[0] is the FirstChangeOfDay backup and paths[1]
        // is the Import backup made at kNoon.
        ASSERT_EQ(paths.size(), 2u);
        const BackupListing older = backups.Describe(paths[1], CountFolderRecords);
        ASSERT_TRUE(older.readable) << Utf16ToUtf8(older.problem);
        EXPECT_EQ(older.created, kNoon);
        EXPECT_EQ(older.reason, BackupReason::Import);
        ASSERT_TRUE(older.counts.has_value());
        EXPECT_EQ(older.counts->scores, 3u);
        EXPECT_EQ(older.counts->creditors, 2u);
        EXPECT_EQ(older.counts->disputes, 1u);
        const BackupListing newer = backups.Describe(paths[0], CountFolderRecords);
        ASSERT_TRUE(newer.counts.has_value());
        EXPECT_EQ(newer.counts->scores, 1u);
        EXPECT_EQ(newer.counts->disputes, 0u);

        std::u16string problem;
        const auto archive = backups.Read(paths[1], problem);
        ASSERT_TRUE(archive) << Utf16ToUtf8(problem);
        clock.now += 60;
        const RestoreOutcome restored = backups.Restore(*archive, nullptr);
        ASSERT_TRUE(restored.done()) << Utf16ToUtf8(restored.message);
        // The full map matches: changed files are rewritten, removed ones return, and
        // creditor-history.json is gone again.
        EXPECT_EQ(ProgramFiles(folder), before);
        EXPECT_EQ(folder.Read("notes.txt"), BackupText("not the program's own"));
        // The state restored over is kept first.
        EXPECT_EQ(backups.Backups().size(), 3u);
        // This folder is local to the loop, so TearDown would not clear its seal.
        FileSeals::Use(folder.Path(), nullptr);
    }
}

TEST_F(FolderBackupsTest, ADamagedForeignOrOversizedBackupIsRefusedAndNothingChanges) {
    WriteBackedUpFolder(first_);
    FolderBackups backups = BackupsOf(first_, clock_);
    // WriteCopy writes a backup to a path outside the folder and returns nullopt on success.
    ASSERT_EQ(backups.WriteCopy(second_.File("moved.tvbackup")), std::nullopt);
    const std::vector<std::uint8_t> good = second_.Read("moved.tvbackup");
    std::vector<std::uint8_t> changed = good;
    // Flips one bit in the middle of the file, where a length check alone could not see it.
    changed[changed.size() / 2] ^= 0x01;
    // A well-formed archive whose only file is not one the program keeps.
    BackupArchive holdingOthers;
    holdingOthers.files.push_back({"notes.txt", BackupText("someone else's")});
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"one byte changed", changed},
        {"a log, not a backup", first_.Read("monitor.sav")},
        {"empty", {}},
        {"holding a file the program does not keep", holdingOthers.Bytes()},
    };
    const BackedUpBytes before = ProgramFiles(first_);
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        second_.Write("case.tvbackup", bytes);
        std::u16string problem;
        EXPECT_FALSE(backups.Read(second_.File("case.tvbackup"), problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_FALSE(backups.Describe(second_.File("case.tvbackup"), CountFolderRecords).readable);
    }
    // Larger than any backup: refused by its size, before a byte is read.
    std::filesystem::resize_file(second_.File("case.tvbackup"), BackupArchive::kMaxBytes + 1);
    std::u16string problem;
    EXPECT_FALSE(backups.Read(second_.File("case.tvbackup"), problem));
    EXPECT_EQ(problem, u"It is larger than a backup of Tallivant can be.");
    EXPECT_EQ(ProgramFiles(first_), before);
    // None of the refused reads made a backup, and WriteCopy wrote only to second_.
    EXPECT_TRUE(BackupNamesIn(first_).empty());

    // A log larger than a log can be makes no backup at all.
    std::filesystem::resize_file(first_.File("monitor.sav"), BackupArchive::kMaxFileBytes + 1);
    // A single file over kMaxFileBytes makes Make fail without writing an entry.
    EXPECT_NE(backups.Make(BackupReason::Import), std::nullopt);
    EXPECT_TRUE(BackupNamesIn(first_).empty());
}

TEST_F(FolderBackupsTest, ABackupSealedUnderAnotherKeyNeedsItsOwnPassphrase) {
    WriteBackedUpFolder(first_);
    ProtectBackedUpFolder(first_, "first folder");
    // Opens each sealed file with the first folder's seal, to get the plain bytes a restore
    // elsewhere must give back.
    const BackedUpBytes firstPlain = [&] {
        BackedUpBytes plain;
        const FileSeal* seal = FileSeals::For(first_.Path());
        for (const auto& [name, bytes] : ProgramFiles(first_)) {
            plain[name] = seal->Open(name, bytes);
        }
        return plain;
    }();
    ASSERT_EQ(BackupsOf(first_, clock_).WriteCopy(second_.File("moved.tvbackup")), std::nullopt);

    for (const bool protectedTarget : {true, false}) {
        SCOPED_TRACE(protectedTarget ? "into a protected folder" : "into a plain folder");
        TempDirectory target;
        target.Write("monitor.sav", ScoreFile::Bytes({BackupScore(7)}));
        if (protectedTarget) {
            ProtectBackedUpFolder(target, "second folder");
        }
        FolderBackups backups = BackupsOf(target, clock_);
        const BackedUpBytes before = ProgramFiles(target);
        const BackupListing listing =
            backups.Describe(second_.File("moved.tvbackup"), CountFolderRecords);
        EXPECT_TRUE(listing.readable);
        // Describe can read the backup but sees that it was sealed under another key, so it cannot
        // count the records.
        EXPECT_TRUE(listing.otherKey);
        EXPECT_FALSE(listing.counts);

        std::u16string problem;
        const auto archive = backups.Read(second_.File("moved.tvbackup"), problem);
        ASSERT_TRUE(archive);
        // A restore without a passphrase and one with a wrong passphrase are both refused. The
        // next two checks show that neither one changed the files or made a backup.
        EXPECT_EQ(backups.Restore(*archive, nullptr).kind, RestoreOutcome::Kind::NeedsPassphrase);
        const SecretBytes wrong = BackupPassphrase("second folder");
        EXPECT_EQ(backups.Restore(*archive, &wrong).kind, RestoreOutcome::Kind::WrongPassphrase);
        EXPECT_EQ(ProgramFiles(target), before);
        EXPECT_TRUE(BackupNamesIn(target).empty());

        const SecretBytes right = BackupPassphrase("first folder");
        const RestoreOutcome restored = backups.Restore(*archive, &right);
        ASSERT_TRUE(restored.done()) << Utf16ToUtf8(restored.message);
        // Kept as the folder keeps its files: under its own key, or plain.
        const FileSeal* seal = FileSeals::For(target.Path());
        EXPECT_EQ(seal != nullptr, protectedTarget);
        BackedUpBytes opened;
        for (const auto& [name, bytes] : ProgramFiles(target)) {
            // In a protected target the restored files are sealed under the target's key, so they
            // are opened before comparing. In a plain target they are compared as stored.
            opened[name] = seal ? seal->Open(name, bytes) : bytes;
        }
        EXPECT_EQ(opened, firstPlain);
        FileSeals::Use(target.Path(), nullptr);
    }
}

TEST_F(FolderBackupsTest, EachTriggerMakesExactlyOneBackup) {
    WriteBackedUpFolder(first_);
    // The watch uses the fixture clock, so moving clock_.now below decides which change is the
    // first of its day.
    BackupWatch::Start(first_.Path(), kBackedUpNames, PosixFileSystem::Instance(), clock_.clock());
    ScoreFile scores(first_.Path());
    ScoreCollection log;
    ASSERT_TRUE(scores.Load(log).loaded);
    auto change = [&] {
        log.push_back(BackupScore(static_cast<int>(log.size())));
        ASSERT_TRUE(scores.Save(log).saved);
    };
    FolderProtection protection(first_.Path(), kBackedUpNames, PosixFileSystem::Instance(),
                                kQuickBackupLimits);
    // The hook takes a FolderBackups by value, so it must be mutable to call Make. It backs up
    // before protect, change-passphrase and unprotect run.
    protection.setBeforeChange([backups = BackupsOf(first_, clock_)]() mutable {
        return backups.Make(BackupReason::ProtectionChange);
    });
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the day's first change", change},
        {"another change that day", change},
        {"an import in another folder",
         [] { FolderChanges::Before(std::string(), FolderChanges::Change::Import); }},
        {"the first change the next day",
         [&] {
             clock_.now += kOneDay;
             change();
         }},
        {"an import in the folder",
         [&] {
             // FolderChanges::Before makes the import backup before the change. It returns nullopt
             // on success.
             ASSERT_EQ(FolderChanges::Before(first_.Path(), FolderChanges::Change::Import),
                       std::nullopt);
         }},
        {"a change after it", change},
        {"protecting the folder",
         [&] { ASSERT_TRUE(protection.Protect(BackupPassphrase("words")).done()); }},
        {"a wrong passphrase",
         [&] { EXPECT_FALSE(protection.Unprotect(BackupPassphrase("other")).done()); }},
        {"changing the passphrase",
         [&] {
             ASSERT_TRUE(
                 protection.ChangePassphrase(BackupPassphrase("words"), BackupPassphrase("new"))
                     .done());
         }},
        {"removing the protection",
         [&] { ASSERT_TRUE(protection.Unprotect(BackupPassphrase("new")).done()); }},
        {"the first change two days on, after a restart",
         [&] {
             clock_.now += 2 * kOneDay;
             BackupWatch::Start(first_.Path(), kBackedUpNames, PosixFileSystem::Instance(),
                                clock_.clock());
             change();
         }},
    };
    // One count per step, in order. Same-day changes, the other folder's import and the wrong
    // passphrase make no backup. Every other step makes exactly one, including the restart, whose
    // change is the first in two days.
    const std::vector<std::size_t> made = {1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        const std::size_t count = BackupNamesIn(first_).size();
        // Moving the clock one second before each step gives every backup made here its own time.
        clock_.now += 1;
        steps[i].second();
        EXPECT_EQ(BackupNamesIn(first_).size() - count, made[i]);
    }
}

// Refuses once to put a file named so in place, as a full disk would.
class RefusedPlaceFileSystem : public PosixFileSystem {
public:
    explicit RefusedPlaceFileSystem(std::string name) : name_(std::move(name)) {}
    // Only the first rename onto a path ending in /name fails, with the negative errno ENOSPC.
    // Later renames, including those that put the files back, go through.
    int Rename(const std::string& from, const std::string& to) override {
        if (!refused_ && to.ends_with("/" + name_)) {
            refused_ = true;
            return -ENOSPC;
        }
        return PosixFileSystem::Rename(from, to);
    }

private:
    std::string name_;
    bool refused_ = false;
};

// A restore is the backup's files or the folder's as they were, never a mix:
// killed at any step, the next start finishes it; failing part-way, it puts
// the files back.
TEST_F(FolderBackupsTest, ARestoreKilledOrFailingPartWayLeavesTheOldFilesOrTheRestoredOnes) {
    WriteBackedUpFolder(first_);
    ASSERT_EQ(BackupsOf(first_, clock_).Make(BackupReason::Import), std::nullopt);
    // This is the state at backup time, which a finished restore must give back.
    const BackedUpBytes restored = ProgramFiles(first_);
    std::u16string problem;
    const std::optional<BackupArchive> archive =
        BackupsOf(first_, clock_).Read(BackupsOf(first_, clock_).Backups().front(), problem);
    ASSERT_TRUE(archive) << Utf16ToUtf8(problem);
    // The state restored over: files changed, one gone, one new.
    first_.Write("monitor.sav", ScoreFile::Bytes({BackupScore(9)}));
    first_.Write("creditor.sav", CreditorFile::Bytes({}));
    std::filesystem::remove(first_.File("disputes.json"));
    first_.Write("creditor-history.json", BackupText("{}"));
    const BackedUpBytes current = ProgramFiles(first_);
    // Brings back the changed state (with disputes.json gone and creditor-history.json present),
    // so each run below restores from the same start.
    auto putBack = [&] {
        for (const std::string& name : kBackedUpNames) {
            std::filesystem::remove(first_.File(name));
        }
        for (const auto& [name, bytes] : current) {
            first_.Write(name, bytes);
        }
    };
    const std::string journal = first_.File(FolderBackups::kRestoreJournalName);

    RefusedPlaceFileSystem full("creditor.sav");
    const RestoreOutcome failed = BackupsOf(first_, clock_, full).Restore(*archive, nullptr);
    EXPECT_EQ(failed.kind, RestoreOutcome::Kind::Failed);
    EXPECT_NE(failed.message.find(u"put back"), std::u16string::npos);
    // The rename of creditor.sav failed, so the restore put every file back as it was and removed
    // its journal.
    EXPECT_EQ(ProgramFiles(first_), current);
    EXPECT_FALSE(std::filesystem::exists(journal));

    long steps = 0;
    {
        // Passing -1 never stops the run. It only counts the file system steps one restore takes,
        // so every step can be tried below.
        KilledFileSystem counting(-1);
        ASSERT_TRUE(BackupsOf(first_, clock_, counting).Restore(*archive, nullptr).done());
        steps = counting.Steps();
        putBack();
    }
    bool sawHalf = false;
    for (long killAt = 1; killAt <= steps; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        // Runs in a child process, which the file system stops at step killAt, so the test process
        // goes on.
        ChildProcess child([&](int) {
            KilledFileSystem killed(killAt);
            BackupsOf(first_, clock_, killed).Restore(*archive, nullptr);
        });
        child.Finish(std::chrono::seconds(60));
        const BackedUpBytes killedAt = ProgramFiles(first_);
        // Records whether some stop left neither state on disk. Then FinishRestore, called as on
        // the next start, must turn it into one of the two.
        sawHalf = sawHalf || (killedAt != current && killedAt != restored);
        EXPECT_EQ(BackupsOf(first_, clock_).FinishRestore(), std::nullopt);
        const BackedUpBytes now = ProgramFiles(first_);
        EXPECT_TRUE(now == current || now == restored);
        EXPECT_FALSE(std::filesystem::exists(journal));
        putBack();
    }
    // This fails if no stop landed inside the replacement, in which case the recovery path was
    // never tested.
    EXPECT_TRUE(sawHalf) << "some step is inside the files' replacement";
}

TEST_F(FolderBackupsTest, ABackupKilledAtAnyStepLeavesNoHalfEntryAndLosesNothing) {
    WriteBackedUpFolder(first_);
    std::vector<std::uint8_t> large;
    ScoreCollection scores;
    // 20,000 scores make monitor.sav large, so writing the backup takes many steps.
    for (int i = 0; i < 20000; ++i) {
        scores.push_back(BackupScore(i));
    }
    first_.Write("monitor.sav", ScoreFile::Bytes(scores));
    ASSERT_EQ(BackupsOf(first_, clock_).Make(BackupReason::Import), std::nullopt);
    const BackedUpBytes files = ProgramFiles(first_);
    const std::vector<std::string> earlier = BackupNamesIn(first_);
    // The next backup is a minute later than the first.
    clock_.now += 60;

    long steps = 0;
    {
        // Steps are counted in a separate folder with the same files, so the counting run adds no
        // backup to first_.
        TempDirectory counted;
        for (const auto& [name, bytes] : files) {
            counted.Write(name, bytes);
        }
        KilledFileSystem counting(-1);
        ASSERT_EQ(BackupsOf(counted, clock_, counting).Make(BackupReason::Import), std::nullopt);
        steps = counting.Steps();
    }
    ASSERT_GT(steps, 2);
    for (long killAt = 1; killAt <= steps; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        ChildProcess child([&](int) {
            KilledFileSystem killed(killAt);
            BackupsOf(first_, clock_, killed).Make(BackupReason::Import);
        });
        child.Finish(std::chrono::seconds(60));
        // A stopped backup must never change the program's files.
        EXPECT_EQ(ProgramFiles(first_), files);
        FolderBackups backups = BackupsOf(first_, clock_);
        // Every listed backup reads back whole, so a stopped save never shows up as a half entry.
        for (const std::string& path : backups.Backups()) {
            std::u16string problem;
            EXPECT_TRUE(backups.Read(path, problem)) << path << ": " << Utf16ToUtf8(problem);
        }
        const std::vector<std::string> now = BackupNamesIn(first_);
        EXPECT_TRUE(std::includes(now.begin(), now.end(), earlier.begin(), earlier.end()));
        for (const std::string& name : now) {
            // A finished new backup is deleted so each run starts with the same backups. Leftover
            // .tmp- files are kept for the last check.
            if (std::find(earlier.begin(), earlier.end(), name) == earlier.end() &&
                name.find(".tmp-") == std::string::npos) {
                std::filesystem::remove(
                    first_.File(std::string(FolderBackups::kFolderName) + "/" + name));
            }
        }
    }
    // What a killed save left is cleared by the next backup.
    ASSERT_EQ(BackupsOf(first_, clock_).Make(BackupReason::Import), std::nullopt);
    for (const std::string& name : BackupNamesIn(first_)) {
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

} // namespace

} // namespace tallivant::privacy
