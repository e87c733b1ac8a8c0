#include "common/logic/JsonText.h"
#include "common/logic/SettingsFile.h"
#include "disputes/logic/DisputeFile.h"
#include "plan/logic/CreditorPlanFile.h"
#include "progress/logic/BalanceHistoryFile.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes JsonBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string JsonString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Counts the bytes read, to show where a reader stops.
class CountingFileSystem : public PosixFileSystem {
public:
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        const ssize_t n = PosixFileSystem::Read(fd, buffer, count);
        bytesRead += n > 0 ? static_cast<std::size_t>(n) : 0;
        return n;
    }
    std::size_t bytesRead = 0;
};

struct LoadAndSave {
    bool loaded = false;
    std::u16string error;
    FileSaveResult save;
};

// One of the JSON files beside the logs: a good file of its own with a member
// added at the top, a file with a value in a key the program reads (none for
// the settings, whose values are all read on demand), and a load followed by
// a save of what was read.
struct SideFile {
    const char* name;
    JsonBounds bounds;
    std::function<std::string(const std::string& member)> withMember;
    std::function<std::string(const std::string& value)> withKnownValue;
    std::function<LoadAndSave(const std::string& folder, FileSystem& fs)> loadAndSave;
};

std::string Closed(const std::string& start, const std::string& member) {
    return start + (member.empty() ? "" : ", " + member) + "}";
}

std::vector<SideFile> SideFiles() {
    return {
        {kSettingsFileName, kSettingsFileBounds,
         [](const std::string& member) { return Closed(R"({"goalScore": 700)", member); }, nullptr,
         [](const std::string& folder, FileSystem& fs) {
             SettingsFile file(folder, fs);
             const FileLoadResult loaded = file.Load();
             return LoadAndSave{loaded.loaded, loaded.error, file.Save()};
         }},
        {kPlanFileName, kPlanFileBounds,
         [](const std::string& member) {
             return Closed(R"({"version": 2, "budgetCents": 100, "creditors": [])", member);
         },
         [](const std::string& value) {
             return R"({"version": 2, "creditors": [], "budgetCents": )" + value + "}";
         },
         [](const std::string& folder, FileSystem& fs) {
             CreditorPlanFile file(folder, fs);
             PlanSettings settings;
             const FileLoadResult loaded = file.Load(settings);
             return LoadAndSave{loaded.loaded, loaded.error, file.Save(settings)};
         }},
        {kDisputeFileName, kDisputeFileBounds,
         [](const std::string& member) {
             return Closed(R"({"version": 1, "disputes": [{"kind": "inquiry"}])", member);
         },
         [](const std::string& value) {
             return R"({"version": 1, "disputes": [{"bankruptcyChapter": )" + value + "}]}";
         },
         [](const std::string& folder, FileSystem& fs) {
             DisputeFile file(folder, fs);
             DisputeLog log;
             const FileLoadResult loaded = file.Load(log);
             return LoadAndSave{loaded.loaded, loaded.error, file.Save(log)};
         }},
        {kBalanceHistoryFileName, kBalanceHistoryBounds,
         [](const std::string& member) {
             return Closed(R"({"version": 1, "entries": [{"date": "2026-01-02", "name": "A", )"
                           R"("account": "", "owedCents": 5}])",
                           member);
         },
         [](const std::string& value) {
             return R"({"version": 1, "entries": [{"date": "2026-01-02", "name": "A", )"
                    R"("account": "", "owedCents": )" +
                    value + "}]}";
         },
         [](const std::string& folder, FileSystem& fs) {
             BalanceHistoryFile file(folder, fs);
             const FileLoadResult loaded = file.Load();
             return LoadAndSave{loaded.loaded, loaded.error, file.Save()};
         }},
    };
}

// A file that is refused: a message naming it, and the file kept aside as it
// was when the next save replaces it.
void ExpectKeptAside(const SideFile& kind, const TempDirectory& dir, const LoadAndSave& result,
                     const std::string& text) {
    EXPECT_FALSE(result.loaded);
    EXPECT_NE(result.error.find(std::u16string(kind.name, kind.name + std::strlen(kind.name))),
              std::u16string::npos);
    EXPECT_TRUE(result.save.saved);
    EXPECT_EQ(JsonString(dir.Read(std::string(kind.name) + ".damaged-1")), text);
}

const std::string kDigits401 = "9" + std::string(400, '0');

