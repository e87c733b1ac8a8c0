#include "monitor/logic/ScoreOrder.h"

#include "monitor/logic/Bureau.h"
#include "platform/core/LocalTime.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace {

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Unknown bureaus after FICO, among themselves by number.
std::pair<int, std::int32_t> BureauKey(std::int32_t bureau) {
    return {IsKnownBureau(bureau) ? 0 : 1, bureau};
}

void ApplyOrder(ScoreCollection& scores, const std::vector<std::size_t>& order) {
    ScoreCollection sorted;
    sorted.reserve(scores.size());
    for (std::size_t index : order) {
        sorted.push_back(std::move(scores[index]));
    }
    scores = std::move(sorted);
}

// A stable sort by key gives exactly the order of repeated passes of adjacent
// swaps of strictly out-of-order pairs: both end sorted, and neither ever
// moves one record past another with an equal key.
template <typename KeyOf> void SortByKey(ScoreCollection& scores, bool descending, KeyOf keyOf) {
    using Key = decltype(keyOf(scores.front()));
    std::vector<Key> keys;
    keys.reserve(scores.size());
    for (const ScoreRecord& record : scores) {
        keys.push_back(keyOf(record));
    }
    std::vector<std::size_t> order(scores.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (descending) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[b] < keys[a]; });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
    ApplyOrder(scores, order);
}

// Texts are compared in place rather than copied into a key table.
template <typename TextOf>
void SortByText(ScoreCollection& scores, bool descending, TextOf textOf) {
    auto less = [&](const ScoreRecord& a, const ScoreRecord& b) { return textOf(a) < textOf(b); };
    if (descending) {
        std::stable_sort(scores.begin(), scores.end(),
                         [&](const ScoreRecord& a, const ScoreRecord& b) { return less(b, a); });
    } else {
        std::stable_sort(scores.begin(), scores.end(), less);
    }
}

} // namespace

void UpdateProgress(ScoreCollection& scores) {
    struct Reading {
        std::int64_t timeValue;
        std::size_t index;
    };
    std::vector<std::vector<Reading>> byBureau(kBureauCount);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::int32_t bureau = scores[i].bureau;
        if (IsKnownBureau(bureau)) {
            byBureau[static_cast<std::size_t>(bureau)].push_back(
                {TimeValueOfDate(scores[i].date), i});
        }
    }
    for (std::vector<Reading>& readings : byBureau) {
        std::sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
            return a.timeValue != b.timeValue ? a.timeValue < b.timeValue : a.index < b.index;
        });
        // Walking up the time values, the pick for a group of equal values is
        // the first record (in collection order) of the nearest lower group
        // above 0. Groups at or below 0 come first, while there is no pick.
        bool havePrevious = false;
        std::int32_t previousScore = 0;
        std::size_t group = 0;
        while (group < readings.size()) {
            const std::int64_t timeValue = readings[group].timeValue;
            std::size_t end = group;
            while (end < readings.size() && readings[end].timeValue == timeValue) {
                ScoreRecord& record = scores[readings[end].index];
                record.progress =
                    havePrevious ? WrappingDifference(record.score, previousScore) : 0;
                ++end;
            }
            if (timeValue > 0) {
                havePrevious = true;
                previousScore = scores[readings[group].index].score;
            }
            group = end;
        }
    }
}

void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending) {
    switch (sortColumn) {
    case kScoreDateColumn:
        SortByKey(scores, sortDescending,
                  [](const ScoreRecord& r) { return TimeValueOfDate(r.date); });
        break;
    case kScoreNameColumn:
        SortByText(scores, sortDescending,
                   [](const ScoreRecord& r) -> const std::u16string& { return r.name; });
        break;
    case kScoreBureauColumn:
        SortByKey(scores, sortDescending, [](const ScoreRecord& r) { return BureauKey(r.bureau); });
        break;
    case kScoreScoreColumn:
        SortByKey(scores, sortDescending, [](const ScoreRecord& r) { return r.score; });
        break;
    case kScoreProgressColumn:
        SortByKey(scores, sortDescending, [](const ScoreRecord& r) { return r.progress; });
        break;
    case kScoreNotesColumn:
        SortByText(scores, sortDescending,
                   [](const ScoreRecord& r) -> const std::u16string& { return r.notes; });
        break;
    default:
        break;
    }
}
