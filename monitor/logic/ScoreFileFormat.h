#pragma once

#include "common/logic/RecordFile.h"
#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstddef>

// The bytes of monitor.sav: a 32-bit count, then each entry's date (in the
// file's field order), name, bureau, score, progress and notes.
struct ScoreFileFormat {
    using Record = ScoreRecord;
    static constexpr const char* kFileName = "monitor.sav";

    static ScoreRecord Read(ArchiveReader& reader);
    static void Write(ArchiveWriter& writer, const ScoreRecord& record);
    static std::size_t Skip(ArchiveReader& reader);
    static std::size_t SizeOnDisk(const ScoreRecord& record);
};

// monitor.sav, the Credit Monitor's log on disk.
using ScoreFile = RecordFile<ScoreFileFormat>;