// Numbers of other tools are written back as they were read, whatever a
// double or a 64-bit integer would make of them.
TEST(JsonTextTest, NumbersAreWrittenBackAsTheyWereRead) {
    const struct {
        std::string number;
        bool wholeNumber;
    } cases[] = {
        {"0", true},
        {"-9223372036854775808", true},
        {"18446744073709551615", true},
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"123456789012345678901234567890", false},
        {kDigits401, false},
        {"1e400", false},
        {"-1e400", false},
        {"2.50", false},
        {"1E5", false},
        {"-0", false},
        {"0.1e-999", false},
    };
    for (const auto& c : cases) {
        const std::string text = R"({"a":[)" + c.number + "]}";
        const JsonTextRead read = ReadJsonText(text, kJsonTextWritten);
        ASSERT_TRUE(read.json) << c.number;
        EXPECT_EQ(JsonText(*read.json), text) << c.number;
        EXPECT_EQ((*read.json)["a"][0].is_number_integer(), c.wholeNumber) << c.number;
        EXPECT_EQ(KeptNumberText((*read.json)["a"][0]).has_value(), !c.wholeNumber) << c.number;
    }
}

// Depth and values are counted outside strings only; the bounds themselves
// are taken, one more is not; a place where the text stops being JSON is
// told in the text as it was, kept numbers and all.
TEST(JsonTextTest, BoundsAndProblemsOfATextBeforeItIsRead) {
    const JsonBounds bounds{100, 3, 6};
    const struct {
        std::string text;
        JsonTextProblem problem;
        std::size_t byte;
    } cases[] = {
        {"[[[]]]", JsonTextProblem::None, 0},
        {"[[[[]]]]", JsonTextProblem::TooDeep, 0},
        {R"([[["[[[[", "]]]]"]]])", JsonTextProblem::None, 0},
        {R"([[["\"[[[[\\", "]"]]])", JsonTextProblem::None, 0},
        {R"({"a":1,"b":2,"c":3})", JsonTextProblem::None, 0},
        {R"({"a":1,"b":2,"c":3,"d":4})", JsonTextProblem::TooManyValues, 0},
        {"[" + std::string(99, ' ') + "]", JsonTextProblem::TooLarge, 0},
        {"[" + std::string(98, ' ') + "]", JsonTextProblem::None, 0},
        {std::string("[1]\0", 4), JsonTextProblem::ZeroByte, 3},
        {"[1e400, 2.50, x]", JsonTextProblem::NotJson, 14},
        {"[1e400 2]", JsonTextProblem::NotJson, 7},
        {"[01]", JsonTextProblem::NotJson, 2},
    };
    for (const auto& c : cases) {
        const JsonTextRead read = ReadJsonText(c.text, bounds);
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.json.has_value(), c.problem == JsonTextProblem::None) << c.text;
        EXPECT_EQ(read.byte, c.byte) << c.text;
    }
}

// An unknown key of another tool holding a number no double holds, or a
// whole number wider than 64 bits, is read and saved back digit for digit.
TEST(SideJsonFilesTest, OtherToolsNumbersAreSavedBackAsTheyWereRead) {
    for (const SideFile& kind : SideFiles()) {
        for (const std::string& number :
             {std::string("1e400"), std::string("-1e400"), kDigits401,
              std::string("123456789012345678901234567890"), std::string("2.50")}) {
            TempDirectory dir;
            const std::string member = R"("otherTool": )" + number;
            dir.Write(kind.name, JsonBytes(kind.withMember(member)));
            PosixFileSystem fs;
            const LoadAndSave result = kind.loadAndSave(dir.Path(), fs);
            EXPECT_TRUE(result.loaded) << kind.name << " " << number;
            EXPECT_EQ(result.error, u"") << kind.name << " " << number;
            EXPECT_TRUE(result.save.saved) << kind.name << " " << number;
            EXPECT_NE(JsonString(dir.Read(kind.name)).find(member), std::string::npos)
                << kind.name << " " << number;
        }
    }
}

// The same numbers where the program reads a whole number: the file is
// refused with a message naming it and kept aside as it was.
TEST(SideJsonFilesTest, ANumberTooLargeInAKnownKeyKeepsTheFileAside) {
    for (const SideFile& kind : SideFiles()) {
        if (!kind.withKnownValue) {
            continue;
        }
        for (const std::string& number : {std::string("1e400"), std::string("-1e400"), kDigits401,
                                          std::string("18446744073709551616")}) {
            TempDirectory dir;
            const std::string text = kind.withKnownValue(number);
            dir.Write(kind.name, JsonBytes(text));
            PosixFileSystem fs;
            ExpectKeptAside(kind, dir, kind.loadAndSave(dir.Path(), fs), text);
        }
    }
    // A setting is read on demand: a number no whole number holds is none.
    TempDirectory dir;
    dir.Write(kSettingsFileName, JsonBytes(R"({"goalScore": 1e400})"));
    SettingsFile settings(dir.Path());
    EXPECT_TRUE(settings.Load().loaded);
    EXPECT_EQ(settings.integer("goalScore"), std::nullopt);
}

