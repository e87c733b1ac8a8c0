#include "monitor/logic/ScoreOrder.h"

#include "common/logic/CreditBureaus.h"
#include "core/LocalTime.h"
#include "core/StableOrder.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tallivant::monitor {

namespace {

std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Known bureaus in number order, then unknown numbers, among themselves in
// number order.
std::int64_t BureauOrderKey(std::int32_t bureau) {
    return IsKnownBureau(bureau) ? bureau : (std::int64_t{1} << 32) + bureau;
}

template <class KeyOf>
std::vector<std::int64_t> NumberKeys(const ScoreCollection& scores, KeyOf keyOf) {
    std::vector<std::int64_t> keys;
    keys.reserve(scores.size());
    for (const ScoreRecord& record : scores) {
        keys.push_back(keyOf(record));
    }
    return keys;
}

template <class TextOf>
std::vector<std::u16string_view> TextKeys(const ScoreCollection& scores, TextOf textOf) {
    std::vector<std::u16string_view> texts;
    texts.reserve(scores.size());
    for (const ScoreRecord& record : scores) {
        texts.push_back(textOf(record));
    }
    return texts;
}

// The readings of one bureau walked up their time values: the group of equal
// values being walked, and the previous reading for that group.
struct BureauWalk {
    bool started = false;
    std::int64_t groupTime = 0;
    std::size_t groupFirst = 0;
    std::optional<std::size_t> previous;
};

template <class Number> int ThreeWay(Number a, Number b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int ThreeWay(std::u16string_view a, std::u16string_view b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

std::vector<std::int64_t> ScoreTimeValues(const ScoreCollection& scores) {
    // The rules in force now, as mktime would take them.
    tzset();
    return NumberKeys(scores, [](const ScoreRecord& r) { return TimeValueOfDate(r.date); });
}

void UpdateProgress(ScoreCollection& scores) {
    UpdateProgress(scores, ScoreTimeValues(scores));
}

void UpdateProgress(ScoreCollection& scores, const std::vector<std::int64_t>& allTimeValues) {
    std::vector<std::size_t> known; // positions, in collection order
    std::vector<std::int64_t> timeValues;
    known.reserve(scores.size());
    timeValues.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (IsKnownBureau(scores[i].bureau)) {
            known.push_back(i);
            timeValues.push_back(allTimeValues[i]);
        }
    }
    // Equal time values stay in collection order, so the first record of a
    // group is the one that a later reading picks. Values at or below 0 come
    // first and are never picked. Nothing can fail from here on: the log is
    // never left half updated.
    std::array<BureauWalk, kBureauCount> walks;
    for (const std::size_t k : StableOrderByNumber(timeValues, false)) {
        const std::size_t i = known[k];
        BureauWalk& walk = walks[static_cast<std::size_t>(scores[i].bureau)];
        if (!walk.started || timeValues[k] != walk.groupTime) {
            if (walk.started && walk.groupTime > 0) {
                walk.previous = walk.groupFirst;
            }
            walk.started = true;
            walk.groupTime = timeValues[k];
            walk.groupFirst = i;
        }
        scores[i].progress =
            walk.previous ? WrappingDifference(scores[i].score, scores[*walk.previous].score) : 0;
    }
}

// Ordering by key with equal keys in collection order gives exactly the order
// of repeated passes of adjacent swaps of strictly out-of-order pairs: both
// end sorted by key, and neither ever moves one record past another with an
// equal key.
void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending) {
    std::vector<std::int64_t> timeValues;
    if (sortColumn == kScoreDateColumn) {
        timeValues = ScoreTimeValues(scores);
    } else {
        timeValues.resize(scores.size());
    }
    SortScores(scores, sortColumn, sortDescending, timeValues);
}

void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending,
                std::vector<std::int64_t>& timeValues) {
    std::vector<std::size_t> order;
    switch (sortColumn) {
    case kScoreDateColumn:
        order = StableOrderByNumber(timeValues, sortDescending);
        break;
    case kScoreNameColumn:
        order = StableOrderByText(
            TextKeys(scores, [](const ScoreRecord& r) { return std::u16string_view(r.name); }),
            sortDescending);
        break;
    case kScoreBureauColumn:
        order = StableOrderByNumber(
            NumberKeys(scores, [](const ScoreRecord& r) { return BureauOrderKey(r.bureau); }),
            sortDescending);
        break;
    case kScoreScoreColumn:
        order = StableOrderByNumber(
            NumberKeys(scores, [](const ScoreRecord& r) { return std::int64_t{r.score}; }),
            sortDescending);
        break;
    case kScoreProgressColumn:
        order = StableOrderByNumber(
            NumberKeys(scores, [](const ScoreRecord& r) { return std::int64_t{r.progress}; }),
            sortDescending);
        break;
    case kScoreNotesColumn:
        order = StableOrderByText(
            TextKeys(scores, [](const ScoreRecord& r) { return std::u16string_view(r.notes); }),
            sortDescending);
        break;
    default:
        return; // no key: nothing moves
    }
    PlaceInOrder(scores, order);
    PlaceInOrder(timeValues, order);
}

int CompareScoreKeys(const ScoreRecord& a, std::int64_t aTime, const ScoreRecord& b,
                     std::int64_t bTime, int sortColumn) {
    switch (sortColumn) {
    case kScoreDateColumn:
        return ThreeWay(aTime, bTime);
    case kScoreNameColumn:
        return ThreeWay(std::u16string_view(a.name), std::u16string_view(b.name));
    case kScoreBureauColumn:
        return ThreeWay(BureauOrderKey(a.bureau), BureauOrderKey(b.bureau));
    case kScoreScoreColumn:
        return ThreeWay(a.score, b.score);
    case kScoreProgressColumn:
        return ThreeWay(a.progress, b.progress);
    case kScoreNotesColumn:
        return ThreeWay(std::u16string_view(a.notes), std::u16string_view(b.notes));
    default:
        return 0;
    }
}

bool ScoresInOrder(const ScoreCollection& scores, const std::vector<std::int64_t>& timeValues,
                   int sortColumn, bool sortDescending) {
    for (std::size_t i = 1; i < scores.size(); ++i) {
        const int order = CompareScoreKeys(scores[i - 1], timeValues[i - 1], scores[i],
                                           timeValues[i], sortColumn);
        if (sortDescending ? order < 0 : order > 0) {
            return false;
        }
    }
    return true;
}

} // namespace tallivant::monitor
