#pragma once

#include "core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallivant::core {

// Reads the little-endian values and archived strings of a data file from bytes
// already in memory. Every read checks the bytes left first: running out throws
// FileError(EndOfFile) and nothing is allocated for a length that the remaining
// bytes cannot hold.
class ArchiveReader {
public:
    ArchiveReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    std::uint64_t ReadU64();

    // The eight fields in the order the score file keeps them: day, weekday,
    // hour, millisecond, minute, month, second, year.
    DateTime ReadDateTime();

    // An archived string in either form: UTF-16 (after the FF FE FF marker) or
    // one byte a character, decoded as Windows-1252.
    std::u16string ReadString();

    // Past count bytes, or past an archived string, checking as the reads do;
    // SkipString gives the string's length in code units. They let a record be
    // measured before anything is allocated for it.
    void Skip(std::size_t count);
    std::size_t SkipString();

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return size - position; }

private:
    struct StringHeader {
        std::uint64_t length; // in code units
        bool wide;
    };

    void Require(std::size_t count) const;
    // The length and form of an archived string, read up to its characters,
    // whose bytes are checked to be there.
    StringHeader ReadStringHeader();

    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

} // namespace tallivant::core
