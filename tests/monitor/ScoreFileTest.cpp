/*
 * Tests the binary score log, first in memory, then through files in a temporary folder.
 * ScoreFile::Bytes writes a collection as a four-byte entry count followed by the entries, and
 * ScoreFile::ReadAll reads that layout back from an ArchiveReader, signalling trouble with a
 * FileError. A ScoreFile object works on monitor.sav in a given folder, and its Load and Save
 * report outcomes in FileLoadResult and FileSaveResult. After a partial load, the next save keeps
 * the damaged file under a numbered name.
 */
#include "core/FileError.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tallivant::monitor {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Wednesday 5 March 2008 14:30:15.000, bureau 0, name Bank, score 650.
const Bytes kExample = {0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x0E, 0x00, 0x00, 0x00,
                        0x1E, 0x00, 0x03, 0x00, 0x0F, 0x00, 0xD8, 0x07, 0xFF, 0xFE, 0xFF, 0x04,
                        0x42, 0x00, 0x61, 0x00, 0x6E, 0x00, 0x6B, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x8A, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00};

// Meant to equal kExample entry for entry; weekday 3 goes with the Wednesday in its comment, and
// fields left unset keep ScoreRecord's defaults, which the example's bytes must match.
ScoreRecord ExampleRecord() {
    ScoreRecord record;
    record.bureau = 0;
    record.date = DateTime{{2008, 3, 5}};
    record.date.hour = 14;
    record.date.minute = 30;
    record.date.second = 15;
    record.date.weekday = 3;
    record.name = u"Bank";
    record.score = 650;
    return record;
}

// Holds what ReadAll produced before any error, so a test can check both the entries kept and the
// message.
struct Parsed {
    ScoreCollection scores;
    std::u16string error; // empty: read without error
};

// ReadAll fills parsed.scores as it goes, so entries finished before a FileError stay in place;
// the error's Message() is stored instead of letting the exception escape.
Parsed Parse(const Bytes& bytes) {
    Parsed parsed;
    ArchiveReader reader(bytes.data(), bytes.size());
    try {
        ScoreFile::ReadAll(reader, parsed.scores);
    } catch (const FileError& error) {
        parsed.error = error.Message();
    }
    return parsed;
}

// Takes a by value, so the result is built on a copy and the caller's bytes are left unchanged.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writing and reading are both checked against the same fixed bytes, so a change on either side
// fails here.
TEST(ScoreFileFormatTest, TheOneEntryExampleMatchesByteForByte) {
    EXPECT_EQ(ScoreFile::Bytes({ExampleRecord()}), kExample);
    const Parsed parsed = Parse(kExample);
    EXPECT_EQ(parsed.error, u"");
    EXPECT_EQ(parsed.scores, ScoreCollection{ExampleRecord()});
}

// The zero count is the whole file; reading it back gives no entries and no error.
TEST(ScoreFileFormatTest, AnEmptyLogIsFourZeroBytes) {
    EXPECT_EQ(ScoreFile::Bytes({}), (Bytes{0, 0, 0, 0}));
    const Parsed parsed = Parse({0, 0, 0, 0});
    EXPECT_EQ(parsed.error, u"");
    EXPECT_TRUE(parsed.scores.empty());
}

// namePrefix is compared at byte 20, right after the four-byte count and the sixteen date bytes.
// The reverse compare checks that the file ends with exactly the notes bytes, with CR and LF kept
// as two characters.
TEST(ScoreFileFormatTest, LongNamesAndLineBreaksInNotes) {
    ScoreRecord record = ExampleRecord();
    record.name = std::u16string(300, u'N');
    record.notes = u"a\r\nb";
    const Bytes bytes = ScoreFile::Bytes({record});
    const Bytes namePrefix = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    EXPECT_TRUE(std::equal(namePrefix.begin(), namePrefix.end(), bytes.begin() + 20));
    const Bytes notes = {0xFF, 0xFE, 0xFF, 0x04, 0x61, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x62, 0x00};
    EXPECT_TRUE(std::equal(notes.rbegin(), notes.rend(), bytes.rbegin()));
    EXPECT_EQ(Parse(bytes).scores, ScoreCollection{record});
}

