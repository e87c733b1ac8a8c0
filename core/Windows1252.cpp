/*
 * Maps single bytes to UTF-16 units. Bytes 0x80-0x9F are looked up in a 32-entry table indexed
 * from 0x80, and every other byte passes through as the same value. Decoding yields exactly one
 * unit per byte, so the text's length equals count.
 */
#include "core/Windows1252.h"

namespace tallivant::core {

namespace {

constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char16_t Windows1252ToUtf16(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::u16string DecodeWindows1252(const std::uint8_t* bytes, std::size_t count) {
    std::u16string text(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) {
        text[i] = Windows1252ToUtf16(bytes[i]);
    }
    return text;
}

} // namespace tallivant::core
