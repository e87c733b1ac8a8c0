/*
 * Tests for the formatting functions, checked against fixed expected strings and against the C
 * library's printf. FormatFixed writes six decimals of the value widened to double, and
 * FormatDollars puts "$" in front of that text, ahead of any minus sign. FormatGeneral follows %g
 * significant-digit rules, and the integer formatters write plain decimal. A random pass over
 * float bit patterns compares both float formats with snprintf digit for digit.
 */
#include "core/NumberFormat.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace tallivant::core {

using namespace test_support;

namespace {

// Widens each char to one char16_t, which matches only because snprintf's output here is plain
// ASCII.
std::u16string Ascii(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

TEST(FormatFixed, SixDecimalsOfTheWidenedFloat) {
    EXPECT_EQ(FormatDollars(8.329335f), u"$8.329335");
    EXPECT_EQ(FormatDollars(15.000001f), u"$15.000001");
    // The sign follows the "$", so a negative amount reads "$-174.105423", not "-$174.105423".
    EXPECT_EQ(FormatDollars(-174.105423f), u"$-174.105423");
    EXPECT_EQ(FormatDollars(0.0f), u"$0.000000");
    EXPECT_EQ(FormatFixed(-0.0), u"-0.000000");
    EXPECT_EQ(FormatFixed(0.1f), u"0.100000");
    EXPECT_EQ(FormatFixed(1e20), u"100000000000000000000.000000");
    // An exact tie at the seventh decimal goes to the even digit.
    EXPECT_EQ(FormatFixed(0.0078125), u"0.007812");
    // Ties round to even: 0.023437|5 goes up to 0.023438 because 7 is odd, while 0.007812|5 stays
    // at 0.007812.
    EXPECT_EQ(FormatFixed(0.0234375), u"0.023438");
    // The largest double is about 1.8e308, so 309 integer digits plus the point and six decimals
    // make 316 characters.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max()).size(), 309u + 7u);
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity()), u"inf");
    EXPECT_EQ(FormatDollars(-std::numeric_limits<double>::infinity()), u"$-inf");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN()), u"nan");
}

TEST(FormatFixed, ANaNWithItsSignBitSetKeepsItsSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double negative = std::copysign(nan, -1.0);
    ASSERT_TRUE(std::signbit(negative));
    EXPECT_EQ(FormatFixed(negative), u"-nan");
    EXPECT_EQ(FormatFixed(negative, 2), u"-nan");
    EXPECT_EQ(FormatDollars(negative), u"$-nan");
    EXPECT_EQ(FormatGeneral(negative, 6), u"-nan");
    EXPECT_EQ(FormatGeneral(std::copysign(nan, 1.0), 6), u"nan");
}

TEST(FormatGeneral, SignificantDigitsAsTheDataExchangeWritesThem) {
    EXPECT_EQ(FormatGeneral(0.0f, 6), u"0");
    EXPECT_EQ(FormatGeneral(12.5f, 6), u"12.5");
    EXPECT_EQ(FormatGeneral(10.0257f, 6), u"10.0257");
    EXPECT_EQ(FormatGeneral(0.18f, 6), u"0.18");
    EXPECT_EQ(FormatGeneral(123456789.0f, 6), u"1.23457e+08");
    EXPECT_EQ(FormatGeneral(1e7, 6), u"1e+07");
    EXPECT_EQ(FormatGeneral(0.0001, 6), u"0.0001");
    EXPECT_EQ(FormatGeneral(0.00001, 6), u"1e-05");
    // A precision of 0 counts as one digit, and the tie -2.5 rounds to the even -2.
    EXPECT_EQ(FormatGeneral(-2.5, 0), u"-2");
    // A negative precision falls back to six digits, as in printf.
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, -1), u"0.333333");
}

TEST(FormatInt, PlainDecimal) {
    EXPECT_EQ(FormatInt(0), u"0");
    EXPECT_EQ(FormatInt(-473), u"-473");
    EXPECT_EQ(FormatInt(124425), u"124425");
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int32_t>::min()), u"-2147483648");
    EXPECT_EQ(FormatUnsigned(0), u"0");
    EXPECT_EQ(FormatUnsigned(4294967295u), u"4294967295");
    EXPECT_EQ(FormatUnsigned64(0), u"0");
    EXPECT_EQ(FormatUnsigned64(18446744073709551615u), u"18446744073709551615");
}

// Digit for digit what the C library writes, over floats of every magnitude.
TEST(FormatFixed, MatchesTheCLibraryForRandomFloats) {
    std::mt19937 random(20240601);
    char expected[400];
    for (int i = 0; i < 20000; ++i) {
        // Reinterpreting random 32-bit patterns reaches subnormals and huge exponents alike;
        // infinities and NaNs are skipped because the tests above check them by name.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value))
            continue;
        std::snprintf(expected, sizeof expected, "%f", static_cast<double>(value));
        ASSERT_EQ(FormatFixed(value), Ascii(expected)) << expected;
        std::snprintf(expected, sizeof expected, "%.*g", 6, static_cast<double>(value));
        ASSERT_EQ(FormatGeneral(value, 6), Ascii(expected)) << expected;
    }
}

} // namespace

} // namespace tallivant::core