// Entries differ in every field, including a name with an embedded null and notes with CRLF and a
// non-ASCII sign, and the whole collection must read back equal and in the same order.
TEST(ScoreFileFormatTest, EveryFieldOfEveryEntryRoundTripsInOrder) {
    ScoreCollection scores;
    for (int i = 0; i < 5; ++i) {
        ScoreRecord record;
        record.bureau = i - 1; // -1 and 4 only come from damaged files, but are kept as read
        record.date = DateTime{{1999 + i, i + 1, 28 - i}};
        record.date.weekday = 6 - i;
        record.date.hour = 23 - i;
        record.date.minute = 59 - i;
        record.date.second = 58 - i;
        record.date.millisecond = 999 - i;
        // The explicit length 5 keeps the null inside the string; a plain literal would stop the
        // string at it.
        record.name = std::u16string(u"name\0", 5) + static_cast<char16_t>(u'0' + i);
        record.score = 300 + 150 * i;
        record.progress = -40 * i;
        record.notes = i % 2 ? u"line\r\nnext \u20AC" : u"";
        scores.push_back(record);
    }
    scores.push_back(scores.front()); // identical entries both survive
    // Every 16-bit value a damaged file can hold in a date is written back as read.
    ScoreRecord highest;
    // All eight 16-bit date fields are set to 65535, so the next check expects bytes 4 to 20 to be
    // sixteen 0xFF.
    highest.date = DateTime{{65535, 65535, 65535}, 65535, 65535, 65535, 65535, 65535};
    const Bytes alone = ScoreFile::Bytes({highest});
    EXPECT_EQ(Bytes(alone.begin() + 4, alone.begin() + 20), Bytes(16, 0xFF)); // after the count
    scores.push_back(highest);
    EXPECT_EQ(Parse(ScoreFile::Bytes(scores)).scores, scores);
}

// A string stored one byte per character is read as Windows-1252, so the name gains an é and the
// notes a euro sign. The other fields of the entry still come out as the numbers checked below.
TEST(ScoreFileFormatTest, OneByteStringsReadAsWindows1252) {
    const Bytes bytes = {0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x0E, 0x00,
                         0x00, 0x00, 0x1E, 0x00, 0x03, 0x00, 0x0F, 0x00, 0xD8, 0x07,
                         0x04, 'C',  'a',  'f',  0xE9, 0x02, 0x00, 0x00, 0x00, 0x58,
                         0x02, 0x00, 0x00, 0xF6, 0xFF, 0xFF, 0xFF, 0x02, 0x80, 0x35};
    const Parsed parsed = Parse(bytes);
    ASSERT_EQ(parsed.error, u"");
    ASSERT_EQ(parsed.scores.size(), 1u);
    EXPECT_EQ(parsed.scores[0].name, u"Caf\u00E9");
    EXPECT_EQ(parsed.scores[0].bureau, 2);
    EXPECT_EQ(parsed.scores[0].score, 600);
    EXPECT_EQ(parsed.scores[0].progress, -10);
    EXPECT_EQ(parsed.scores[0].notes, u"\u20AC5");
}

// The reader stops after the entries counted; what follows is left for the
// log file to find unread.
TEST(ScoreFileFormatTest, ReadingStopsAfterTheCountedEntries) {
    const Parsed parsed = Parse(Cat(kExample, {0xFF, 0xFE, 0xFF, 0x09, 0x00}));
    EXPECT_EQ(parsed.error, u"");
    EXPECT_EQ(parsed.scores, ScoreCollection{ExampleRecord()});
}

// Every cut-short input ends in the same end-of-file message, and every entry finished before the
// cut is kept. Setting the count's low byte to 3 and appending a second copy of the entry gives a
// file that promises three entries but holds two. A count of 0xFFFFFFFF is read the same way,
// keeping its one entry.
TEST(ScoreFileFormatTest, ShortFilesKeepTheCompleteEntriesAndEndWithTheEndOfFileError) {
    // The reader here has no file name, so the message says "an unnamed file"; through ScoreFile
    // the message names monitor.sav instead.
    const std::u16string endOfFile = u"An attempt was made to access an unnamed file past its end.";
    Bytes countThree = kExample;
    countThree[0] = 3;
    const Bytes twoEntries = Cat(countThree, Bytes(kExample.begin() + 4, kExample.end()));
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t entries;
    } cases[] = {
        {"empty file", {}, 0},
        {"half a count", {0x01, 0x00}, 0},
        {"count without entries", {0x01, 0x00, 0x00, 0x00}, 0},
        {"entry cut in its date", Bytes(kExample.begin(), kExample.begin() + 10), 0},
        {"entry cut in its notes", Bytes(kExample.begin(), kExample.end() - 1), 0},
        {"count larger than entries", twoEntries, 2},
        {"count 0xFFFFFFFF",
         Cat({0xFF, 0xFF, 0xFF, 0xFF}, Bytes(kExample.begin() + 4, kExample.end())), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Parsed parsed = Parse(c.bytes);
        EXPECT_EQ(parsed.error, endOfFile);
        EXPECT_EQ(parsed.scores, ScoreCollection(c.entries, ExampleRecord()));
    }
}

