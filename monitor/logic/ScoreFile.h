#pragma once

#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "monitor/logic/ScoreRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// monitor.sav, the Credit Monitor's log on disk. The page loads it once at start
// and saves after every change; each call tells the page what to show.
class ScoreFile {
public:
    static constexpr const char* kFileName = "monitor.sav";

    // directory empty: the current working directory.
    explicit ScoreFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Appends the file's entries to scores (called on an empty collection).
    FileLoadResult LoadScoreFile(ScoreCollection& scores);
    // Writes scores in collection order; on failure the file keeps its old content.
    FileSaveResult SaveScoreFile(const ScoreCollection& scores);

    const LogFile& file() const { return file_; }

private:
    LogFile file_;
    // The bytes of the last save, kept for the next one: a large log then
    // needs no fresh memory, and no page faults, each time it is saved.
    std::vector<std::uint8_t> saveBuffer_;
};
