/*
 * Checks SettingsFile against a settings file in a temporary folder. Values are read by kind,
 * changed and saved, while values it never asks for are written back. Damaged, oversized and
 * unreadable files, and failed saves, are run through the shared damaged-file cases for their
 * messages, the files left and their contents.
 */
#include "common/logic/SettingsFile.h"
#include "tests/support/DamagedFileCases.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte-for-byte copies between text and a byte vector, with no encoding step.
Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A value this version knows is read and changed; every other value, of any
// kind, is written back as it was.
TEST(SettingsFileTest, KnownValuesRoundTripAndUnknownOnesAreKept) {
    TempDirectory dir;
    dir.Write(
        kSettingsFileName,
        BytesOf(R"({"goalScore": 700, "yourDetails": {"name": "Ann", "lines": [1, 2.5, null]},)"
                R"( "flag": true, "note": "caf\u00e9"})"));
    {
        // Scoped so this SettingsFile is gone before the file's bytes are compared.
        SettingsFile settings(dir.Path());
        const FileLoadResult loaded = settings.Load();
        EXPECT_TRUE(loaded.loaded);
        EXPECT_EQ(loaded.error, u"");
        EXPECT_EQ(settings.integer("goalScore"), 700);
        EXPECT_EQ(settings.text("note"), u"caf\u00e9");
        // Of another kind than asked, or missing: nothing.
        EXPECT_EQ(settings.integer("note"), std::nullopt);
        EXPECT_EQ(settings.text("goalScore"), std::nullopt);
        EXPECT_EQ(settings.integer("missing"), std::nullopt);

        settings.setInteger("goalScore", 740);
        settings.setText("added", u"\u00e9t\u00e9 \"quoted\"");
        settings.remove("flag");
        EXPECT_TRUE(settings.Save().saved);
    }
    // Keys are sorted at every level, with two-space indentation and one array value per line. The
    // é is written as UTF-8 rather than escaped, the inner quotes are escaped, the removed flag is
    // gone, and a newline ends the file.
    EXPECT_EQ(TextOf(dir.Read(kSettingsFileName)), R"({
  "added": "été \"quoted\"",
  "goalScore": 740,
  "note": "café",
  "yourDetails": {
    "lines": [
      1,
      2.5,
      null
    ],
    "name": "Ann"
  }
}
)");
    // Read back after a restart.
    SettingsFile again(dir.Path());
    EXPECT_TRUE(again.Load().loaded);
    EXPECT_EQ(again.integer("goalScore"), 740);
    EXPECT_EQ(again.text("added"), u"\u00e9t\u00e9 \"quoted\"");
}

// A file that is no settings object is kept aside before the next save, with
// a message; one that cannot be read for now is never replaced; a failed save
// leaves the file as it was.
TEST(SettingsFileTest, DamagedLargeUnreadableFilesAndFailedSaves) {
    // The load message for contents that are not a readable settings object.
    const std::u16string damaged =
        u"settings.json could not be read, so the settings start empty. The old file will be "
        u"kept beside it when the settings are next saved.";
    // The bound case below holds kMaxSettingsFileBytes characters plus the nine around them, so it
    // is just over the limit.
    const std::u16string tooLarge =
        u"settings.json is larger than the settings can be (over 64 KB) and was not read, so the "
        u"settings start empty. The old file will be kept beside it when the settings are next "
        u"saved.";
    const std::string good = "{\"goalScore\": 700}";
    // After a save that follows such a file, the old file sits beside the new one as
    // settings.json.damaged-1.
    const std::vector<std::string> kept = {"settings.json", "settings.json.damaged-1"};
    // The flag before the file names is false only for the unreadable file and the failed save;
    // nullopt starts with no file at all.
    const std::vector<DamagedFileCase> cases = {
        {"missing", std::nullopt, FaultyFileSystem::Step::None, u"", true, {"settings.json"}},
        {"not an object", BytesOf("[1, 2]"), FaultyFileSystem::Step::None, damaged, true, kept},
        {"cut short", BytesOf("{\"goalScore\": 7"), FaultyFileSystem::Step::None, damaged, true,
         kept},
        {"text after the object", BytesOf(good + " {}"), FaultyFileSystem::Step::None, damaged,
         true, kept},
        {"a zero byte inside", BytesOf(good + std::string(1, '\0') + "x"),
         FaultyFileSystem::Step::None, damaged, true, kept},
        {"nested past any setting", BytesOf("{\"a\": " + std::string(5000, '[') + "]"),
         FaultyFileSystem::Step::None, damaged, true, kept},
        {"over its bound", BytesOf("{\"a\": \"" + std::string(kMaxSettingsFileBytes, 'x') + "\"}"),
         FaultyFileSystem::Step::None, tooLarge, true, kept},
        {"unreadable",
         BytesOf(good),
         FaultyFileSystem::Step::Read,
         u"A hardware I/O error was reported while accessing settings.json.",
         false,
         {"settings.json"}},
        {"the save fails",
         BytesOf(good),
         FaultyFileSystem::Step::Rename,
         u"",
         false,
         {"settings.json"}},
    };
    // Builds a SettingsFile on the case's folder and file system. It hands back a load step that
    // checks goalScore and returns the load message, and a save step that sets goalScore to 650.
    const auto open = [](const DamagedFileCase& c, const std::string& folder, FileSystem& fs) {
        auto settings = std::make_shared<SettingsFile>(folder, fs);
        // Only a save that fails has read the file as it was.
        const bool read = c.failing == FaultyFileSystem::Step::Rename;
        const auto load = [settings, read] {
            const FileLoadResult loaded = settings->Load();
            // When the rename fails, the read went through and the good file's 700 is seen; in
            // every other case nothing usable was read.
            EXPECT_EQ(settings->integer("goalScore"),
                      read ? std::optional<std::int64_t>(700) : std::nullopt);
            return loaded.error;
        };
        const auto save = [settings] {
            settings->setInteger("goalScore", 650);
            return settings->Save().saved;
        };
        return DamagedFileSteps{load, save};
    };
    // A save that works leaves just the new goalScore, in the saved layout.
    RunDamagedFileCases(kSettingsFileName, cases, BytesOf("{\n  \"goalScore\": 650\n}\n"), open);
}

} // namespace

} // namespace tallivant::common
