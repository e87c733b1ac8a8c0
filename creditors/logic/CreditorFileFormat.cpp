/*
 * Reads, writes and skips one creditor record in the fixed order name, account number, addresses,
 * amount; Skip must pass exactly the bytes that Read consumes.
 */
#include "creditors/logic/CreditorFileFormat.h"

#include "core/LogLimits.h"

CreditorRecord CreditorFileFormat::Read(ArchiveReader& reader) {
    CreditorRecord record;
    record.creditorName = reader.ReadString();
    record.accountNumber = reader.ReadString();
    record.mailingAddresses = reader.ReadString();
    record.amountOwed = reader.ReadU32();
    return record;
}

void CreditorFileFormat::Write(ArchiveWriter& writer, const CreditorRecord& record) {
    writer.WriteString(record.creditorName);
    writer.WriteString(record.accountNumber);
    writer.WriteString(record.mailingAddresses);
    writer.WriteU32(record.amountOwed);
}

std::size_t CreditorFileFormat::Skip(ArchiveReader& reader) {
    // Reports the memory the record would take once read: the record itself plus each string's
    // text.
    std::size_t memory = sizeof(CreditorRecord) + TextMemory(reader.SkipString());
    memory += TextMemory(reader.SkipString());
    memory += TextMemory(reader.SkipString());
    reader.Skip(4); // the amount
    return memory;
}

std::size_t CreditorFileFormat::SizeOnDisk(const CreditorRecord& record) {
    // For example, a name "Bank" with two empty strings gives 4 + 36 + 2 × 4 = 48.
    return 4 + 3 * 12 +
           2 * (record.creditorName.size() + record.accountNumber.size() +
                record.mailingAddresses.size());
}
