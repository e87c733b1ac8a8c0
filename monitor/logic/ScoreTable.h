#pragma once

#include "common/logic/LogTable.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <string>

namespace tallivant::monitor {

// The Credit Monitor's columns, for its list, print-out, CSV export and
// import, import preview and entry dialog, in the list's order (ScoreOrder.h
// names their places): Date, Name, Bureau, Score, Progress, Notes/Goals.
const LogTable<ScoreRecord>& ScoreTable();

// A date as day/month/year, day and month with two digits: 05/03/2008.
std::u16string ScoreDateText(const CalendarDate& date);

// Notes on one line: each CR and the character after it become one space, a
// CR at the very end a space alone.
std::u16string ScoreNotesText(const std::u16string& notes);

// A date as the export writes it: "2008-03-05 14:30:15".
std::u16string ScoreCsvDateText(const DateTime& date);

} // namespace tallivant::monitor
