#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reading a number out of a box's text the way the data exchange does:
// leading white space (ASCII only) is skipped, the longest leading part
// that forms a number is converted and anything after it is ignored ("12abc"
// reads as 12, "1,000" as 1). Only the first characters up to the box limit
// take part: the exchange never reads more than that. On failure the value is
// left as it was and the caller shows the matching message.

namespace tallivant::core {

// The standard messages for a box that cannot be read.
inline constexpr char16_t kEnterNumberMessage[] = u"Please enter a number.";
inline constexpr char16_t kEnterIntegerMessage[] = u"Please enter an integer.";
inline constexpr char16_t kEnterPositiveIntegerMessage[] = u"Please enter a positive integer.";

// How many characters of a box's text the exchange reads for each kind.
inline constexpr std::size_t kFloatTextLimit = 399;
inline constexpr std::size_t kIntegerTextLimit = 63;

// "%lf": an optional sign, decimal digits with an optional full stop, an
// optional exponent. Decimal only: no "inf", "nan" or hexadecimal ("0x1" reads
// as 0). The text is converted to the nearest double; a magnitude beyond the
// double range reads as an infinity and one below it as zero, as the C runtime
// stores them.
bool ScanDouble(std::u16string_view text, double& value);

// "%lf" read into a float member: the double above narrowed to single
// precision: two roundings, not one, so that a float box reads exactly as a
// double box would and is then stored (beyond the float range the value
// becomes an infinity).
bool ScanFloat(std::u16string_view text, float& value);

// "%d": an optional sign and decimal digits. A number outside the 32-bit range
// fails instead of wrapping around.
bool ScanInt(std::u16string_view text, std::int32_t& value);

// "%lu" with a 32-bit unsigned long: an optional sign and decimal digits. A
// number above 4294967295 or below zero fails instead of wrapping around ("-0"
// reads as 0).
bool ScanUnsigned(std::u16string_view text, std::uint32_t& value);

} // namespace tallivant::core
