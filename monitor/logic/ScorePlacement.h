#pragma once

#include "monitor/logic/ScoreRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The log as the page keeps it between changes: in the order of one sort
// column (ScoreOrder's SortScores), every progress worked out, and each
// record's time value beside it. A change places the records it moves by
// binary search instead of sorting the log again, and leaves exactly what
// appending the new entry (an edited one is taken out and appended), working
// out every progress and sorting the whole log would leave.
struct PlacedScores {
    ScoreCollection& scores;
    std::vector<std::int64_t>& timeValues;
    int sortColumn = 0;
    bool sortDescending = false;
};

// One step of a change, reported as it is made so that a list can follow the
// log row by row: a record taken out at or put in at a position of the log, or
// one whose texts changed where it stands (its progress). Positions count the
// log as it stands before the step.
struct ScoreStep {
    enum class Kind { Remove, Insert, Change };
    Kind kind = Kind::Change;
    std::size_t position = 0;
    // The record put in, for Insert; the one that stands there otherwise.
    const ScoreRecord* record = nullptr;
};
// Hears each step; must call apply, which makes the step, exactly once.
using ScoreStepSink =
    std::function<void(const ScoreStep& step, const std::function<void()>& apply)>;

// A new entry, its time value taken under the time-zone rules in force now.
void AddScore(PlacedScores log, ScoreRecord record, const ScoreStepSink& sink);
// The entry at position replaced by record, which sorts after the entries
// whose key it shares.
void ReplaceScore(PlacedScores log, std::size_t position, ScoreRecord record,
                  const ScoreStepSink& sink);
void RemoveScore(PlacedScores log, std::size_t position, const ScoreStepSink& sink);
