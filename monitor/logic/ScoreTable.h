#pragma once

#include "common/logic/LogTable.h"
#include "monitor/logic/ScoreRecord.h"

// The Credit Monitor's columns, for its list, print-out, CSV export and
// import, import preview and entry dialog, in the list's order (ScoreOrder.h
// names their places): Date, Name, Bureau, Score, Progress, Notes/Goals.
const LogTable<ScoreRecord>& ScoreTable();
