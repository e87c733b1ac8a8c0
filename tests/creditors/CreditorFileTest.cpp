#include "core/FileError.h"
#include "core/LogLimits.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tallivant::creditors {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Name abc, empty account number and addresses, amount 5.
const Bytes kExample = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x61,
                        0x00, 0x62, 0x00, 0x63, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                        0xFF, 0xFE, 0xFF, 0x00, 0x05, 0x00, 0x00, 0x00};

const CreditorRecord kAbc = {u"abc", u"", u"", 5};

struct Parsed {
    CreditorCollection creditors;
    std::u16string error;
};

Parsed Parse(const Bytes& bytes) {
    Parsed parsed;
    ArchiveReader reader(bytes.data(), bytes.size());
    try {
        CreditorFile::ReadAll(reader, parsed.creditors);
    } catch (const FileError& error) {
        parsed.error = error.Message();
    }
    return parsed;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CreditorFileFormatTest, TheOneRecordExampleMatchesByteForByte) {
    EXPECT_EQ(CreditorFile::Bytes({kAbc}), kExample);
    const Parsed parsed = Parse(kExample);
    EXPECT_EQ(parsed.error, u"");
    EXPECT_EQ(parsed.creditors, CreditorCollection{kAbc});
}

TEST(CreditorFileFormatTest, EmptyLogsTextsAndTheLargestAmount) {
    EXPECT_EQ(CreditorFile::Bytes({}), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(Parse({0, 0, 0, 0}).creditors.empty());

    const CreditorRecord largest = {u"", u"", u"", 4294967295u};
    EXPECT_EQ(CreditorFile::Bytes({largest}),
              (Bytes{0x01, 0x00, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE,
                     0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(CreditorFileFormatTest, RecordsRoundTripInOrderIncludingTwins) {
    const CreditorRecord longOne = {std::u16string(255, u'n'), std::u16string(65534, u'7'),
                                    std::u16string(u"a\0b", 3), 4294967295u};
    const CreditorCollection creditors = {longOne, kAbc, kAbc, {u"\u00E9", u"x", u"y", 0}};
    const Bytes bytes = CreditorFile::Bytes(creditors);
    EXPECT_EQ(Parse(bytes).creditors, creditors);
    // 255 units take the 16-bit prefix, 65534 the 32-bit one.
    const Bytes name255 = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00};
    EXPECT_TRUE(std::equal(name255.begin(), name255.end(), bytes.begin() + 4));
    const Bytes account65534 = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00};
    EXPECT_TRUE(std::equal(account65534.begin(), account65534.end(), bytes.begin() + 4 + 6 + 510));
}

TEST(CreditorFileFormatTest, ALogAndTheRecordsAddedToItWriteAsOneLog) {
    // An import is checked against the bounds on these bytes before it is taken.
    const CreditorRecord other = {u"x", u"1", u"y", 9};
    EXPECT_EQ(CreditorFile::Bytes({kAbc}, {other, kAbc}), CreditorFile::Bytes({kAbc, other, kAbc}));
    EXPECT_EQ(CreditorFile::Bytes({}, {kAbc}), kExample);
}

TEST(CreditorFileFormatTest, OneByteStringsAndTrailingBytes) {
    const Bytes oneByte = {0x01, 0x00, 0x00, 0x00, 0x02, 0x80, 0xE9, 0x00,
                           0x01, 'x',  0x07, 0x00, 0x00, 0x00, 0xAA, 0xBB};
    const Parsed parsed = Parse(oneByte);
    EXPECT_EQ(parsed.error, u"");
    EXPECT_EQ(parsed.creditors, (CreditorCollection{{u"\u20AC\u00E9", u"", u"x", 7}}));
}

TEST(CreditorFileFormatTest, ShortAndHostileFilesKeepCompleteRecords) {
    const std::u16string endOfFile = u"An attempt was made to access an unnamed file past its end.";
    const Bytes record(kExample.begin() + 4, kExample.end());
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t records;
        std::u16string error;
    } cases[] = {
        {"count cut", {0x02}, 0, endOfFile},
        {"amount cut", Bytes(kExample.begin(), kExample.end() - 2), 0, endOfFile},
        {"count 3, two records", Cat(Cat({3, 0, 0, 0}, record), record), 2, endOfFile},
        {"count 0xFFFFFFFF", Cat({0xFF, 0xFF, 0xFF, 0xFF}, record), 1, endOfFile},
        {"name length beyond the file",
         Cat(Cat({2, 0, 0, 0}, record),
             {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         1, endOfFile},
        {"64-bit length too large",
         Cat(Cat({2, 0, 0, 0}, record), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         1, u"An unknown error occurred while accessing an unnamed file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Parsed parsed = Parse(c.bytes);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.creditors, CreditorCollection(c.records, kAbc));
    }
}

class CreditorFileTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.File(name); }
    void Write(const std::string& name, const Bytes& bytes) const { folder.Write(name, bytes); }
    Bytes Read(const std::string& name) const { return folder.Read(name); }
    std::size_t EntriesInDirectory() const { return folder.Names().size(); }

    TempDirectory folder;
    const std::string dir = folder.Path();
};

// Bytes beyond the records the count names are part of the file that was not
// read: the records load, and the whole file is kept before the first save.
TEST_F(CreditorFileTest, LoadsSavesAndKeepsAFileWithMoreThanItsRecords) {
    CreditorFile file(dir);
    CreditorCollection creditors;
    const FileLoadResult missing = file.Load(creditors);
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.error, u"");

    const Bytes larger = Cat(kExample, Bytes(1000, 0x55));
    Write("creditor.sav", larger);
    CreditorFile existing(dir);
    const FileLoadResult loaded = existing.Load(creditors);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(loaded.error, u"creditor.sav has data after its last entry that could not be read.");
    EXPECT_EQ(creditors, CreditorCollection{kAbc});

    const FileSaveResult saved = existing.Save({});
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.note, u"creditor.sav could not be read in full; the old file was kept as "
                          u"creditor.sav.damaged-1.");
    EXPECT_EQ(Read("creditor.sav"), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Read("creditor.sav.damaged-1"), larger);
}

TEST_F(CreditorFileTest, AFileHeldByAnotherProgramIsASharingViolation) {
    Write("creditor.sav", kExample);
    const int other = ::open(PathOf("creditor.sav").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    CreditorFile file(dir);
    CreditorCollection creditors;
    EXPECT_TRUE(file.Load(creditors).loaded);
    const FileSaveResult saved = file.Save({kAbc, kAbc});
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, u"A sharing violation occurred while accessing creditor.sav.");
    EXPECT_EQ(Read("creditor.sav"), kExample);
    EXPECT_EQ(EntriesInDirectory(), 1u);
    ::close(other);
}

TEST_F(CreditorFileTest, ARewrittenFileKeepsItsPermissions) {
    Write("creditor.sav", kExample);
    ::chmod(PathOf("creditor.sav").c_str(), 0664);
    CreditorFile file(dir);
    EXPECT_TRUE(file.Save({kAbc, kAbc}).saved);
    struct stat info {};
    ASSERT_EQ(::stat(PathOf("creditor.sav").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
}

TEST_F(CreditorFileTest, TwoDamagedStartsKeepTwoCopies) {
    const Bytes first = Cat({2, 0, 0, 0}, Bytes(kExample.begin() + 4, kExample.end()));
    const Bytes second = {9, 0, 0, 0};
    Write("creditor.sav", first);
    {
        CreditorFile file(dir);
        CreditorCollection creditors;
        EXPECT_FALSE(file.Load(creditors).loaded);
        EXPECT_EQ(creditors, CreditorCollection{kAbc});
        EXPECT_NE(file.Save(creditors).note.find(u"creditor.sav.damaged-1"), std::u16string::npos);
    }
    Write("creditor.sav", second);
    {
        CreditorFile file(dir);
        CreditorCollection creditors;
        EXPECT_FALSE(file.Load(creditors).loaded);
        EXPECT_NE(file.Save(creditors).note.find(u"creditor.sav.damaged-2"), std::u16string::npos);
    }
    EXPECT_EQ(Read("creditor.sav.damaged-1"), first);
    EXPECT_EQ(Read("creditor.sav.damaged-2"), second);
    EXPECT_EQ(Read("creditor.sav"), (Bytes{0, 0, 0, 0}));
}

// The bounds count the records present, not the count claimed: a log of
// exactly the bound on entries loads, one more opens the log empty; records
// with next to no text load up to the least memory a load may take, and more
// of them than a file of their size allows open the log empty. A refused file
// is kept aside before the first save.
TEST_F(CreditorFileTest, ALogBeyondItsBoundsOpensEmptyAndIsKeptAside) {
    // Three texts of seven characters, held inside their string objects, and
    // an amount: about as much memory as a log may take for its size. Zero
    // bytes are a record with three empty texts.
    const Bytes sevens = {7,   'a', 'b', 'c', 'd', 'e', 'f', 'g', 7,   'a', 'b', 'c', 'd', 'e',
                          'f', 'g', 7,   'a', 'b', 'c', 'd', 'e', 'f', 'g', 1,   0,   0,   0};
    const Bytes empty(7, 0);
    const std::u16string tooLarge =
        u"creditor.sav is too large to be a log (over 256 MB or 1,000,000 entries) and was not "
        u"read.";
    const std::u16string tooDense =
        u"creditor.sav holds too many entries for its size to be a log and was not read.";
    struct Case {
        const char* what;
        const Bytes& record;
        std::uint32_t records;
        std::u16string error; // empty: the log loads
    };
    const Case cases[] = {
        {"the bound on entries", sevens, kMaxLogEntries, u""},
        {"one entry more", sevens, kMaxLogEntries + 1, tooLarge},
        {"empty records within the least memory", empty, 10000, u""},
        {"empty records beyond what their file allows", empty, 100000, tooDense},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory here;
        Bytes bytes = {static_cast<std::uint8_t>(c.records),
                       static_cast<std::uint8_t>(c.records >> 8),
                       static_cast<std::uint8_t>(c.records >> 16), 0};
        bytes.reserve(4 + c.record.size() * c.records);
        for (std::uint32_t i = 0; i < c.records; ++i) {
            bytes.insert(bytes.end(), c.record.begin(), c.record.end());
        }
        here.Write("creditor.sav", bytes);

        CreditorFile file(here.Path());
        CreditorCollection creditors;
        const FileLoadResult loaded = file.Load(creditors);
        if (c.error.empty()) {
            EXPECT_TRUE(loaded.loaded);
            EXPECT_EQ(creditors.size(), c.records);
            continue;
        }
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_TRUE(creditors.empty());
        const FileSaveResult saved = file.Save(creditors);
        EXPECT_TRUE(saved.saved);
        EXPECT_EQ(saved.note, u"creditor.sav could not be read in full; the old file was kept as "
                              u"creditor.sav.damaged-1.");
        EXPECT_EQ(here.Read("creditor.sav"), (Bytes{0, 0, 0, 0}));
    }
}

// Saving measures a log's memory from its records, reading from its bytes:
// both draw the line at the same record, for records with no text (their own
// objects only) and with texts too long to be held inside their string objects.
TEST_F(CreditorFileTest, ASaveDrawsTheMemoryBoundWhereReadingDoes) {
    for (const bool longNames : {false, true}) {
        SCOPED_TRACE(longNames ? "every tenth name long" : "no texts");
        const auto log = [longNames](std::size_t count) {
            CreditorCollection creditors(count);
            for (std::size_t i = 0; longNames && i < count; i += 10) {
                creditors[i].creditorName = std::u16string(40, u'x');
            }
            return creditors;
        };
        std::size_t within = 1, beyond = 200000;
        ASSERT_FALSE(CreditorFile::WithinBounds(CreditorFile::Bytes(log(beyond))));
        while (beyond - within > 1) {
            const std::size_t middle = within + (beyond - within) / 2;
            (CreditorFile::WithinBounds(CreditorFile::Bytes(log(middle))) ? within : beyond) =
                middle;
        }
        TempDirectory here;
        CreditorFile file(here.Path());
        EXPECT_TRUE(file.Save(log(within)).saved);
        EXPECT_FALSE(file.Save(log(beyond)).saved);
    }
}

// A log grown past those bounds, by hand or by an import, would be set aside
// at the next start; so it is not saved, and the file keeps what it had.
TEST_F(CreditorFileTest, ALogGrownBeyondItsBoundsIsNotSaved) {
    TempDirectory here;
    CreditorFile file(here.Path());
    CreditorCollection creditors = {kAbc};
    ASSERT_TRUE(file.Save(creditors).saved);

    creditors.resize(100000);
    const FileSaveResult saved = file.Save(creditors);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, u"creditor.sav was not saved: with this many entries it could not be "
                           u"opened again. Delete some entries and the log is saved with the next "
                           u"change.");
    EXPECT_EQ(here.Read("creditor.sav"), kExample);

    creditors.resize(10000);
    EXPECT_TRUE(file.Save(creditors).saved);
}

// The bound on entries holds on saving exactly as on loading: a log of the
// bound is saved, and one entry more is not.
TEST_F(CreditorFileTest, ALogOfExactlyTheBoundOnEntriesIsSavedAndOneMoreIsNot) {
    CreditorFile file(dir);
    // Texts held inside their string objects: within the memory a file of
    // their size allows.
    CreditorCollection creditors(kMaxLogEntries, {u"abcdefg", u"1234567", u"Box 123", 1});
    ASSERT_TRUE(file.Save(creditors).saved);
    const Bytes atTheBound = Read("creditor.sav");
    EXPECT_EQ(atTheBound.size(), 4 + std::size_t{kMaxLogEntries} * (3 * (4 + 14) + 4));

    creditors.push_back(kAbc);
    const FileSaveResult saved = file.Save(creditors);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.error, u"creditor.sav was not saved: with this many entries it could not be "
                           u"opened again. Delete some entries and the log is saved with the next "
                           u"change.");
    EXPECT_TRUE(Read("creditor.sav") == atTheBound);
}

} // namespace

} // namespace tallivant::creditors
