#include "monitor/logic/ScoreFile.h"

#include "monitor/logic/ScoreFileFormat.h"

ScoreFile::ScoreFile(std::string directory, FileSystem& fs)
    : file(kFileName, std::move(directory), fs) {}

FileLoadResult ScoreFile::LoadScoreFile(ScoreCollection& scores) {
    return file.Load([&](ArchiveReader& reader) { ReadScores(reader, scores); });
}

FileSaveResult ScoreFile::SaveScoreFile(const ScoreCollection& scores) {
    return file.Save(ScoreFileBytes(scores));
}
