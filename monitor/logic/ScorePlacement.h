#pragma once

#include "common/logic/LogStep.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tallivant::monitor {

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

// The steps of a change as the list hears them: the record an Insert puts
// in, otherwise the one standing there before the step; a Change step gives
// a record its new progress.
using ScoreStep = LogStep<ScoreRecord>;
using ScoreStepSink = LogStepSink<ScoreRecord>;

// A new entry, its time value taken under the time-zone rules in force now.
void AddScore(PlacedScores log, ScoreRecord record, const ScoreStepSink& sink);
// The entry at position replaced by record, which sorts after the entries
// whose key it shares.
void ReplaceScore(PlacedScores log, std::size_t position, ScoreRecord record,
                  const ScoreStepSink& sink);
void RemoveScore(PlacedScores log, std::size_t position, const ScoreStepSink& sink);

} // namespace tallivant::monitor
