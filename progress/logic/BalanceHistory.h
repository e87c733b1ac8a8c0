#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/JsonBounds.h"
#include "core/Namespaces.h"
#include "core/TypedDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What each creditor was owed, day by day, as creditor-history.json beside the
// creditor log keeps it; the log itself keeps only the amounts of today.
// Creditors are told apart by name and account number, as the plan does.

namespace tallivant::progress {

struct BalanceEntry {
    CalendarDate date;
    std::u16string name;
    std::u16string accountNumber;
    // What the log owed this creditor at the end of the day (the sum of its
    // rows, should it have several).
    std::int64_t owedCents = 0;
    // The creditor left the log that day; owedCents is then 0.
    bool gone = false;
    // JSON object text of the entry's keys this program does not know (empty: none).
    std::string otherKeys;

    friend bool operator==(const BalanceEntry&, const BalanceEntry&) = default;
};

struct BalanceHistory {
    // In the order recorded, which is the order of their dates unless the
    // clock went back.
    std::vector<BalanceEntry> entries;
    // JSON object text of the file's other top-level keys (empty: none).
    std::string otherKeys;

    friend bool operator==(const BalanceHistory&, const BalanceHistory&) = default;
};

inline constexpr char kBalanceHistoryFileName[] = "creditor-history.json";

// One entry a day per creditor whose amount changed: a hundred thousand are
// ten creditors changed every day for over twenty-five years. An entry takes
// under a hundred bytes, so the bound on bytes leaves room for long names;
// both keep the file's document tree within a few tens of MB.
// Kept unknown values are written back by a writer that recurses, so their
// nesting is bounded too.
inline constexpr JsonBounds kBalanceHistoryBounds{std::size_t{8} << 20, 16};
inline constexpr std::size_t kMaxBalanceHistoryEntries = 100'000;
inline constexpr std::size_t kMaxBalanceHistoryBytes = kBalanceHistoryBounds.maxBytes;
inline constexpr int kMaxBalanceHistoryDepth = kBalanceHistoryBounds.maxDepth;
// The most an entry records: ten billion dollars, far beyond what a log's
// amounts add up to, so that the totals of any history stay inside 64 bits.
inline constexpr std::int64_t kMaxBalanceCents = 1'000'000'000'000;

// The history as UTF-8 JSON text, an entry a line; dates as "2026-03-05".
std::string BalanceHistoryJson(const BalanceHistory& history);
// One entry's line of it, without the indent and comma.
std::string BalanceEntryJson(const BalanceEntry& entry);
// The same from the entries' lines, so that lines written once are not
// written again for every save.
std::string BalanceHistoryText(const std::vector<std::string>& entryLines,
                               const std::string& otherKeys);

enum class BalanceHistoryProblem { None, TooLarge, TooMany, NotAHistory };

// The history from JSON text; nothing, with the problem, when the text is
// larger than the file may be, holds more entries than it may, nests deeper
// than it may, or is no history written by this program.
std::optional<BalanceHistory> ParseBalanceHistory(std::string_view text,
                                                  BalanceHistoryProblem& problem);

// A creditor as the history tells it apart: its name and account number.
using BalanceKey = std::pair<std::u16string, std::u16string>;
BalanceKey BalanceKeyOf(const CreditorRecord& record);

// Whether a creditor's history may go on under its new name and account
// number after an edit renamed it from from to to, log being the log after
// it: only when no other row still has from and to is that one row. The
// history keeps one line for rows alike, which cannot be split.
bool HistoryFollowsRename(const CreditorCollection& log, const BalanceKey& from,
                          const BalanceKey& to);

// Records a change of the log on today, log being the log after it and
// touched the creditors whose rows the change added, changed or took away:
// each of them whose amount changed gets what it is owed now (0 and gone when
// it left the log). A change to an empty history takes every creditor of the
// log, so that the total starts from the whole log. A creditor's entry of the
// same day takes the new amount instead of a second entry being added. False
// when nothing changed.
bool RecordBalanceChange(BalanceHistory& history, const CreditorCollection& log,
                         const std::vector<BalanceKey>& touched, const CalendarDate& today);

// The same in two steps, so that a change can be weighed before it is made:
// each new or replaced entry (replaces: the index of the entry of the same day).
struct BalanceChange {
    std::optional<std::size_t> replaces;
    BalanceEntry entry;
};
std::vector<BalanceChange> BalanceChanges(const BalanceHistory& history,
                                          const CreditorCollection& log,
                                          const std::vector<BalanceKey>& touched,
                                          const CalendarDate& today);
void ApplyBalanceChanges(BalanceHistory& history, std::vector<BalanceChange> changes);

// The history's course, for the chart and its words.
struct BalancePoint {
    CalendarDate date;
    std::int64_t cents = 0;

    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

struct CreditorBalances {
    std::u16string name;
    std::u16string accountNumber;
    // Its place among the creditors in the order they first appear, which
    // keeps its look on the chart.
    int key = 0;
    std::vector<BalancePoint> points;

    friend bool operator==(const CreditorBalances&, const CreditorBalances&) = default;
};

// The total owed at the end of each day with an entry, in date order.
std::vector<BalancePoint> TotalOwedOverTime(const BalanceHistory& history);
// Each creditor's amounts on the days it has an entry, in date order.
std::vector<CreditorBalances> CreditorBalancesOverTime(const BalanceHistory& history);

// "15 March 2026".
std::u16string BalanceDateText(const CalendarDate& date);

// "Paid off since 15 March 2026: $1,250.00 (25.0%)." from the first total to
// the last, the percent of the first in tenths rounded half up; "Owed $50.00
// more than on 15 March 2026 (5.0% more)." when the total grew. Empty for no
// history.
std::u16string PaidOffText(const std::vector<BalancePoint>& totals);

// Said in place of the chart before anything is recorded.
inline constexpr std::u16string_view kNoBalanceHistory =
    u"The history starts with the next change you make to an amount owed on the Creditor Log.";

} // namespace tallivant::progress
