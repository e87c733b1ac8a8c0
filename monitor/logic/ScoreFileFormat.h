#pragma once

#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstdint>
#include <vector>

// The bytes of monitor.sav: a 32-bit count, then each entry's date (in the
// file's field order), name, bureau, score, progress and notes.

// Appends each entry to scores as soon as all of its fields are read; throws
// FileError when the bytes end early, leaving the complete entries in place,
// and, before making any entry, FileError(TooLarge) when more entries follow
// than a log may have and FileError(TooDense) when they would take more memory
// than the file's size allows (LogLimits.h). Bytes after the last entry are not
// read.
void ReadScores(ArchiveReader& reader, ScoreCollection& scores);
ScoreRecord ReadScoreRecord(ArchiveReader& reader);

void WriteScores(ArchiveWriter& writer, const ScoreCollection& scores);
void WriteScoreRecord(ArchiveWriter& writer, const ScoreRecord& record);
// Whether a file of these bytes would be read again rather than refused for
// its number of records or their memory (LogLimits.h).
bool ScoreFileWithinBounds(const std::vector<std::uint8_t>& bytes);
// The whole file; storage, when given, is reused for the bytes.
std::vector<std::uint8_t> ScoreFileBytes(const ScoreCollection& scores,
                                         std::vector<std::uint8_t> storage = {});
