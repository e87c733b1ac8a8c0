#include "common/logic/LogHistory.h"
#include "common/logic/ReplayByRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::common {

namespace {
using Log = std::vector<std::string>;
using Splices = std::vector<LogSplice<std::string>>;
using Change = LogChange<std::string>;

std::string KeyOfText(const std::string& text) {
    return text;
}

// The splices of a change taken back in reverse give the log before it, and
// made again give the log after it; the one splice between two logs does too.
TEST(LogHistoryTest, SplicesAreTakenBackAndMadeAgainExactly) {
    struct Case {
        const char* what;
        Log before;
        Splices splices;
        Log after;
    };
    const Case cases[] = {
        {"added last", {"a", "b"}, {{2, {}, {"c"}}}, {"a", "b", "c"}},
        {"edited in place", {"a", "b", "c"}, {{1, {"b"}, {"B"}}}, {"a", "B", "c"}},
        {"two apart taken out, the last first",
         {"a", "b", "c", "d"},
         {{3, {"d"}, {}}, {1, {"b"}, {}}},
         {"a", "c"}},
        {"moved among its equals",
         {"x", "x", "y"},
         {{0, {"x"}, {}}, {1, {}, {"x"}}},
         {"x", "x", "y"}},
    };
    for (const Case& c : cases) {
        Log log = c.before;
        ASSERT_TRUE(MakeSplicesWhereTheyFit(log, c.splices)) << c.what;
        EXPECT_EQ(log, c.after) << c.what;
        ASSERT_TRUE(MakeSplicesWhereTheyFit(log, InverseSplices(c.splices))) << c.what;
        EXPECT_EQ(log, c.before) << c.what;
        ASSERT_TRUE(MakeSplicesWhereTheyFit(log, {SpliceBetween(c.before, c.after)})) << c.what;
        EXPECT_EQ(log, c.after) << c.what;
    }
}

// A splice whose records are not where it says leaves the log as it was,
// however many splices before it were made.
TEST(LogHistoryTest, ASpliceThatDoesNotFitChangesNothing) {
    const Log before = {"a", "b", "c"};
    for (const Splices& splices : std::vector<Splices>{
             {{1, {"c"}, {}}},
             {{3, {"b"}, {}}},
             {{0, {"a"}, {"A"}}, {2, {"b"}, {}}},
             {{0, {}, {"z"}}, {4, {"c"}, {}}},
         }) {
        Log log = before;
        EXPECT_FALSE(MakeSplicesWhereTheyFit(log, splices));
        EXPECT_EQ(log, before);
    }
}

// By their records: what the splices took out comes back at the end, and what
// they put in leaves, one for one, and nothing else does.
TEST(LogHistoryTest, ReplayByRecordsTakesOutOnlyWhatItNames) {
    Log log = {"b", "x", "a", "x", "c"};
    ReplayByRecords(log, Splices{{0, {"x"}, {"p"}}, {9, {"a", "gone"}, {}}}, &KeyOfText);
    EXPECT_EQ(log, (Log{"b", "x", "c", "p"}));
}

TEST(LogHistoryTest, UndoAndRedoMoveChangesAndANewChangeDropsTheRedo) {
    LogHistory<std::string> history;
    EXPECT_FALSE(history.undo());
    Change add;
    add.kind = Change::Kind::Add;
    add.after = {"a"};
    add.splices = {{0, {}, {"a"}}};
    Change edit;
    edit.kind = Change::Kind::Edit;
    edit.before = {"a"};
    edit.after = {"b"};
    edit.splices = {{0, {"a"}, {"b"}}};
    history.heard(add);
    history.heard(edit);

    auto undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->inPlace);
    EXPECT_EQ(undone->change.replay, Change::Replay::Undo);
    EXPECT_EQ(undone->change.kind, Change::Kind::Edit);
    EXPECT_EQ(undone->change.before, Log{"b"});
    EXPECT_EQ(undone->change.after, Log{"a"});
    // Told back as it goes, the replay is not kept again.
    history.heard(undone->change);
    undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->change.kind, Change::Kind::Delete);
    EXPECT_EQ(undone->change.before, Log{"a"});
    EXPECT_FALSE(history.canUndo());

    history.reordered();
    const auto redone = history.redo();
    ASSERT_TRUE(redone);
    EXPECT_FALSE(redone->inPlace);
    EXPECT_EQ(redone->change.replay, Change::Replay::Redo);
    EXPECT_EQ(redone->change.kind, Change::Kind::Add);
    EXPECT_TRUE(history.canRedo());
    history.heard(add);
    EXPECT_FALSE(history.canRedo());
}
} // namespace

} // namespace tallivant::common
