#pragma once

#include "common/logic/RecordFile.h"
#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "creditors/logic/CreditorRecord.h"

#include <cstddef>

// The bytes of creditor.sav: a 32-bit count, then each record's name, account
// number and mailing addresses as archived strings and its amount owed.
struct CreditorFileFormat {
    using Record = CreditorRecord;
    static constexpr const char* kFileName = "creditor.sav";

    static CreditorRecord Read(ArchiveReader& reader);
    static void Write(ArchiveWriter& writer, const CreditorRecord& record);
    static std::size_t Skip(ArchiveReader& reader);
    static std::size_t SizeOnDisk(const CreditorRecord& record);
};

// creditor.sav, the Creditor Log on disk.
using CreditorFile = RecordFile<CreditorFileFormat>;
