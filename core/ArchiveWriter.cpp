#include "core/ArchiveWriter.h"

#include <algorithm>
#include <bit>
#include <utility>

ArchiveWriter::ArchiveWriter(std::vector<std::uint8_t> storage) : buffer(std::move(storage)) {
    buffer.clear();
}

void ArchiveWriter::Reserve(std::size_t bytes) {
    if (bytes > buffer.capacity()) {
        buffer.reserve(std::max(bytes, buffer.capacity() + buffer.capacity() / 2));
    }
}

void ArchiveWriter::WriteU8(std::uint8_t value) {
    buffer.push_back(value);
}

void ArchiveWriter::WriteU16(std::uint16_t value) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value),
                                   static_cast<std::uint8_t>(value >> 8)};
    buffer.insert(buffer.end(), bytes, bytes + 2);
}

void ArchiveWriter::WriteU32(std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    buffer.insert(buffer.end(), bytes, bytes + 4);
}

void ArchiveWriter::WriteI32(std::int32_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteU64(std::uint64_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
    WriteU32(static_cast<std::uint32_t>(value >> 32));
}

void ArchiveWriter::WriteSystemTime(const SystemTime& time) {
    // Gathered first and added at once: a log writes one of these per record.
    const std::uint16_t fields[8] = {time.wDay,          time.wDayOfWeek, time.wHour,
                                     time.wMilliseconds, time.wMinute,    time.wMonth,
                                     time.wSecond,       time.wYear};
    std::uint8_t bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(fields[i]);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(fields[i] >> 8);
    }
    buffer.insert(buffer.end(), bytes, bytes + 16);
}

void ArchiveWriter::WriteString(std::u16string_view text) {
    const std::uint64_t length = text.size();
    if (length < 0xFF) {
        // The usual short text: its four bytes of header added at once.
        const std::uint8_t header[4] = {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(length)};
        buffer.insert(buffer.end(), header, header + 4);
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFE);
        WriteU8(0xFF);
        if (length < 0xFFFE) {
            WriteU16(static_cast<std::uint16_t>(length));
        } else {
            WriteU16(0xFFFF);
            if (length < 0xFFFFFFFFu) {
                WriteU32(static_cast<std::uint32_t>(length));
            } else {
                WriteU32(0xFFFFFFFFu);
                WriteU64(length);
            }
        }
    }
    if constexpr (std::endian::native == std::endian::little) {
        // The code units in memory are already the file's bytes.
        const auto* units = reinterpret_cast<const std::uint8_t*>(text.data());
        buffer.insert(buffer.end(), units, units + text.size() * 2);
    } else {
        for (const char16_t unit : text) {
            WriteU16(unit);
        }
    }
}
