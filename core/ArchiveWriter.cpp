#include "core/ArchiveWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace tallivant::core {

ArchiveWriter::ArchiveWriter(std::vector<std::uint8_t> storage) : buffer_(std::move(storage)) {}

void ArchiveWriter::Reserve(std::size_t bytes) {
    if (bytes > buffer_.capacity()) {
        buffer_.reserve(std::max(bytes, buffer_.capacity() + buffer_.capacity() / 2));
    }
    // Only what was never written before is cleared.
    if (bytes > buffer_.size()) {
        buffer_.resize(bytes);
    }
}

std::uint8_t* ArchiveWriter::Room(std::size_t bytes) {
    if (written_ + bytes > buffer_.size()) {
        // Written without a Reserve of the whole: grown by half again, so
        // that one field at a time does not clear or move the buffer each time.
        Reserve(std::max(written_ + bytes, buffer_.size() + buffer_.size() / 2));
    }
    std::uint8_t* at = buffer_.data() + written_;
    written_ += bytes;
    return at;
}

void ArchiveWriter::Append(const void* data, std::size_t bytes) {
    if (bytes > 0) {
        std::memcpy(Room(bytes), data, bytes);
    }
}

const std::vector<std::uint8_t>& ArchiveWriter::Bytes() {
    buffer_.resize(written_);
    return buffer_;
}

std::vector<std::uint8_t> ArchiveWriter::TakeBytes() {
    buffer_.resize(written_);
    written_ = 0;
    return std::move(buffer_);
}

void ArchiveWriter::WriteU8(std::uint8_t value) {
    *Room(1) = value;
}

void ArchiveWriter::WriteU16(std::uint16_t value) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value),
                                   static_cast<std::uint8_t>(value >> 8)};
    Append(bytes, 2);
}

void ArchiveWriter::WriteU32(std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Append(bytes, 4);
}

void ArchiveWriter::WriteI32(std::int32_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteU64(std::uint64_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
    WriteU32(static_cast<std::uint32_t>(value >> 32));
}

void ArchiveWriter::WriteDateTime(const DateTime& time) {
    // Gathered first and added at once: a log writes one of these per record.
    // Each field is written as the 16 bits a file read gave it.
    const int fields[8] = {time.day,    time.weekday, time.hour,   time.millisecond,
                           time.minute, time.month,   time.second, time.year};
    std::uint8_t bytes[16];
    for (int i = 0; i < 8; ++i) {
        const auto field = static_cast<std::uint16_t>(fields[i]);
        bytes[2 * i] = static_cast<std::uint8_t>(field);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(field >> 8);
    }
    Append(bytes, 16);
}

void ArchiveWriter::WriteString(std::u16string_view text) {
    const std::uint64_t length = text.size();
    if (length < 0xFF) {
        // The usual short text: its four bytes of header added at once.
        const std::uint8_t header[4] = {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(length)};
        Append(header, 4);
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
        Append(text.data(), text.size() * 2);
    } else {
        for (const char16_t unit : text) {
            WriteU16(unit);
        }
    }
}

} // namespace tallivant::core
