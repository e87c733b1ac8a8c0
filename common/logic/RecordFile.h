#pragma once

#include "common/logic/RecordFields.h"
#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "core/FileError.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/LogLimits.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tallivant::common {

// A log's file on disk: a 32-bit count, then the records one after another.
// The page loads it once at start and saves after every change; each call
// tells the page what to show. What differs between logs is only the record,
// the file's name and the fields in the order the file keeps them, given by
// Format (each field of a kind RecordFields.h knows):
//
//   struct XxxFileFormat {
//       using Record = XxxRecord;
//       static constexpr const char* kFileName = "xxx.sav";
//       static constexpr std::tuple kFields{&XxxRecord::name, &XxxRecord::amount};
//   };
template <class Format> class RecordFile {
public:
    using Record = typename Format::Record;
    using Collection = std::vector<Record>;
    // The most entries a log may hold.
    static constexpr std::size_t kMaxEntries = kMaxLogEntries;
    static constexpr const char* kFileName = Format::kFileName;

    // directory empty: the current working directory.
    explicit RecordFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance())
        : file_(kFileName, std::move(directory), fs) {}

    // Appends the file's records to records (called on an empty collection).
    FileLoadResult Load(Collection& records);
    // Writes records in collection order; on failure the file keeps its old content.
    FileSaveResult Save(const Collection& records);

    const LogFile& file() const { return file_; }

    // Appends each record to records as soon as all of its fields are read;
    // throws FileError when the bytes end early, leaving the complete records
    // in place, and, before making any record, FileError(TooLarge) when more
    // records follow than a log may have and FileError(TooDense) when they
    // would take more memory than the file's size allows (LogLimits.h). Bytes
    // after the last record are not read.
    static void ReadAll(ArchiveReader& reader, Collection& records);
    // The whole file of log followed by added; storage, when given, is reused
    // for the bytes.
    static std::vector<std::uint8_t> Bytes(const Collection& log, const Collection& added = {},
                                           std::vector<std::uint8_t> storage = {});
    // Whether a file of these bytes would be read again rather than refused for
    // its number of records or their memory (LogLimits.h).
    static bool WithinBounds(const std::vector<std::uint8_t>& bytes) {
        return WithinLogBounds(bytes, &SkipRecord);
    }

    // The memory a record takes once read back, as SkipRecord measures it from
    // the record's bytes.
    static std::size_t MemoryOf(const Record& record);

    static Record ReadRecord(ArchiveReader& reader);
    static void WriteRecord(ArchiveWriter& writer, const Record& record);
    // The record's bytes in the file, which tell records apart as exactly as
    // the file does.
    static std::string Key(const Record& record);

private:
    // Past one record, as its reading would go; the memory the record will take.
    static std::size_t SkipRecord(ArchiveReader& reader);
    // About the bytes the record takes, to make room once for a whole log.
    static std::size_t SizeOnDisk(const Record& record);

    LogFile file_;
    // The bytes of the last save, kept for the next one: a large log then
    // needs no fresh memory, and no page faults, each time it is saved.
    std::vector<std::uint8_t> saveBuffer_;
};

template <class Format> FileLoadResult RecordFile<Format>::Load(Collection& records) {
    // A log refused part-way opens empty; the collection is empty before the
    // load, and a fresh one gives its memory back.
    return file_.Load([&](ArchiveReader& reader) { ReadAll(reader, records); },
                      [&] { records = Collection(); });
}

template <class Format> FileSaveResult RecordFile<Format>::Save(const Collection& records) {
    saveBuffer_ = Bytes(records, {}, std::move(saveBuffer_));
    // Measured from the records, not by reading the bytes just written again.
    std::size_t memory = 0;
    for (const Record& record : records) {
        memory += MemoryOf(record);
    }
    if (!WithinLogBounds(saveBuffer_.size(), records.size(), memory)) {
        return {false, FileError(FileError::Cause::TooLargeToSave, kFileName).Message(), {}};
    }
    return file_.Save(saveBuffer_);
}

template <class Format>
void RecordFile<Format>::ReadAll(ArchiveReader& reader, Collection& records) {
    const std::uint32_t count = reader.ReadU32();
    // The count is not trusted: room only for the records the bytes hold, and
    // a file refused for its number of records is refused before any is made.
    records.reserve(records.size() + MeasureRecords(reader, count, &SkipRecord));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == kMaxLogEntries) {
            throw FileError(FileError::Cause::TooLarge);
        }
        records.push_back(ReadRecord(reader));
    }
}

template <class Format>
std::vector<std::uint8_t> RecordFile<Format>::Bytes(const Collection& log, const Collection& added,
                                                    std::vector<std::uint8_t> storage) {
    std::size_t size = 4;
    for (const Collection* part : {&log, &added}) {
        for (const Record& record : *part) {
            size += SizeOnDisk(record);
        }
    }
    ArchiveWriter writer(std::move(storage));
    writer.Reserve(size);
    writer.WriteU32(static_cast<std::uint32_t>(log.size() + added.size()));
    for (const Collection* part : {&log, &added}) {
        for (const Record& record : *part) {
            WriteRecord(writer, record);
        }
    }
    return writer.TakeBytes();
}

// Each field in the file's order: a fold over the comma operator runs left to right.
template <class Format> auto RecordFile<Format>::ReadRecord(ArchiveReader& reader) -> Record {
    Record record;
    std::apply([&](auto... field) { (RecordField::Read(reader, record.*field), ...); },
               Format::kFields);
    return record;
}

template <class Format>
void RecordFile<Format>::WriteRecord(ArchiveWriter& writer, const Record& record) {
    std::apply([&](auto... field) { (RecordField::Write(writer, record.*field), ...); },
               Format::kFields);
}

template <class Format> std::string RecordFile<Format>::Key(const Record& record) {
    ArchiveWriter writer;
    WriteRecord(writer, record);
    const std::vector<std::uint8_t>& bytes = writer.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

template <class Format> std::size_t RecordFile<Format>::SkipRecord(ArchiveReader& reader) {
    std::size_t memory = sizeof(Record);
    std::apply(
        [&](auto... field) {
            ((memory += RecordField::Skip(
                  reader, std::type_identity<std::remove_cvref_t<decltype(Record().*field)>>())),
             ...);
        },
        Format::kFields);
    return memory;
}

template <class Format> std::size_t RecordFile<Format>::SizeOnDisk(const Record& record) {
    std::size_t size = 0;
    std::apply([&](auto... field) { ((size += RecordField::SizeOnDisk(record.*field)), ...); },
               Format::kFields);
    return size;
}

template <class Format> std::size_t RecordFile<Format>::MemoryOf(const Record& record) {
    std::size_t memory = sizeof(Record);
    std::apply([&](auto... field) { ((memory += RecordField::Memory(record.*field)), ...); },
               Format::kFields);
    return memory;
}

} // namespace tallivant::common
