#pragma once

#include "core/ArchiveReader.h"
#include "core/ArchiveWriter.h"
#include "creditors/logic/CreditorRecord.h"

#include <cstdint>
#include <vector>

// The bytes of creditor.sav: a 32-bit count, then each record's name, account
// number and mailing addresses as archived strings and its amount owed.

// Appends each record to creditors as soon as it is complete; throws FileError
// when the bytes end early, leaving the complete records in place, and, before
// making any record, FileError(TooLarge) when more records follow than a log
// may have and FileError(TooDense) when they would take more memory than the
// file's size allows (LogLimits.h). Bytes after the last record are not read.
void ReadCreditors(ArchiveReader& reader, CreditorCollection& creditors);
CreditorRecord ReadCreditorRecord(ArchiveReader& reader);

void WriteCreditors(ArchiveWriter& writer, const CreditorCollection& creditors);
void WriteCreditorRecord(ArchiveWriter& writer, const CreditorRecord& record);
// Whether a file of these bytes would be read again rather than refused for
// its number of records or their memory (LogLimits.h).
bool CreditorFileWithinBounds(const std::vector<std::uint8_t>& bytes);
// The whole file; storage, when given, is reused for the bytes.
std::vector<std::uint8_t> CreditorFileBytes(const CreditorCollection& creditors,
                                            std::vector<std::uint8_t> storage = {});