// Two different malformed string length headers give two distinct messages, neither of them the
// end-of-file one.
TEST(ScoreFileFormatTest, ImpossibleStringLengthsGiveTheirOwnErrors) {
    const Bytes date(kExample.begin(), kExample.begin() + 20);
    EXPECT_EQ(
        Parse(Cat(date, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0}))
            .error,
        u"An unknown error occurred while accessing an unnamed file.");
    EXPECT_EQ(Parse(Cat(date, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80})).error,
              u"Encountered an improper argument.");
}

// Each test gets a fresh temporary folder. dir is set from folder, and members are initialised in
// declaration order, so folder must stay declared first.
class ScoreFileTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.File(name); }
    void Write(const std::string& name, const Bytes& bytes) const { folder.Write(name, bytes); }
    Bytes Read(const std::string& name) const { return folder.Read(name); }

    TempDirectory folder;
    const std::string dir = folder.Path();
};

// A missing monitor.sav is not an error: loaded is false and the message is empty, which tells it
// apart from a damaged file.
TEST_F(ScoreFileTest, AMissingFileLeavesTheLogEmptyWithoutAMessage) {
    ScoreFile file(dir);
    ScoreCollection scores;
    const FileLoadResult result = file.Load(scores);
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.error, u"");
    EXPECT_TRUE(scores.empty());
}

// Save writes exactly the bytes ScoreFile::Bytes gives, a new ScoreFile on the same folder loads
// them back, and the file's mode allows only its owner to read and write it.
TEST_F(ScoreFileTest, SavesAndLoadsThroughTheDisk) {
    ScoreFile file(dir);
    const ScoreCollection scores = {ExampleRecord()};
    const FileSaveResult saved = file.Save(scores);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(Read("monitor.sav"), kExample);

    ScoreFile again(dir);
    ScoreCollection loaded;
    EXPECT_TRUE(again.Load(loaded).loaded);
    EXPECT_EQ(loaded, scores);

    struct stat info {};
    ASSERT_EQ(::stat(PathOf("monitor.sav").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A partial read still fills scores with the complete entries and names the file in the error. The
// next save keeps the old bytes as monitor.sav.damaged-1, says so in saved.note, and writes the
// new file in place.
TEST_F(ScoreFileTest, ADamagedFileIsKeptAndNamedBeforeTheFirstSave) {
    Bytes countTwo = kExample;
    countTwo[0] = 2;
    Write("monitor.sav", countTwo);
    ScoreFile file(dir);
    ScoreCollection scores;
    const FileLoadResult loaded = file.Load(scores);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"An attempt was made to access monitor.sav past its end.");
    EXPECT_EQ(scores, ScoreCollection{ExampleRecord()});

    const FileSaveResult saved = file.Save(scores);
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.note, u"monitor.sav could not be read in full; the old file was kept as "
                          u"monitor.sav.damaged-1.");
    EXPECT_EQ(Read("monitor.sav.damaged-1"), countTwo);
    EXPECT_EQ(Read("monitor.sav"), kExample);
}

// Save({}) would replace the log with an empty one, but with the file made read-only it reports
// access denied and leaves the old bytes as they were.
TEST_F(ScoreFileTest, AReadOnlyFileIsNotReplaced) {
    Write("monitor.sav", kExample);
    ::chmod(PathOf("monitor.sav").c_str(), 0444);
    ScoreFile file(dir);
    const FileSaveResult saved = file.Save({});
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, u"Access to monitor.sav was denied.");
    EXPECT_EQ(Read("monitor.sav"), kExample);
}

} // namespace

} // namespace tallivant::monitor
