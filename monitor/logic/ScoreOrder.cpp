#include "monitor/logic/ScoreOrder.h"

#include "monitor/logic/Bureau.h"
#include "platform/core/LocalTime.h"
#include "platform/core/StableOrder.h"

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

template <typename KeyOf>
std::vector<std::uint64_t> NumberKeys(const ScoreCollection& scores, bool descending, KeyOf keyOf) {
    std::vector<std::uint64_t> keys(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        keys[i] = descending ? ~keyOf(scores[i]) : keyOf(scores[i]);
    }
    return keys;
}

template <typename TextOf>
std::vector<std::u16string_view> TextKeys(const ScoreCollection& scores, TextOf textOf) {
    std::vector<std::u16string_view> texts(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        texts[i] = textOf(scores[i]);
    }
    return texts;
}

} // namespace

void UpdateProgress(ScoreCollection& scores) {
    tzset(); // the rules in force now, as mktime would take them
    std::vector<std::size_t> known;
    std::vector<std::int64_t> timeValues;
    std::vector<std::uint64_t> keys;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (IsKnownBureau(scores[i].bureau)) {
            known.push_back(i);
            timeValues.push_back(TimeValueOfDate(scores[i].date));
            keys.push_back(OrderKeyOfSigned(timeValues.back()));
        }
    }
    // Walking up the time values, equal values in collection order, the pick
    // for a record is the first record of its bureau in the nearest lower
    // group of equal values above 0. Groups at or below 0 come first, while
    // there is no pick.
    const std::vector<std::size_t> order = StableOrderByNumber(keys);
    std::array<const ScoreRecord*, kBureauCount> previous{};
    std::size_t group = 0;
    while (group < order.size()) {
        const std::int64_t timeValue = timeValues[order[group]];
        std::size_t end = group;
        while (end < order.size() && timeValues[order[end]] == timeValue) {
            ScoreRecord& record = scores[known[order[end]]];
            const ScoreRecord* pick = previous[static_cast<std::size_t>(record.bureau)];
            record.progress = pick != nullptr ? WrappingDifference(record.score, pick->score) : 0;
            ++end;
        }
        if (timeValue > 0) {
            std::array<bool, kBureauCount> taken{};
            for (std::size_t k = group; k < end; ++k) {
                const ScoreRecord& record = scores[known[order[k]]];
                const auto bureau = static_cast<std::size_t>(record.bureau);
                if (!taken[bureau]) {
                    taken[bureau] = true;
                    previous[bureau] = &record;
                }
            }
        }
        group = end;
    }
}

// Ordering by key with equal keys in collection order gives exactly the order
// of repeated passes of adjacent swaps of strictly out-of-order pairs: both
// end sorted by key, and neither ever moves one record past another with an
// equal key.
void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending) {
    std::vector<std::size_t> order;
    switch (sortColumn) {
    case kScoreDateColumn:
        tzset();
        order = StableOrderByNumber(NumberKeys(scores, sortDescending, [](const ScoreRecord& r) {
            return OrderKeyOfSigned(TimeValueOfDate(r.date));
        }));
        break;
    case kScoreNameColumn:
        order = StableOrderByText(
            TextKeys(scores, [](const ScoreRecord& r) { return std::u16string_view(r.name); }),
            sortDescending);
        break;
    case kScoreBureauColumn:
        order = StableOrderByNumber(NumberKeys(
            scores, sortDescending, [](const ScoreRecord& r) { return BureauOrderKey(r.bureau); }));
        break;
    case kScoreScoreColumn:
        order = StableOrderByNumber(NumberKeys(scores, sortDescending, [](const ScoreRecord& r) {
            return OrderKeyOfSigned(r.score);
        }));
        break;
    case kScoreProgressColumn:
        order = StableOrderByNumber(NumberKeys(scores, sortDescending, [](const ScoreRecord& r) {
            return OrderKeyOfSigned(r.progress);
        }));
        break;
    case kScoreNotesColumn:
        order = StableOrderByText(
            TextKeys(scores, [](const ScoreRecord& r) { return std::u16string_view(r.notes); }),
            sortDescending);
        break;
    default:
        return; // no key: nothing moves
    }
    ApplyOrder(scores, order);
}
