#include "monitor/logic/ScoreFile.h"

#include "core/FileError.h"
#include "monitor/logic/ScoreFileFormat.h"

#include <utility>

ScoreFile::ScoreFile(std::string directory, FileSystem& fs)
    : file_(kFileName, std::move(directory), fs) {}

FileLoadResult ScoreFile::LoadScoreFile(ScoreCollection& scores) {
    // A log refused part-way opens empty; the collection is empty before the
    // load, and a fresh one gives its memory back.
    return file_.Load([&](ArchiveReader& reader) { ReadScores(reader, scores); },
                      [&] { scores = ScoreCollection(); });
}

FileSaveResult ScoreFile::SaveScoreFile(const ScoreCollection& scores) {
    saveBuffer_ = ScoreFileBytes(scores, std::move(saveBuffer_));
    if (!ScoreFileWithinBounds(saveBuffer_)) {
        return {false, FileError(FileError::Cause::TooLargeToSave, kFileName).Message(), {}};
    }
    return file_.Save(saveBuffer_);
}
