/*
 * Tests BalanceHistoryFile across runs. A missing file loads as nothing without an error, and
 * recorded balances are saved and read back by a new instance. A file that is no history or is too
 * large is kept aside as damaged-1, and one changed after it was read is kept as conflict-1. A
 * full history takes no more entries but still saves what it holds.
 */
#include "progress/logic/BalanceHistoryFile.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::progress {

using namespace test_support;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr CalendarDate kDay1 = {2026, 3, 15};
constexpr CalendarDate kDay2 = {2026, 3, 16};

Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// One creditor whose amount owed falls from 1000 to 900. The history keeps cents, so 900 reads
// back as 90000.
const CreditorCollection kBefore = {{u"Visa", u"", u"", 1000}};
const CreditorCollection kAfter = {{u"Visa", u"", u"", 900}};
const std::vector<BalanceKey> kVisa = {{u"Visa", u""}};

// What one run records, the next run reads and goes on from.
TEST(BalanceHistoryFileTest, AHistoryGoesOnAcrossARestart) {
    TempDirectory dir;
    {
        BalanceHistoryFile file(dir.Path());
        // With no file yet, Load reports not loaded but gives no error.
        const FileLoadResult loaded = file.Load();
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.error, u"");
        // An empty message means the change was recorded.
        EXPECT_EQ(file.Record(kAfter, kVisa, kDay1), u"");
        EXPECT_TRUE(file.Save().saved);
    }
    BalanceHistoryFile again(dir.Path());
    EXPECT_TRUE(again.Load().loaded);
    ASSERT_EQ(again.history().entries.size(), 1U);
    EXPECT_EQ(again.history().entries[0].owedCents, 90000);
    EXPECT_EQ(again.Record(kBefore, kVisa, kDay2), u"");
    EXPECT_TRUE(again.Save().saved);

    BalanceHistoryFile third(dir.Path());
    EXPECT_TRUE(third.Load().loaded);
    // Each day's total comes in date order: 90000, then 100000 after the balance goes back up.
    EXPECT_EQ(TotalOwedOverTime(third.history()),
              (std::vector<BalancePoint>{{kDay1, 90000}, {kDay2, 100000}}));
    // Only the history file is written, with no kept-aside copies.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"creditor-history.json"});
}

// A file that is no history is kept aside and a new history starts; one
// changed by another program since it was read is kept as a conflict.
TEST(BalanceHistoryFileTest, DamagedAndConflictingFilesAreKeptAside) {
    const std::u16string kept =
        u" The old file will be kept beside it when the history is next saved.";
    struct Case {
        const char* what;
        Bytes file;
        std::u16string error;
    };
    // The first case holds entries as an object instead of a list.
    const std::vector<Case> cases = {
        {"not a history", BytesOf("{\"version\": 1, \"entries\": {}}"),
         u"creditor-history.json could not be read, so a new history of amounts owed starts." +
             kept},
        {"over its bound", Bytes(kMaxBalanceHistoryBytes + 1, ' '),
         u"creditor-history.json is larger than the history of amounts owed can be (over 8 MB) "
         u"and was not read, so a new history starts." +
             kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        dir.Write(kBalanceHistoryFileName, c.file);
        BalanceHistoryFile file(dir.Path());
        EXPECT_EQ(file.Load().error, c.error);
        EXPECT_TRUE(file.history().entries.empty());
        file.Record(kAfter, kVisa, kDay1);
        EXPECT_TRUE(file.Save().saved);
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"creditor-history.json",
                                                         "creditor-history.json.damaged-1"}));
        // The kept-aside copy holds the refused bytes unchanged, and a new instance reads the new
        // history without an error.
        EXPECT_EQ(dir.Read("creditor-history.json.damaged-1"), c.file);
        BalanceHistoryFile reread(dir.Path());
        EXPECT_EQ(reread.Load().error, u"");
        EXPECT_EQ(reread.history(), file.history());
    }

    TempDirectory dir;
    BalanceHistoryFile file(dir.Path());
    file.Load();
    file.Record(kAfter, kVisa, kDay1);
    ASSERT_TRUE(file.Save().saved);
    const Bytes theirs = BytesOf("{\"version\": 1, \"entries\": []}\n");
    // The file is rewritten after the last save, so the next save finds it changed since it was
    // read.
    dir.Write(kBalanceHistoryFileName, theirs);
    file.Record(kBefore, kVisa, kDay2);
    const FileSaveResult saved = file.Save();
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(dir.Read("creditor-history.json.conflict-1"), theirs);
    EXPECT_NE(saved.note.find(u"creditor-history.json.conflict-1"), std::u16string::npos);
}

// At its bound, in entries or in bytes, the history takes no more changes and
// says so once; what it holds is still saved.
TEST(BalanceHistoryFileTest, AFullHistoryStopsGrowingAndSaysSoOnce) {
    const std::u16string full =
        u"creditor-history.json holds as much history as it can (100,000 amounts or 8 MB), so "
        u"changes are no longer added to it. The Creditor Log itself is still saved.";
    BalanceHistory manyEntries;
    // One history at the entry bound, and another of one entry whose account number brings its
    // JSON to about 10 bytes under the byte bound.
    manyEntries.entries.assign(kMaxBalanceHistoryEntries, {kDay1, u"Visa", u"", 100000, false, {}});
    BalanceHistory longName;
    longName.entries = {{kDay1, u"Visa", u"", 100000, false, {}}};
    longName.entries[0].accountNumber.assign(
        kMaxBalanceHistoryBytes - BalanceHistoryJson(longName).size() - 10, u'9');
    for (const BalanceHistory* history : {&manyEntries, &longName}) {
        TempDirectory dir;
        const std::string json = BalanceHistoryJson(*history);
        ASSERT_LE(json.size(), kMaxBalanceHistoryBytes);
        dir.Write(kBalanceHistoryFileName, BytesOf(json));
        BalanceHistoryFile file(dir.Path());
        ASSERT_EQ(file.Load().error, u"");
        CreditorCollection more = {{u"Visa", u"", u"", 1000}};
        more.push_back({u"Store card", u"", u"", 300});
        const std::vector<BalanceKey> card = {{u"Store card", u""}};
        // A new creditor's balance is refused with the full message.
        EXPECT_EQ(file.Record(more, card, kDay2), full);
        more.back().amountOwed = 200;
        // A further change is refused silently, so the full message is given only once.
        EXPECT_EQ(file.Record(more, card, kDay2), u"");
        EXPECT_EQ(file.history(), *history);
        EXPECT_TRUE(file.Save().saved);
        // The save writes back exactly the bytes that were read, so nothing was added.
        EXPECT_EQ(dir.Read(kBalanceHistoryFileName), BytesOf(json));
    }
}

} // namespace

} // namespace tallivant::progress
