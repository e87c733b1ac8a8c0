/*
 * Checks a log file against the size, entry-count and load-memory bounds, measuring records on a
 * copy of the reader before anything is allocated for them; both forms of WithinLogBounds share
 * one allowance.
 */
#include "core/LogLimits.h"

#include "core/FileError.h"

#include <algorithm>
#include <string>

namespace tallivant::core {

std::size_t TextMemory(std::size_t units) {
    // Short texts fit in the string's inline storage and cost nothing extra; longer ones cost
    // their units plus a terminator, two bytes each.
    static const std::size_t inlineUnits = std::u16string().capacity();
    return units <= inlineUnits ? 0 : (units + 1) * sizeof(char16_t);
}

bool WithinLogBounds(const std::vector<std::uint8_t>& bytes,
                     std::size_t (*measure)(ArchiveReader&)) {
    if (bytes.size() > kMaxLogFileBytes) {
        return false;
    }
    ArchiveReader reader(bytes.data(), bytes.size());
    try {
        // Only the two bound causes count as out of bounds; any other FileError leaves the answer
        // true.
        MeasureRecords(reader, reader.ReadU32(), measure);
    } catch (const FileError& error) {
        return error.GetCause() != FileError::Cause::TooLarge &&
               error.GetCause() != FileError::Cause::TooDense;
    }
    return true;
}

namespace {
std::size_t LoadAllowance(std::size_t fileBytes) {
    // A 100 KB file gets the 1 MiB floor, while a 64 MiB file gets 256 MiB.
    return std::max(kMinLoadMemory, fileBytes * kLoadMemoryPerFileByte);
}
} // namespace

bool WithinLogBounds(std::size_t fileBytes, std::size_t count, std::size_t memory) {
    return fileBytes <= kMaxLogFileBytes && count <= kMaxLogEntries &&
           memory <= LoadAllowance(fileBytes);
}

std::size_t MeasureRecords(ArchiveReader reader, std::uint32_t count,
                           std::size_t (*measure)(ArchiveReader&)) {
    const std::size_t allowance = LoadAllowance(reader.Position() + reader.Remaining());
    std::size_t memory = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Checked before measuring, so the 1,000,001st record throws at once.
        if (i == kMaxLogEntries) {
            throw FileError(FileError::Cause::TooLarge);
        }
        try {
            memory += measure(reader);
        } catch (const FileError&) {
            // Only i records were measured in full, and the reading fails at the next one.
            return i;
        }
        if (memory > allowance) {
            throw FileError(FileError::Cause::TooDense);
        }
    }
    return count;
}

} // namespace tallivant::core
