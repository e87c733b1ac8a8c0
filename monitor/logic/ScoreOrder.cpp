#include "monitor/logic/ScoreOrder.h"

#include "core/LocalTime.h"
#include "core/StableOrder.h"
#include "monitor/logic/Bureau.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Known bureaus in number order, then unknown numbers, among themselves in
// number order.
std::uint64_t BureauOrderKey(std::int32_t bureau) {
    const std::uint64_t unknown = IsKnownBureau(bureau) ? 0 : 1;
    return (unknown << 32) | (static_cast<std::uint32_t>(bureau) ^ 0x80000000u);
}

// Keys are taken by slot, walking the records in memory order.
template <typename KeyOf>
std::vector<std::uint64_t> NumberKeys(const ScoreCollection& scores, bool descending, KeyOf keyOf) {
    const std::vector<ScoreRecord>& records = scores.slotRecords();
    std::vector<std::uint64_t> keys(records.size());
    for (std::size_t s = 0; s < records.size(); ++s) {
        keys[s] = descending ? ~keyOf(records[s]) : keyOf(records[s]);
    }
    return keys;
}

} // namespace

void UpdateProgress(ScoreCollection& scores) {
    tzset(); // the rules in force now, as mktime would take them
    std::vector<ScoreRecord>& records = scores.slotRecords();
    // What the pick needs of each record, read once in memory order.
    std::vector<std::int64_t> timeValueOf(records.size());
    for (std::size_t s = 0; s < records.size(); ++s) {
        if (IsKnownBureau(records[s].bureau)) {
            timeValueOf[s] = TimeValueOfDate(records[s].date);
        }
    }
    std::vector<std::uint32_t> known; // slots in collection order
    std::vector<std::uint64_t> keys;
    for (const std::uint32_t s : scores.slots()) {
        if (IsKnownBureau(records[s].bureau)) {
            known.push_back(s);
            keys.push_back(OrderKeyOfSigned(timeValueOf[s]));
        }
    }
    // Walking up the time values, equal values in collection order, the pick
    // for a record is the first record of its bureau in the nearest lower
    // group of equal values above 0. Groups at or below 0 come first, while
    // there is no pick.
    const std::vector<std::size_t>& order = StableOrderByNumber(keys);
    std::vector<std::int32_t> progressOf(records.size());
    std::array<const ScoreRecord*, kBureauCount> previous{};
    std::size_t group = 0;
    while (group < order.size()) {
        const std::int64_t timeValue = timeValueOf[known[order[group]]];
        std::size_t end = group;
        while (end < order.size() && timeValueOf[known[order[end]]] == timeValue) {
            const std::uint32_t s = known[order[end]];
            const ScoreRecord* pick = previous[static_cast<std::size_t>(records[s].bureau)];
            progressOf[s] = pick != nullptr ? WrappingDifference(records[s].score, pick->score) : 0;
            ++end;
        }
        if (timeValue > 0) {
            std::array<bool, kBureauCount> taken{};
            for (std::size_t k = group; k < end; ++k) {
                const ScoreRecord& record = records[known[order[k]]];
                const auto bureau = static_cast<std::size_t>(record.bureau);
                if (!taken[bureau]) {
                    taken[bureau] = true;
                    previous[bureau] = &record;
                }
            }
        }
        group = end;
    }
    for (const std::uint32_t s : known) {
        records[s].progress = progressOf[s];
    }
}

// Ordering by key with equal keys in collection order gives exactly the order
// of repeated passes of adjacent swaps of strictly out-of-order pairs: both
// end sorted by key, and neither ever moves one record past another with an
// equal key.
void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending) {
    const std::vector<ScoreRecord>& records = scores.slotRecords();
    const std::vector<std::size_t>* order = nullptr;
    switch (sortColumn) {
    case kScoreDateColumn:
        tzset();
        order =
            &StableOrderByNumber(NumberKeys(scores, sortDescending,
                                            [](const ScoreRecord& r) {
                                                return OrderKeyOfSigned(TimeValueOfDate(r.date));
                                            }),
                                 scores.slots());
        break;
    case kScoreNameColumn:
        order = &StableOrderByText(
            records.size(), [&](std::size_t s) { return std::u16string_view(records[s].name); },
            scores.slots(), sortDescending);
        break;
    case kScoreBureauColumn:
        order = &StableOrderByNumber(
            NumberKeys(scores, sortDescending,
                       [](const ScoreRecord& r) { return BureauOrderKey(r.bureau); }),
            scores.slots());
        break;
    case kScoreScoreColumn:
        order = &StableOrderByNumber(
            NumberKeys(scores, sortDescending,
                       [](const ScoreRecord& r) { return OrderKeyOfSigned(r.score); }),
            scores.slots());
        break;
    case kScoreProgressColumn:
        order = &StableOrderByNumber(
            NumberKeys(scores, sortDescending,
                       [](const ScoreRecord& r) { return OrderKeyOfSigned(r.progress); }),
            scores.slots());
        break;
    case kScoreNotesColumn:
        order = &StableOrderByText(
            records.size(), [&](std::size_t s) { return std::u16string_view(records[s].notes); },
            scores.slots(), sortDescending);
        break;
    default:
        return; // no key: nothing moves
    }
    scores.reorder(*order);
}
