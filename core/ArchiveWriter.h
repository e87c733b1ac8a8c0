#pragma once

#include "core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tallivant::core {

// Builds a data file's bytes in memory: little-endian values and archived
// strings, always in the UTF-16 form. The bytes go to disk in one atomic save.
class ArchiveWriter {
public:
    ArchiveWriter() = default;
    // Writes into storage from its start, keeping the memory it already has: a
    // log saved again and again reuses the buffer of its last save.
    explicit ArchiveWriter(std::vector<std::uint8_t> storage);
    // Room for at least bytes in all; a buffer that must grow grows by half
    // again, so a log that gains an entry at a time does not move every save.
    void Reserve(std::size_t bytes);
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteU64(std::uint64_t value);
    // The field order of ArchiveReader::ReadDateTime.
    void WriteDateTime(const DateTime& time);
    // FF FE FF, the length in code units with its escapes, then the code units.
    void WriteString(std::u16string_view text);
    // What has been written.
    const std::vector<std::uint8_t>& Bytes();
    std::vector<std::uint8_t> TakeBytes();

private:
    // The next bytes of the buffer, which is kept at least as long as what has
    // been written: a log's fields are copied in with no call per field.
    std::uint8_t* Room(std::size_t bytes);
    void Append(const void* data, std::size_t bytes);

    std::vector<std::uint8_t> buffer_;
    std::size_t written_ = 0;
};

} // namespace tallivant::core
