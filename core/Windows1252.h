#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallivant::core {

// The one-byte character set of old data files. Bytes 0x00-0x7F and 0xA0-0xFF
// are the code points of the same value; 0x80-0x9F are the set's punctuation
// and letters (0x80 is the euro sign). The five bytes the set leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same
// value, as the system's own conversion does, so no byte is lost.
char16_t Windows1252ToUtf16(std::uint8_t byte);
std::u16string DecodeWindows1252(const std::uint8_t* bytes, std::size_t count);

} // namespace tallivant::core
