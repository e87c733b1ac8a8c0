/*
 * Reads, writes and skips one score record in the file's field order: date, name, bureau, score,
 * progress, notes. Read, Write and Skip must keep this order in step. Skip steps over a record
 * without building it and returns the memory it would take once loaded.
 */
#include "monitor/logic/ScoreFileFormat.h"

#include "core/LogLimits.h"

ScoreRecord ScoreFileFormat::Read(ArchiveReader& reader) {
    ScoreRecord record;
    record.date = reader.ReadSystemTime();
    record.name = reader.ReadString();
    record.bureau = reader.ReadI32();
    record.score = reader.ReadI32();
    record.progress = reader.ReadI32();
    record.notes = reader.ReadString();
    return record;
}

void ScoreFileFormat::Write(ArchiveWriter& writer, const ScoreRecord& record) {
    writer.WriteSystemTime(record.date);
    writer.WriteString(record.name);
    writer.WriteI32(record.bureau);
    writer.WriteI32(record.score);
    writer.WriteI32(record.progress);
    writer.WriteString(record.notes);
}

std::size_t ScoreFileFormat::Skip(ArchiveReader& reader) {
    // A date takes 16 bytes in the file.
    reader.Skip(16); // the date
    std::size_t memory = sizeof(ScoreRecord) + TextMemory(reader.SkipString());
    // Three 32-bit fields of 4 bytes each.
    reader.Skip(12); // bureau, score and progress
    return memory + TextMemory(reader.SkipString());
}

std::size_t ScoreFileFormat::SizeOnDisk(const ScoreRecord& record) {
    // Name and notes count two bytes a character.
    return 16 + 12 + 2 * 12 + 2 * (record.name.size() + record.notes.size());
}
