#include "monitor/logic/ScoreFile.h"

#include "monitor/logic/ScoreFileFormat.h"

ScoreFile::ScoreFile(std::string directory, FileSystem& fs)
    : file_(kFileName, std::move(directory), fs) {}

FileLoadResult ScoreFile::LoadScoreFile(ScoreCollection& scores) {
    // A log refused part-way opens empty; the collection is empty before the
    // load, and a fresh one gives its memory back.
    return file_.Load([&](ArchiveReader& reader) { ReadScores(reader, scores); },
                      [&] { scores = ScoreCollection(); });
}

FileSaveResult ScoreFile::SaveScoreFile(const ScoreCollection& scores) {
    return file_.Save(ScoreFileBytes(scores));
}
