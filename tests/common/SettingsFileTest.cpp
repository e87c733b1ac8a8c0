#include "common/logic/SettingsFile.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SettingsFileTest, KeepsTextsAndKeysItDoesNotKnowAcrossASave) {
    TempDirectory dir;
    dir.Write(kSettingsFileName, BytesOf(R"({"theme": {"dark": true}, "name": "Old"})"));
    SettingsFile file(dir.Path());
    const FileLoadResult loaded = file.Load();
    EXPECT_TRUE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
    EXPECT_EQ(file.text("name"), u"Old");
    EXPECT_EQ(file.text("address"), u"");
    file.setText("name", u"Ana P\u00e9rez");
    file.setText("address", u"1 Elm St\nSpringfield");
    ASSERT_TRUE(file.Save().saved);

    SettingsFile again(dir.Path());
    ASSERT_TRUE(again.Load().loaded);
    EXPECT_EQ(again.text("name"), u"Ana P\u00e9rez");
    EXPECT_EQ(again.text("address"), u"1 Elm St\nSpringfield");
    const Bytes saved = dir.Read(kSettingsFileName);
    EXPECT_NE(std::string(saved.begin(), saved.end()).find(R"("dark": true)"), std::string::npos);
}

// A file that is no settings file starts empty, says so, and is kept aside
// before the first save replaces it; a missing one says nothing.
TEST(SettingsFileTest, ADamagedOrOversizedFileIsKeptAsideBeforeTheNextSave) {
    const std::u16string unreadable =
        u"settings.json could not be read, so your details start empty. The old file will be "
        u"kept beside it when they are next saved.";
    std::string padded = R"({"name": "x"})";
    padded.resize(kMaxSettingsFileBytes + 1, ' ');
    struct Case {
        const char* what;
        std::string text;
        std::u16string error;
    };
    const Case cases[] = {
        {"not an object", "[1]", unreadable},
        {"not JSON", "{\"name\": ", unreadable},
        {"nested past the bound",
         "{\"x\": " + std::string(kMaxSettingsFileDepth, '[') +
             std::string(kMaxSettingsFileDepth, ']') + "}",
         unreadable},
        {"one byte more than the bound", padded,
         u"settings.json is larger than a settings file can be (over 64 KB), so your details "
         u"start empty. The old file will be kept beside it when they are next saved."},
    };
    for (const Case& c : cases) {
        TempDirectory dir;
        dir.Write(kSettingsFileName, BytesOf(c.text));
        SettingsFile file(dir.Path());
        const FileLoadResult loaded = file.Load();
        EXPECT_FALSE(loaded.loaded) << c.what;
        EXPECT_EQ(loaded.error, c.error) << c.what;
        EXPECT_EQ(file.text("name"), u"") << c.what;
        file.setText("name", u"New");
        EXPECT_TRUE(file.Save().saved) << c.what;
        EXPECT_EQ(dir.Names(),
                  (std::vector<std::string>{"settings.json", "settings.json.damaged-1"}))
            << c.what;
        EXPECT_EQ(dir.Read("settings.json.damaged-1"), BytesOf(c.text)) << c.what;
    }
    TempDirectory none;
    SettingsFile missing(none.Path());
    const FileLoadResult loaded = missing.Load();
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"");
}

} // namespace
