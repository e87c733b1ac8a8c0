/*
 * Tests that protecting a folder seals every covered file, including the backups in backups/,
 * under a folder key that a passphrase wraps, that changing the passphrase rewrites only the key
 * file, and that removing protection gives back every byte. Helpers build a folder of typed
 * records, read it whole into a map of names to bytes, and compare maps taken before and after
 * each change. Refused calls, such as a wrong passphrase, a damaged sealed file or a damaged
 * backup, must leave bytes and change times as they were. The kill test counts the file-system
 * steps of a protect and an unprotect run. It then kills a child process at chosen steps and
 * checks the folder still opens whole under the old or the new passphrase.
 */
#include "privacy/logic/FolderProtection.h"
#include "core/FileSeals.h"
#include "core/TextConversion.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/FolderBackups.h"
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
#include <sys/stat.h>
#include <vector>

namespace tallivant::privacy {

using namespace test_support;

namespace {

// The names protection is built with. The tests still expect monitor.sav.damaged-1 to be sealed
// and notes.txt to stay in the clear.
const std::vector<std::string> kProtectedNames = {"monitor.sav",        "creditor.sav",
                                                  "creditor-plan.json", "creditor-history.json",
                                                  "disputes.json",      "settings.json"};
// The least work a key derivation may do: the tests check what is done with
// the key, not how hard it is to find.
constexpr KeyDerivationLimits kQuickLimits{1, 8192};

// Copies the text's bytes into a SecretBytes of the same length, with no terminating zero.
SecretBytes Passphrase(const std::string& text) {
    SecretBytes secret(text.size());
    std::memcpy(secret.data(), text.data(), text.size());
    return secret;
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// True when the text's bytes appear as one contiguous run anywhere in bytes.
bool Holds(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

using FolderBytes = std::map<std::string, std::vector<std::uint8_t>>;

// Every file of the folder, those in backups/ too.
FolderBytes ReadFolder(const TempDirectory& folder) {
    FolderBytes all;
    // Keys are paths relative to the folder, such as backups/<name>. Two folders with the same
    // contents therefore compare equal wherever their temporary directory lies.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) {
            const std::string name =
                std::filesystem::relative(entry.path(), folder.Path()).string();
            all[name] = folder.Read(name);
        }
    }
    return all;
}

// Creates backups/ first so that entries under it can be written. Files already in the folder are
// not removed, so a fresh folder is expected.
void WriteFolder(const TempDirectory& folder, const FolderBytes& files) {
    std::filesystem::create_directories(folder.File(FolderBackups::kFolderName));
    for (const auto& [name, bytes] : files) {
        folder.Write(name, bytes);
    }
}

// Every FolderProtection in these tests is built here, with the same covered names and quick key
// limits. The kill test passes a KilledFileSystem in place of the real one.
FolderProtection ProtectionOf(const TempDirectory& folder,
                              FileSystem& fs = PosixFileSystem::Instance()) {
    return FolderProtection(folder.Path(), kProtectedNames, fs, kQuickLimits);
}

// Bureau, name letter and score vary with i so that records differ, while every name holds
// Quarrier for HoldsTypedWord to find. For example, i = 13 gives bureau 1, letter N and score 513.
ScoreRecord TypedScore(int i) {
    ScoreRecord record;
    record.bureau = i % 3;
    record.date = DateTime{{2025, static_cast<int>(1 + i % 12), static_cast<int>(1 + i % 28)}};
    record.name = u"Quarrier Reading " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
    record.score = 500 + i % 300;
    record.notes = u"Asked about the late mark";
    return record;
}

// Each record's strings hold Harrowgate, 4400 and Lintfield, which are words HoldsTypedWord looks
// for. The last field grows by 13 per record.
CreditorRecord TypedCreditor(int i) {
    return {u"Harrowgate Card " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)),
            u"4400-1234-" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)),
            u"PO Box 77, Lintfield", static_cast<std::uint32_t>(i * 13)};
}

