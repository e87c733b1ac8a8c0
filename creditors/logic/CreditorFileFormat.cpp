#include "creditors/logic/CreditorFileFormat.h"

#include "core/FileError.h"
#include "core/LogLimits.h"

#include <algorithm>
#include <utility>

namespace {

// Past one record, as its reading would go; the memory the record will take.
std::size_t SkipCreditorRecord(ArchiveReader& reader) {
    std::size_t memory = sizeof(CreditorRecord) + TextMemory(reader.SkipString());
    memory += TextMemory(reader.SkipString());
    memory += TextMemory(reader.SkipString());
    reader.Skip(4); // the amount
    return memory;
}

} // namespace

CreditorRecord ReadCreditorRecord(ArchiveReader& reader) {
    CreditorRecord record;
    record.creditorName = reader.ReadString();
    record.accountNumber = reader.ReadString();
    record.mailingAddresses = reader.ReadString();
    record.amountOwed = reader.ReadU32();
    return record;
}

void ReadCreditors(ArchiveReader& reader, CreditorCollection& creditors) {
    const std::uint32_t count = reader.ReadU32();
    // The count is not trusted: room only for the records the bytes hold, and
    // a file refused for its number of records is refused before any is made.
    creditors.reserve(creditors.size() + MeasureRecords(reader, count, SkipCreditorRecord));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == kMaxLogEntries) {
            throw FileError(FileError::Cause::TooLarge);
        }
        creditors.push_back(ReadCreditorRecord(reader));
    }
}

void WriteCreditorRecord(ArchiveWriter& writer, const CreditorRecord& record) {
    writer.WriteString(record.creditorName);
    writer.WriteString(record.accountNumber);
    writer.WriteString(record.mailingAddresses);
    writer.WriteU32(record.amountOwed);
}

void WriteCreditors(ArchiveWriter& writer, const CreditorCollection& creditors) {
    writer.WriteU32(static_cast<std::uint32_t>(creditors.size()));
    for (const CreditorRecord& record : creditors) {
        WriteCreditorRecord(writer, record);
    }
}

bool CreditorFileWithinBounds(const std::vector<std::uint8_t>& bytes) {
    return WithinLogBounds(bytes, SkipCreditorRecord);
}

std::vector<std::uint8_t> CreditorFileBytes(const CreditorCollection& creditors,
                                            std::vector<std::uint8_t> storage) {
    std::size_t size = 4;
    for (const CreditorRecord& record : creditors) {
        size += 4 + 3 * 12 +
                2 * (record.creditorName.size() + record.accountNumber.size() +
                     record.mailingAddresses.size());
    }
    ArchiveWriter writer(std::move(storage));
    writer.Reserve(size);
    WriteCreditors(writer, creditors);
    return writer.TakeBytes();
}
