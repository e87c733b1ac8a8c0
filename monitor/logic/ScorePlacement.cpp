#include "monitor/logic/ScorePlacement.h"

#include "core/LocalTime.h"
#include "monitor/logic/ScoreOrder.h"

#include <algorithm>
#include <ctime>
#include <utility>

// A sort of the whole log orders by key and, among equal keys, by position in
// the log before the sort, the appended entry last. Records whose key did not
// change keep that order among themselves, so only the records a change moves
// need placing: among the equal keys of the records that stay, a moved record
// goes after those that stood before it.

namespace tallivant::monitor {

namespace {

struct Moving {
    std::size_t from = 0; // its position before it was taken out
    ScoreRecord record;
    std::int64_t timeValue = 0;
    std::size_t gap = 0; // the record that stays that it goes before
};

int Compare(const PlacedScores& log, const ScoreRecord& a, std::int64_t aTime, const ScoreRecord& b,
            std::int64_t bTime) {
    const int order = CompareScoreKeys(a, aTime, b, bTime, log.sortColumn);
    return log.sortDescending ? -order : order;
}

// The first position in the log whose record is not before `moving` (strict:
// not before or equal).
std::size_t FirstNotBefore(const PlacedScores& log, const Moving& moving, bool strict) {
    std::size_t low = 0;
    std::size_t high = log.scores.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = Compare(log, log.scores[middle], log.timeValues[middle], moving.record,
                                  moving.timeValue);
        if (order < 0 || (strict && order == 0)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Works out every progress of the log, the last record being appended when
// `appended`, and moves the records whose key that leaves out of order.
void Settle(PlacedScores log, bool appended, const ScoreStepSink& sink) {
    ScoreCollection& scores = log.scores;
    std::vector<std::int64_t>& timeValues = log.timeValues;
    const std::size_t stood = scores.size() - (appended ? 1 : 0);
    std::vector<std::int32_t> before(stood);
    for (std::size_t i = 0; i < stood; ++i) {
        before[i] = scores[i].progress;
    }
    // Progress depends on the order of readings with equal times, which a sort
    // by another column may have changed since the last change: worked out in
    // full, as the sort of the whole log would.
    UpdateProgress(scores, timeValues);
    std::vector<std::size_t> changed;
    // A record whose progress changed shows its old one until its own step.
    std::vector<std::int32_t> worked;
    for (std::size_t i = 0; i < stood; ++i) {
        if (scores[i].progress != before[i]) {
            changed.push_back(i);
            worked.push_back(scores[i].progress);
            scores[i].progress = before[i];
        }
    }
    const bool byProgress = log.sortColumn == kScoreProgressColumn;
    std::vector<std::size_t> from = byProgress ? changed : std::vector<std::size_t>();
    if (appended) {
        from.push_back(stood);
    }

    std::vector<Moving> moving(from.size());
    for (std::size_t k = from.size(); k-- > 0;) {
        const std::size_t position = from[k];
        Moving& m = moving[k];
        m.from = position;
        const auto takeOut = [&] {
            m.record = std::move(scores[position]);
            m.timeValue = timeValues[position];
            scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(position));
            timeValues.erase(timeValues.begin() + static_cast<std::ptrdiff_t>(position));
        };
        if (position == stood) {
            takeOut(); // never shown
        } else {
            sink({ScoreStep::Kind::Remove, position, &scores[position]}, takeOut);
            // Only records whose progress changed move besides the appended one.
            m.record.progress = worked[k];
        }
    }
    for (std::size_t k = 0; k < moving.size(); ++k) {
        Moving& m = moving[k];
        // `from` is ascending, so k records before this one were taken out.
        const std::size_t staying = m.from - k;
        m.gap = std::clamp(staying, FirstNotBefore(log, m, false), FirstNotBefore(log, m, true));
    }
    std::sort(moving.begin(), moving.end(), [&log](const Moving& a, const Moving& b) {
        if (a.gap != b.gap) {
            return a.gap < b.gap;
        }
        const int order = Compare(log, a.record, a.timeValue, b.record, b.timeValue);
        return order != 0 ? order < 0 : a.from < b.from;
    });
    for (std::size_t k = 0; k < moving.size(); ++k) {
        Moving& m = moving[k];
        const std::size_t position = m.gap + k;
        sink({ScoreStep::Kind::Insert, position, &m.record}, [&] {
            scores.insert(scores.begin() + static_cast<std::ptrdiff_t>(position),
                          std::move(m.record));
            timeValues.insert(timeValues.begin() + static_cast<std::ptrdiff_t>(position),
                              m.timeValue);
        });
    }
    if (byProgress) {
        return; // every record whose progress changed was moved
    }
    for (std::size_t k = 0; k < changed.size(); ++k) {
        const std::size_t position = changed[k];
        std::size_t now = position;
        for (const Moving& m : moving) {
            now += m.gap <= position ? 1 : 0;
        }
        sink({ScoreStep::Kind::Change, now, &scores[now]},
             [&scores, now, &worked, k] { scores[now].progress = worked[k]; });
    }
}

void Append(PlacedScores log, ScoreRecord record) {
    // The rules in force now, as the sort of the whole log would take them.
    tzset();
    log.timeValues.push_back(TimeValueOfDate(record.date));
    log.scores.push_back(std::move(record));
}

void TakeOut(PlacedScores log, std::size_t position, const ScoreStepSink& sink) {
    sink({ScoreStep::Kind::Remove, position, &log.scores[position]}, [&log, position] {
        log.scores.erase(log.scores.begin() + static_cast<std::ptrdiff_t>(position));
        log.timeValues.erase(log.timeValues.begin() + static_cast<std::ptrdiff_t>(position));
    });
}

} // namespace

void AddScore(PlacedScores log, ScoreRecord record, const ScoreStepSink& sink) {
    Append(log, std::move(record));
    Settle(log, true, sink);
}

void ReplaceScore(PlacedScores log, std::size_t position, ScoreRecord record,
                  const ScoreStepSink& sink) {
    TakeOut(log, position, sink);
    Append(log, std::move(record));
    Settle(log, true, sink);
}

void RemoveScore(PlacedScores log, std::size_t position, const ScoreStepSink& sink) {
    TakeOut(log, position, sink);
    Settle(log, false, sink);
}

} // namespace tallivant::monitor