// A folder as a user's: both logs, the JSON files and a copy kept aside, each
// holding words that were typed.
void WriteTypedFolder(const TempDirectory& folder, int records) {
    ScoreCollection scores;
    CreditorCollection creditors;
    for (int i = 0; i < records; ++i) {
        scores.push_back(TypedScore(i));
        creditors.push_back(TypedCreditor(i));
    }
    folder.Write("monitor.sav", ScoreFile::Bytes(scores));
    folder.Write("creditor.sav", CreditorFile::Bytes(creditors));
    folder.Write("creditor-plan.json", TextBytes(R"({"extra":"Harrowgate Card"})"));
    folder.Write("disputes.json", TextBytes(R"({"disputes":[{"item":"Lintfield"}]})"));
    folder.Write("settings.json", TextBytes(R"({"name":"Quarrier"})"));
    // A kept-aside copy that the tests expect to be sealed, and a file the program does not own
    // that must stay byte for byte as written.
    folder.Write("monitor.sav.damaged-1", TextBytes("Quarrier half a log"));
    folder.Write("notes.txt", TextBytes("not the program's own"));
    // The backup made before protecting: the files in the clear.
    ASSERT_EQ(FolderBackups(folder.Path(), kProtectedNames, PosixFileSystem::Instance(),
                            [] { return std::int64_t{1797508800}; })
                  .Make(BackupReason::ProtectionChange),
              std::nullopt);
}

const std::vector<std::string> kTypedWords = {"Quarrier", "Harrowgate", "Lintfield", "4400"};

// The words as the logs keep them (UTF-16) and as the JSON files do (UTF-8).
bool HoldsTypedWord(const std::vector<std::uint8_t>& bytes) {
    // Each word is tried as is and as UTF-16LE, built by putting a zero byte after each character;
    // Lint becomes L\0i\0n\0t\0. This works only because every word is ASCII.
    for (const std::string& word : kTypedWords) {
        std::string wide;
        for (const char c : word) {
            wide += c;
            wide += '\0';
        }
        if (Holds(bytes, word) || Holds(bytes, wide)) {
            return true;
        }
    }
    return false;
}

// The full cycle runs on one folder: protect, change the passphrase, then unprotect. After that
// the folder must match the first snapshot exactly.
TEST(FolderProtectionTest, ProtectChangeAndRemoveGiveBackEveryByteAndKeepNoTypedTextInTheClear) {
    TempDirectory folder;
    WriteTypedFolder(folder, 50);
    const FolderBytes before = ReadFolder(folder);
    FolderProtection protection = ProtectionOf(folder);

    ASSERT_TRUE(protection.Protect(Passphrase("first words")).done());
    EXPECT_TRUE(protection.Protected());
    for (const auto& [name, bytes] : ReadFolder(folder)) {
        SCOPED_TRACE(name);
        if (name != "notes.txt") {
            EXPECT_FALSE(HoldsTypedWord(bytes));
        }
        // The key file is not a sealed file, and a backup is an archive whose files are sealed
        // inside it. So only the other files must carry the seal's look.
        if (name != kFolderKeyFileName && name != "notes.txt" &&
            !name.starts_with(FolderBackups::kFolderName)) {
            EXPECT_TRUE(FileSeals::LooksSealed(bytes.data(), bytes.size()));
        }
    }
    EXPECT_EQ(folder.Read("notes.txt"), before.at("notes.txt"));

    // The sealed folder is kept so that the change of passphrase can be compared against it.
    const FolderBytes sealed = ReadFolder(folder);
    ASSERT_TRUE(
        protection.ChangePassphrase(Passphrase("first words"), Passphrase("second words")).done());
    FolderBytes rewrapped = ReadFolder(folder);
    EXPECT_NE(rewrapped[kFolderKeyFileName], sealed.at(kFolderKeyFileName));
    // Putting the old key file back into the new map must make the maps equal. That proves no
    // sealed file was rewritten by the change.
    rewrapped[kFolderKeyFileName] = sealed.at(kFolderKeyFileName);
    EXPECT_EQ(rewrapped, sealed) << "a new passphrase wraps the key only";
    std::shared_ptr<const FolderKey> key;
    // After the change, the old passphrase is refused and the new one opens the folder and fills
    // key.
    EXPECT_EQ(protection.Open(Passphrase("first words"), key).kind,
              ProtectionOutcome::Kind::WrongPassphrase);
    ASSERT_TRUE(protection.Open(Passphrase("second words"), key).done());
    ASSERT_TRUE(key);

    ASSERT_TRUE(protection.Unprotect(Passphrase("second words")).done());
    EXPECT_FALSE(protection.Protected());
    // The whole folder, backups included, equals the snapshot taken before protecting, so the key
    // file is gone and every seal was removed.
    EXPECT_EQ(ReadFolder(folder), before);
    // FileSeals gives nothing for the folder's path once protection is removed.
    EXPECT_EQ(FileSeals::For(folder.Path()), nullptr);
}

