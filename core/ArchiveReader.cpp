/*
 * Reads forward through a fixed span of bytes with one cursor. Each fixed-size read calls Require
 * before moving the cursor, so a short buffer throws EndOfFile and leaves the cursor where it was.
 * Strings go through ReadStringHeader, which decodes the escaped length and checks that the
 * character bytes are present. ReadString then decodes them, and SkipString steps over them.
 */
#include "core/ArchiveReader.h"

#include "core/FileError.h"
#include "core/Windows1252.h"

namespace tallivant::core {

void ArchiveReader::Require(std::size_t count) const {
    // Written as a subtraction so that a huge count cannot overflow; position never passes size.
    if (count > size - position) {
        throw FileError(FileError::Cause::EndOfFile);
    }
}

std::uint8_t ArchiveReader::ReadU8() {
    Require(1);
    return data[position++];
}

std::uint16_t ArchiveReader::ReadU16() {
    Require(2);
    const std::uint8_t* p = data + position;
    position += 2;
    // Little-endian: the bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ArchiveReader::ReadU32() {
    Require(4);
    const std::uint8_t* p = data + position;
    position += 4;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t ArchiveReader::ReadI32() {
    return static_cast<std::int32_t>(ReadU32());
}

std::uint64_t ArchiveReader::ReadU64() {
    // Low word first, the same order ArchiveWriter::WriteU64 uses.
    const std::uint64_t low = ReadU32();
    const std::uint64_t high = ReadU32();
    return low | (high << 32);
}

DateTime ArchiveReader::ReadDateTime() {
    // Checked whole, so a truncated date throws before any field is read.
    Require(16);
    DateTime t;
    t.day = ReadU16();
    t.weekday = ReadU16();
    t.hour = ReadU16();
    t.millisecond = ReadU16();
    t.minute = ReadU16();
    t.month = ReadU16();
    t.second = ReadU16();
    t.year = ReadU16();
    return t;
}

void ArchiveReader::Skip(std::size_t count) {
    Require(count);
    position += count;
}

ArchiveReader::StringHeader ArchiveReader::ReadStringHeader() {
    bool wide = false;
    // A byte below FF is the length. After FF, a word of FFFE marks the wide form, which starts
    // its length again with one byte. For example, FF FE FF 05 is a wide string of 5 units, and FF
    // 10 00 is a narrow string of 16 bytes.
    std::uint64_t length = ReadU8();
    if (length == 0xFF) {
        std::uint32_t w = ReadU16();
        if (w == 0xFFFE) {
            wide = true;
            length = ReadU8();
            if (length == 0xFF) {
                w = ReadU16();
            }
        }
        if (length == 0xFF) {
            // FFFF escapes to a 32-bit length, and FFFFFFFF to a 64-bit one.
            if (w < 0xFFFF) {
                length = w;
            } else {
                const std::uint32_t d = ReadU32();
                if (d < 0xFFFFFFFFu) {
                    length = d;
                } else {
                    length = ReadU64();
                    if (length > 0x7FFFFFFFu) {
                        throw FileError(FileError::Cause::Generic);
                    }
                }
            }
        }
    }
    if (!wide) {
        Require(length);
        return {length, false};
    }
    // Capped so that length * 2 cannot overflow.
    if (length >= 0x80000000u) {
        throw FileError(FileError::Cause::InvalidArgument);
    }
    Require(length * 2);
    return {length, true};
}

std::u16string ArchiveReader::ReadString() {
    const StringHeader header = ReadStringHeader();
    const std::uint8_t* p = data + position;
    if (!header.wide) {
        position += header.length;
        return DecodeWindows1252(p, header.length);
    }
    std::u16string text(header.length, u'\0');
    for (std::size_t i = 0; i < header.length; ++i) {
        // Each unit is built from two little-endian bytes and copied as it is, paired surrogates
        // or not.
        text[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    position += header.length * 2;
    return text;
}

std::size_t ArchiveReader::SkipString() {
    const StringHeader header = ReadStringHeader();
    // The header has already checked that these bytes are there.
    position += header.wide ? header.length * 2 : header.length;
    return header.length;
}

} // namespace tallivant::core