// Nesting exactly at a file's bound is read; one level deeper (a hundred
// thousand in the last case) is kept aside, and nothing overflows.
TEST(SideJsonFilesTest, NestingAtTheBoundIsTakenAndDeeperIsKeptAside) {
    for (const SideFile& kind : SideFiles()) {
        // The file's own object is the first level.
        const int atBound = kind.bounds.maxDepth - 1;
        for (const int levels : {atBound, atBound + 1, 100'000}) {
            TempDirectory dir;
            const std::string text = kind.withMember(
                R"("otherTool": )" + std::string(static_cast<std::size_t>(levels), '[') +
                std::string(static_cast<std::size_t>(levels), ']'));
            if (text.size() > kind.bounds.maxBytes) {
                continue;
            }
            dir.Write(kind.name, JsonBytes(text));
            PosixFileSystem fs;
            const LoadAndSave result = kind.loadAndSave(dir.Path(), fs);
            if (levels == atBound) {
                EXPECT_TRUE(result.loaded) << kind.name;
                const std::string saved = JsonString(dir.Read(kind.name));
                EXPECT_GE(std::count(saved.begin(), saved.end(), '['), atBound) << kind.name;
            } else {
                ExpectKeptAside(kind, dir, result, text);
            }
        }
    }
}

// A file exactly at its bound on size is read (the settings' 64 KB); one
// byte more is refused before a byte of it is read, whatever the bound of
// the logs.
TEST(SideJsonFilesTest, EachFileIsReadWithinItsOwnSize) {
    for (const SideFile& kind : SideFiles()) {
        const std::string empty = kind.withMember(R"("pad": "")");
        const bool settings = kind.bounds.maxBytes == kSettingsFileBounds.maxBytes;
        for (const std::size_t size : {kind.bounds.maxBytes, kind.bounds.maxBytes + 1}) {
            if (size == kind.bounds.maxBytes && !settings) {
                continue;
            }
            TempDirectory dir;
            const std::string text =
                kind.withMember(R"("pad": ")" + std::string(size - empty.size(), 'x') + "\"");
            dir.Write(kind.name, JsonBytes(text));
            CountingFileSystem fs;
            const LoadAndSave result = kind.loadAndSave(dir.Path(), fs);
            if (size == kind.bounds.maxBytes) {
                EXPECT_TRUE(result.loaded) << kind.name;
                EXPECT_EQ(result.error, u"") << kind.name;
            } else {
                EXPECT_NE(result.error.find(u"larger than"), std::u16string::npos) << kind.name;
                EXPECT_EQ(fs.bytesRead, 0u) << kind.name;
                ExpectKeptAside(kind, dir, result, text);
            }
        }
    }
}

// What the settings and the plan would save beyond their bounds is refused
// before it is saved, and the file keeps what it had.
TEST(SideJsonFilesTest, NothingIsSavedThatItsReaderWouldRefuse) {
    TempDirectory dir;
    const std::string settingsText = "{\n  \"goalScore\": 700\n}\n";
    dir.Write(kSettingsFileName, JsonBytes(settingsText));
    SettingsFile settings(dir.Path());
    ASSERT_TRUE(settings.Load().loaded);
    const std::u16string address(70'000, u'a');
    EXPECT_TRUE(settings.fitsWithTexts({{"yourAddress", std::u16string(60'000, u'a')}}));
    EXPECT_FALSE(settings.fitsWithTexts({{"yourAddress", address}}));
    settings.setText("yourAddress", address);
    const FileSaveResult settingsSave = settings.Save();
    EXPECT_FALSE(settingsSave.saved);
    EXPECT_EQ(settingsSave.error,
              u"settings.json was not saved: the settings would be larger than 64 KB and could "
              u"not be read again. Shorten what was typed last.");
    EXPECT_EQ(JsonString(dir.Read(kSettingsFileName)), settingsText);

    CreditorPlanFile plan(dir.Path());
    PlanSettings settingsOfPlan{100, {}};
    for (int i = 0; i < 100; ++i) {
        settingsOfPlan.creditors.emplace_back(std::u16string(45'000, u'n'), u"", 0, 0);
    }
    const FileSaveResult planSave = plan.Save(settingsOfPlan);
    EXPECT_FALSE(planSave.saved);
    EXPECT_NE(planSave.error.find(u"larger than 4 MB"), std::u16string::npos);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{kSettingsFileName});
}

} // namespace

} // namespace tallivant::common
