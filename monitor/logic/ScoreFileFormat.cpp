#include "monitor/logic/ScoreFileFormat.h"

#include "core/FileError.h"
#include "core/LogLimits.h"

#include <algorithm>
#include <utility>

namespace {

// Past one record, as its reading would go; the memory the record will take.
std::size_t SkipScoreRecord(ArchiveReader& reader) {
    reader.Skip(16); // the date
    std::size_t memory = sizeof(ScoreRecord) + TextMemory(reader.SkipString());
    reader.Skip(12); // bureau, score and progress
    return memory + TextMemory(reader.SkipString());
}

} // namespace

ScoreRecord ReadScoreRecord(ArchiveReader& reader) {
    ScoreRecord record;
    record.date = reader.ReadSystemTime();
    record.name = reader.ReadString();
    record.bureau = reader.ReadI32();
    record.score = reader.ReadI32();
    record.progress = reader.ReadI32();
    record.notes = reader.ReadString();
    return record;
}

void ReadScores(ArchiveReader& reader, ScoreCollection& scores) {
    const std::uint32_t count = reader.ReadU32();
    // The count is not trusted: room only for the records the bytes hold, and
    // a file refused for its number of records is refused before any is made.
    scores.reserve(scores.size() + MeasureRecords(reader, count, SkipScoreRecord));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == kMaxLogEntries) {
            throw FileError(FileError::Cause::TooLarge);
        }
        scores.push_back(ReadScoreRecord(reader));
    }
}

void WriteScoreRecord(ArchiveWriter& writer, const ScoreRecord& record) {
    writer.WriteSystemTime(record.date);
    writer.WriteString(record.name);
    writer.WriteI32(record.bureau);
    writer.WriteI32(record.score);
    writer.WriteI32(record.progress);
    writer.WriteString(record.notes);
}

void WriteScores(ArchiveWriter& writer, const ScoreCollection& scores) {
    writer.WriteU32(static_cast<std::uint32_t>(scores.size()));
    for (const ScoreRecord& record : scores) {
        WriteScoreRecord(writer, record);
    }
}

bool ScoreFileWithinBounds(const std::vector<std::uint8_t>& bytes) {
    return WithinLogBounds(bytes, SkipScoreRecord);
}

std::vector<std::uint8_t> ScoreFileBytes(const ScoreCollection& scores,
                                         std::vector<std::uint8_t> storage) {
    std::size_t size = 4;
    for (const ScoreRecord& record : scores) {
        size += 16 + 12 + 2 * 12 + 2 * (record.name.size() + record.notes.size());
    }
    ArchiveWriter writer(std::move(storage));
    writer.Reserve(size);
    WriteScores(writer, scores);
    return writer.TakeBytes();
}
