#pragma once

#include <cstdint>
#include <string>

// printf-style conversions of numbers to text, digit for digit as the C
// runtime writes them, in every locale: the decimal point is always a full
// stop and no thousands separator is ever written. Values are exact decimal
// expansions rounded once to the digits shown (ties to even). Infinities and
// NaNs are written "inf", "-inf", "nan" and "-nan".

namespace tallivant::core {

// "%f": a float member is passed widened to double, so its binary value is
// shown to six decimals (8.329335, 15.000001).
std::u16string FormatFixed(double value, int decimals = 6);

// "$%f": the amount with a dollar sign before a minus sign ($-174.105423).
std::u16string FormatDollars(double value);

// "%.*g" with the given number of significant digits, as the data exchange
// writes a float member into a box with six ("0", "12.5", "1e+07").
std::u16string FormatGeneral(double value, int significantDigits);

// "%d" and "%i".
std::u16string FormatInt(std::int32_t value);

// "%u" and "%lu" with a 32-bit unsigned long.
std::u16string FormatUnsigned(std::uint32_t value);

// "%llu": a 64-bit unsigned number, such as a sum of 32-bit amounts.
std::u16string FormatUnsigned64(std::uint64_t value);

} // namespace tallivant::core
