#pragma once

#include "core/SystemTime.h"

#include <cstddef>
#include <cstdint>
#include <string>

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

    // The eight fields in the order the score file keeps them: wDay, wDayOfWeek,
    // wHour, wMilliseconds, wMinute, wMonth, wSecond, wYear.
    SystemTime ReadSystemTime();

    // An archived string in either form: UTF-16 (after the FF FE FF marker) or
    // one byte a character, decoded as Windows-1252.
    std::u16string ReadString();

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return size - position; }

private:
    void Require(std::size_t count) const;

    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};
