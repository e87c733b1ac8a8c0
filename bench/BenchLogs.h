#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstddef>

// The logs every benchmark works on, so their figures compare.

// Readings over thirty years from all four bureaus, with names and notes of
// the length people type (a line break and quotes among them).

using namespace tallivant::test_support;

ScoreCollection BenchScores(std::size_t count);

// Names in no order, some alike, with capitals and small letters, and the
// account numbers and addresses of real statements.
CreditorCollection BenchCreditors(std::size_t count);
