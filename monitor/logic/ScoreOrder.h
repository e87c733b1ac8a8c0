#pragma once

#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstdint>
#include <vector>

namespace tallivant::monitor {

// The columns of the score list, which are also the sort columns.
inline constexpr int kScoreDateColumn = 0;
inline constexpr int kScoreNameColumn = 1;
inline constexpr int kScoreBureauColumn = 2;
inline constexpr int kScoreScoreColumn = 3;
inline constexpr int kScoreProgressColumn = 4;
inline constexpr int kScoreNotesColumn = 5;
inline constexpr int kScoreColumnCount = 6;

// Sets every record's progress to its score minus the score of the previous
// reading from the same bureau: the record whose date has the greatest time
// value that is above 0 and below the record's own, the first in collection
// order among equal time values; 0 when there is none. Records of an unknown
// bureau keep the progress they have. Differences wrap in 32 bits.
void UpdateProgress(ScoreCollection& scores);

// The time value of every record's date in collection order, under the
// time-zone rules in force now. UpdateProgress and the sort by date order the
// records by it; a change that does both takes it once and hands it to each.
std::vector<std::int64_t> ScoreTimeValues(const ScoreCollection& scores);
void UpdateProgress(ScoreCollection& scores, const std::vector<std::int64_t>& timeValues);

// Orders the whole collection stably by one column: 0 date (time value),
// 1 name and 5 notes (UTF-16 code units as unsigned numbers), 2 bureau
// (Equifax, Experian, Trans Union, FICO, then unknown numbers in numeric
// order), 3 score, 4 progress. Equal keys keep their order, also when
// descending. Any other column moves nothing.
void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending);
// The same with the records' time values at hand, which move with their records.
void SortScores(ScoreCollection& scores, int sortColumn, bool sortDescending,
                std::vector<std::int64_t>& timeValues);

// How two records compare in a sort by one column, given their time values:
// negative when a comes first ascending, 0 for equal keys or any other column.
int CompareScoreKeys(const ScoreRecord& a, std::int64_t aTime, const ScoreRecord& b,
                     std::int64_t bTime, int sortColumn);

// Whether the records stand in the order of a sort by one column, given their
// time values.
bool ScoresInOrder(const ScoreCollection& scores, const std::vector<std::int64_t>& timeValues,
                   int sortColumn, bool sortDescending);

} // namespace tallivant::monitor