// A protected folder takes three refused calls and a second Protect. Then it takes an Unprotect
// that must stop because one sealed file no longer opens.
TEST(FolderProtectionTest, AWrongPassphraseOrARefusedChangeLeavesEveryFileUntouched) {
    TempDirectory folder;
    WriteTypedFolder(folder, 5);
    FolderProtection protection = ProtectionOf(folder);
    ASSERT_TRUE(protection.Protect(Passphrase("right")).done());
    auto snapshot = [&] {
        std::map<std::string, std::pair<std::vector<std::uint8_t>, std::int64_t>> all;
        for (const auto& [name, bytes] : ReadFolder(folder)) {
            struct stat info {};
            ::stat(folder.File(name).c_str(), &info);
            // The change time in nanoseconds changes on any write or rename, even one that leaves
            // the bytes equal. It therefore catches a rewrite that the bytes alone would hide.
            all[name] = {bytes, info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
        }
        return all;
    };
    const auto before = snapshot();
    std::shared_ptr<const FolderKey> key;
    EXPECT_EQ(protection.Open(Passphrase("wrong"), key).kind,
              ProtectionOutcome::Kind::WrongPassphrase);
    EXPECT_EQ(protection.Unprotect(Passphrase("wrong")).kind,
              ProtectionOutcome::Kind::WrongPassphrase);
    // Passphrases compare exactly, so Right does not open a folder protected with right.
    EXPECT_EQ(protection.ChangePassphrase(Passphrase("Right"), Passphrase("new")).kind,
              ProtectionOutcome::Kind::WrongPassphrase);
    // Protecting a folder that is already protected fails outright rather than reporting a wrong
    // passphrase.
    EXPECT_EQ(protection.Protect(Passphrase("again")).kind, ProtectionOutcome::Kind::Failed);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(key);

    // A sealed file that no longer opens stops the protection's removal before
    // anything is opened.
    std::vector<std::uint8_t> changed = folder.Read("settings.json");
    // Flips the lowest bit of the last sealed byte, which must break that file's seal.
    changed.back() ^= 1;
    folder.Write("settings.json", changed);
    const auto damaged = snapshot();
    const ProtectionOutcome refused = protection.Unprotect(Passphrase("right"));
    EXPECT_EQ(refused.kind, ProtectionOutcome::Kind::Failed);
    // The refusal names the file that would not open, and the snapshot shows no other file was
    // opened and rewritten first.
    EXPECT_NE(refused.message.find(u"settings.json"), std::u16string::npos);
    EXPECT_EQ(snapshot(), damaged);
}

// A backup that cannot be converted whole stops the change before anything is
// changed; one sealed under another folder's key is left as it is both ways.
TEST(FolderProtectionTest, ABackupIsConvertedWholeOrTheChangeStopsFirst) {
    // other is protected so that its backup is sealed under a different folder key. folder itself
    // stays plain until its damaged backup is removed.
    TempDirectory other;
    WriteTypedFolder(other, 2);
    ASSERT_TRUE(ProtectionOf(other).Protect(Passphrase("other")).done());
    TempDirectory folder;
    WriteTypedFolder(folder, 3);
    // The first covered file is the backup WriteTypedFolder made, as the assertion below checks.
    // Both folders used the same clock, so made also names other's backup, which protecting other
    // converted.
    const std::string made = ProtectionOf(folder).CoveredFiles().front();
    ASSERT_TRUE(made.starts_with(FolderBackups::kFolderName));
    const std::string foreign = "backups/2026-12-16T120000Z-day.tvbackup";
    folder.Write(foreign, other.Read(made));
    const std::string damaged = "backups/2026-12-15T120000Z-day.tvbackup";
    std::vector<std::uint8_t> changed = folder.Read(made);
    // A byte flipped in the middle of the plain backup gives a backup that cannot be converted
    // whole.
    changed[changed.size() / 2] ^= 1;
    folder.Write(damaged, changed);
    FolderBytes before = ReadFolder(folder);
    FolderProtection protection = ProtectionOf(folder);

    const ProtectionOutcome refused = protection.Protect(Passphrase("ours"));
    EXPECT_EQ(refused.kind, ProtectionOutcome::Kind::Failed);
    // The refusal names the damaged backup, and the folder is read back exactly as before.
    EXPECT_NE(refused.message.find(Utf8ToUtf16(damaged)), std::u16string::npos);
    EXPECT_EQ(ReadFolder(folder), before);

    std::filesystem::remove(folder.File(damaged));
    before.erase(damaged);
    ASSERT_TRUE(protection.Protect(Passphrase("ours")).done());
    // The foreign backup is left as it is, while the folder's own backup is rewritten under its
    // key.
    EXPECT_EQ(folder.Read(foreign), before.at(foreign));
    EXPECT_NE(folder.Read(made), before.at(made));
    ASSERT_TRUE(protection.Unprotect(Passphrase("ours")).done());
    // Removing protection restores the folder without the damaged backup, with the foreign backup
    // still untouched.
    EXPECT_EQ(ReadFolder(folder), before);
}

// A log of a protected folder that does not open is refused whole, told, and
// kept aside before the next save; the folder's other files go on.
TEST(FolderProtectionTest, ADamagedOrForeignSealedLogIsRefusedAndKeptAside) {
    TempDirectory other;
    WriteTypedFolder(other, 3);
    ASSERT_TRUE(ProtectionOf(other).Protect(Passphrase("other")).done());

    // Each case gives the bytes that replace monitor.sav after a fresh folder is protected.
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>(const TempDirectory&)> bytes;
    } cases[] = {
        {"a byte changed",
         [](const TempDirectory& f) {
             auto b = f.Read("monitor.sav");
             // Flips one bit in the middle of the sealed log.
             b[b.size() / 2] ^= 0x20;
             return b;
         }},
        {"cut short",
         [](const TempDirectory& f) {
             auto b = f.Read("monitor.sav");
             b.resize(b.size() - 40);
             return b;
         }},
        {"swapped with the creditor log",
         [](const TempDirectory& f) { return f.Read("creditor.sav"); }},
        {"from another folder", [&](const TempDirectory&) { return other.Read("monitor.sav"); }},
        {"not sealed", [](const TempDirectory&) { return ScoreFile::Bytes({TypedScore(1)}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory folder;
        WriteTypedFolder(folder, 3);
        ASSERT_TRUE(ProtectionOf(folder).Protect(Passphrase("ours")).done());
        const std::vector<std::uint8_t> damaged = c.bytes(folder);
        folder.Write("monitor.sav", damaged);

        ScoreFile log(folder.Path());
        ScoreCollection scores;
        // Load refuses the file whole. Nothing is loaded, and the error names the file and says it
        // will be kept aside.
        const FileLoadResult load = log.Load(scores);
        EXPECT_FALSE(load.loaded);
        EXPECT_NE(load.error.find(u"monitor.sav"), std::u16string::npos);
        EXPECT_NE(load.error.find(u"kept aside"), std::u16string::npos);
        EXPECT_TRUE(scores.empty());

        scores.push_back(TypedScore(7));
        // damaged-1 already exists from WriteTypedFolder, so the next save moves the refused bytes
        // to monitor.sav.damaged-2 before writing the new log.
        const FileSaveResult save = log.Save(scores);
        ASSERT_TRUE(save.saved);
        EXPECT_NE(save.note.find(u"monitor.sav.damaged-2"), std::u16string::npos);
        EXPECT_EQ(folder.Read("monitor.sav.damaged-2"), damaged);
        ScoreFile again(folder.Path());
        ScoreCollection reread;
        // The new save opens again, and the creditor log in the same folder still reads its 3
        // records.
        EXPECT_TRUE(again.Load(reread).loaded);
        EXPECT_EQ(reread, scores);
        CreditorFile creditors(folder.Path());
        CreditorCollection kept;
        EXPECT_TRUE(creditors.Load(kept).loaded);
        EXPECT_EQ(kept.size(), 3u);
    }
}

// The program's files, read before the folder was protected, save on through
// the seal without taking the program's own rewrite for another program's.
TEST(FolderProtectionTest, ALogReadBeforeAChangeOfProtectionSavesOnWithoutAConflict) {
    // The log is loaded while the folder is plain and then saved after Protect and after
    // Unprotect. Neither save may report a conflict.
    TempDirectory folder;
    WriteTypedFolder(folder, 4);
    ScoreFile log(folder.Path());
    ScoreCollection scores;
    ASSERT_TRUE(log.Load(scores).loaded);
    FolderProtection protection = ProtectionOf(folder);

    ASSERT_TRUE(protection.Protect(Passphrase("words")).done());
    scores.push_back(TypedScore(9));
    FileSaveResult save = log.Save(scores);
    ASSERT_TRUE(save.saved);
    // An empty note means no conflict or kept-aside copy was reported.
    EXPECT_EQ(save.note, u"");
    EXPECT_FALSE(HoldsTypedWord(folder.Read("monitor.sav")));

    ASSERT_TRUE(protection.Unprotect(Passphrase("words")).done());
    scores.push_back(TypedScore(10));
    save = log.Save(scores);
    ASSERT_TRUE(save.saved);
    EXPECT_EQ(save.note, u"");
    // After unprotecting, the save writes the plain log bytes.
    EXPECT_EQ(folder.Read("monitor.sav"), ScoreFile::Bytes(scores));

    // Another program's change while the folder was being protected is still
    // kept aside.
    ASSERT_TRUE(protection.Protect(Passphrase("words")).done());
    // Rewriting monitor.sav with its own bytes from outside the log is still taken as another
    // program's change.
    folder.Write("monitor.sav", folder.Read("monitor.sav"));
    save = log.Save(scores);
    EXPECT_NE(save.note.find(u"conflict-1"), std::u16string::npos);
}

// Every file of the folder as it would be read: opened with key where sealed;
// a backup as the files it holds, opened so too.
FolderBytes OpenedFolder(const TempDirectory& folder, const FolderKey* key) {
    // Names a file inside a backup as backup:inner. The key file held in a backup is left out, so
    // protected and plain folders map alike.
    FolderBytes all;
    for (const std::string& name : ProtectionOf(folder).CoveredFiles()) {
        std::vector<std::uint8_t> bytes = folder.Read(name);
        if (name.starts_with(FolderBackups::kFolderName)) {
            std::u16string problem;
            const std::optional<BackupArchive> archive = BackupArchive::Parse(bytes, problem);
            EXPECT_TRUE(archive) << Utf16ToUtf8(problem);
            // A backup that fails to parse fails the check and adds nothing to the map.
            for (const BackupArchive::File& file :
                 archive ? archive->files : std::vector<BackupArchive::File>{}) {
                if (file.name != kFolderKeyFileName) {
                    all[name + ":" + file.name] =
                        key ? key->Open(file.name, file.bytes) : file.bytes;
                }
            }
            continue;
        }
        if (key != nullptr) {
            // A kept-aside copy is opened under the name before .damaged, so monitor.sav.damaged-1
            // opens as monitor.sav. A name without .damaged stays whole because find gives npos.
            const std::string bound = name.substr(0, name.find(".damaged"));
            bytes = key->Open(bound, bytes);
        }
        all[name] = bytes;
    }
    return all;
}

// A large folder gives each change many file-system steps to be killed between.
TEST(FolderProtectionKillTest, KilledAtAnyStepAFolderOpensWithTheOldOrTheNewPassphraseWhole) {
    constexpr int kRecords = 100000;
    TempDirectory original;
    WriteTypedFolder(original, kRecords);
    // The expected reading after every kill: each file and each backup's files, in the clear.
    const FolderBytes plain = OpenedFolder(original, nullptr);
    ASSERT_TRUE(std::any_of(plain.begin(), plain.end(), [](const auto& file) {
        return file.first.starts_with(FolderBackups::kFolderName);
    }));
    const FolderBytes originalFiles = ReadFolder(original);
    // Each run starts from a copy of the original bytes rather than rebuilding the large folder.
    auto fresh = [&](const TempDirectory& folder) { WriteFolder(folder, originalFiles); };
    // How many steps each change takes, counted on a run of its own.
    long protectSteps = 0;
    long unprotectSteps = 0;
    {
        TempDirectory counted;
        fresh(counted);
        // Both changes finish through the counting file system built with -1, so Steps() gives
        // their totals.
        KilledFileSystem counting(-1);
        FolderProtection protection = ProtectionOf(counted, counting);
        ASSERT_TRUE(protection.Protect(Passphrase("new")).done());
        protectSteps = counting.Steps();
        ASSERT_TRUE(protection.Unprotect(Passphrase("new")).done());
        // Steps() keeps counting across both calls, so the protect count is subtracted.
        unprotectSteps = counting.Steps() - protectSteps;
    }
    ASSERT_GT(protectSteps, 10);
    ASSERT_GT(unprotectSteps, 10);

    for (const bool protecting : {true, false}) {
        const long steps = protecting ? protectSteps : unprotectSteps;
        // Steps spread over the change, and the last two: the key file's and
        // the journal's removal.
        std::vector<long> killSteps = {steps - 1, steps};
        // Kills start at step 1 and advance by steps / 8, at least 1. With 40 steps that gives 1,
        // 6, 11, 16, 21, 26, 31 and 36, plus 39 and 40.
        for (long at = 1; at < steps - 1; at += std::max(1L, steps / 8)) {
            killSteps.push_back(at);
        }
        for (const long killAt : killSteps) {
            SCOPED_TRACE((protecting ? "protect, killed at step " : "unprotect, killed at step ") +
                         std::to_string(killAt));
            TempDirectory folder;
            fresh(folder);
            if (!protecting) {
                // Unprotect runs start from a folder protected under old.
                ASSERT_TRUE(ProtectionOf(folder).Protect(Passphrase("old")).done());
            }
            // The change runs in a child process, so a kill at killAt ends it midway while the
            // test goes on.
            ChildProcess child([&](int) {
                KilledFileSystem killed(killAt);
                FolderProtection protection = ProtectionOf(folder, killed);
                if (protecting) {
                    protection.Protect(Passphrase("new"));
                } else {
                    protection.Unprotect(Passphrase("old"));
                }
            });
            // Waits up to 60 seconds for the child.
            child.Finish(std::chrono::seconds(60));

            // Checks use a new FolderProtection on the real file system, after TidyUnkeyed.
            FolderProtection protection = ProtectionOf(folder);
            protection.TidyUnkeyed();
            std::shared_ptr<const FolderKey> key;
            if (protection.Protected()) {
                // Protected still (or already): the passphrase of that state
                // opens it and the change is finished then.
                const ProtectionOutcome opened =
                    protection.Open(Passphrase(protecting ? "new" : "old"), key);
                ASSERT_TRUE(opened.done()) << Utf16ToUtf8(opened.message);
            }
            // Whatever step was killed, no journal is left, and the folder reads whole.
            EXPECT_FALSE(std::filesystem::exists(folder.File(FolderProtection::kJournalFileName)));
            EXPECT_EQ(OpenedFolder(folder, key.get()), plain);
        }
    }
}

} // namespace

} // namespace tallivant::privacy
