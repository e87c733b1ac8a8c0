/*
 * Tests the decimal scanners on UTF-16 text. ScanDouble, ScanFloat, ScanInt and ScanUnsigned each
 * skip leading ASCII whitespace and read the longest leading decimal number. On success they
 * return true with the value; otherwise they return false and leave the output as it was. The
 * cases cover signs, exponents with and without digits, values beyond the target range, non-ASCII
 * characters that end the scan, and the limits kFloatTextLimit and kIntegerTextLimit past which
 * nothing is read.
 */
#include "core/NumberScan.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tallivant::core {

using namespace test_support;

namespace {

// Expected result for exponents beyond the double range; EXPECT_EQ treats equal infinities as
// equal, so the sign is checked as well.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each expected value is compared with exact equality, so a literal here must denote the very
// double the scanner produces, as 0.01 does for 1E-2.
struct DoubleCase {
    std::u16string text;
    double value;
};

TEST(ScanDouble, ReadsTheLongestLeadingDecimalNumber) {
    const DoubleCase cases[] = {
        {u"12", 12},
        {u"12abc", 12},
        {u"1,000", 1},
        {u" \t\r\n\v\f3.5", 3.5},
        {u"+.5", 0.5},
        {u"5.", 5},
        {u"-2e3", -2000},
        {u"1E-2", 0.01},
        {u"1.5e5x", 150000},
        {u"1.2.3", 1.2},
        // An "e" without exponent digits is not part of the number.
        {u"1e", 1},
        {u"1e+", 1},
        {u"7e-x", 7},
        // Decimal only: hexadecimal stops after the 0.
        {u"0x1A", 0},
        {u"0650", 650},
        {u"10.0257", 10.0257},
        {u"1e0000000000000000000000000005", 1e5},
        // Beyond the double range: an infinity, or zero.
        {u"1e999", kInf},
        {u"-1e999", -kInf},
        {u"1e99999999999999999999", kInf},
        {u"0.000000001e-999", 0},
        {u"1e-999", 0},
        {u"4e-320", 4e-320},
        {u"-0", 0},
    };
    for (const DoubleCase& c : cases) {
        double value = -1;
        EXPECT_TRUE(ScanDouble(c.text, value)) << std::string(c.text.begin(), c.text.end());
        // Failure messages narrow the text unit by unit to char, which reads plainly only for
        // ASCII. Because -0.0 == 0, the u"-0" case does not check the sign of the zero.
        EXPECT_EQ(value, c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(ScanDouble, FailsWithoutDigitsAndLeavesTheValue) {
    const std::u16string texts[] = {u"", u" ", u"abc", u"$12", u".", u"-", u"+-1", u"- 1", u"-.e5",
                                    u"e5", u"inf", u"nan", u"infinity", u"INF",
                                    // Non-ASCII characters end the scan: a no-break space, a
                                    // full-width digit, an Arabic-Indic digit.
                                    u"\u00a012", u"\uff11", u"\u0661"};
    for (const std::u16string& text : texts) {
        // 42 is not the value of any refused text, so a write to the output on failure would show.
        double value = 42;
        EXPECT_FALSE(ScanDouble(text, value)) << std::string(text.begin(), text.end());
        EXPECT_EQ(value, 42);
    }
}

TEST(ScanDouble, ReadsOnlyTheBoxLimit) {
    double value = 0;
    // kFloatTextLimit - 1 spaces plus the digit fill the limit exactly, so the 5 is read; one more
    // space pushes the 5 past the limit and leaves only whitespace.
    EXPECT_TRUE(ScanDouble(std::u16string(kFloatTextLimit - 1, u' ') + u"5", value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(ScanDouble(std::u16string(kFloatTextLimit, u' ') + u"5", value));
    // Digits past the limit do not count.
    EXPECT_TRUE(ScanDouble(std::u16string(kFloatTextLimit - 2, u' ') + u"-12", value));
    // With kFloatTextLimit - 2 spaces the limit ends after "-1", so the 2 is never seen and the
    // result is -1, not -12.
    EXPECT_EQ(value, -1);
}

TEST(ScanFloat, NarrowsTheDoubleOnce) {
    float value = 0;
    ASSERT_TRUE(ScanFloat(u"10.0257", value));
    // The float literal is rounded once from the decimal; for this input, rounding to double and
    // then to float lands on the same value.
    EXPECT_EQ(value, 10.0257f);
    // 1 + 2^-24 + 10^-35 lies just above the midpoint between 1 and the next
    // float, but its nearest double is the midpoint itself, which then ties
    // to even: two roundings give 1, a direct one would not.
    ASSERT_TRUE(ScanFloat(u"1.00000005960464477539062500000000001", value));
    EXPECT_EQ(value, 1.0f);
    // A double beyond the float range becomes an infinity.
    ASSERT_TRUE(ScanFloat(u"-1e39", value));
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    // 1e-50 is below the smallest float subnormal, so narrowing gives zero rather than a failure.
    ASSERT_TRUE(ScanFloat(u"1e-50", value));
    EXPECT_EQ(value, 0.0f);
    value = 3;
    EXPECT_FALSE(ScanFloat(u"abc", value));
    EXPECT_EQ(value, 3.0f);
}

TEST(ScanInt, SignedDecimalThatFitsIn32Bits) {
    // A '.' ends the integer without rounding, so "12.9" gives 12. The long run of leading zeros
    // shows that the range is judged by value, not by digit count.
    const std::pair<std::u16string, std::int32_t> accepted[] = {
        {u"650", 650},
        {u"0650", 650},
        {u"  +5", 5},
        {u"-7x", -7},
        {u"12abc", 12},
        {u"12.9", 12},
        {u"2147483647", 2147483647},
        {u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {u"000000000000000000000000000000000001", 1},
    };
    for (const auto& [text, expected] : accepted) {
        std::int32_t value = -1;
        EXPECT_TRUE(ScanInt(text, value)) << std::string(text.begin(), text.end());
        EXPECT_EQ(value, expected) << std::string(text.begin(), text.end());
    }
    const std::u16string refused[] = {u"",           u"-",           u"+-5",
                                      u"- 5",        u"abc",         u".5",
                                      u"2147483648", u"-2147483649", u"99999999999999999999999",
                                      u"\u0661"};
    for (const std::u16string& text : refused) {
        std::int32_t value = 42;
        EXPECT_FALSE(ScanInt(text, value)) << std::string(text.begin(), text.end());
        EXPECT_EQ(value, 42);
    }
}

TEST(ScanUnsigned, DecimalThatFitsIn32BitsAndIsNotNegative) {
    const std::pair<std::u16string, std::uint32_t> accepted[] = {
        {u"0", 0},  {u"1234", 1234},     {u"+7", 7},
        {u"-0", 0}, {u" 1234abc", 1234}, {u"4294967295", 4294967295u},
    };
    for (const auto& [text, expected] : accepted) {
        std::uint32_t value = 1;
        EXPECT_TRUE(ScanUnsigned(text, value)) << std::string(text.begin(), text.end());
        EXPECT_EQ(value, expected) << std::string(text.begin(), text.end());
    }
    // "-0" is accepted as 0, but "-1" and "-4294967295" fail rather than wrapping to an unsigned
    // value. A lone sign has no digits and fails.
    const std::u16string refused[] = {u"", u"-1", u"-4294967295", u"4294967296", u"abc", u"+"};
    for (const std::u16string& text : refused) {
        std::uint32_t value = 42;
        EXPECT_FALSE(ScanUnsigned(text, value)) << std::string(text.begin(), text.end());
        EXPECT_EQ(value, 42u);
    }
}

TEST(ScanInteger, ReadsOnlyTheBoxLimit) {
    std::int32_t value = 0;
    std::uint32_t amount = 0;
    // padded holds kIntegerTextLimit - 1 spaces, so one more character fits but two do not: "7" is
    // read, while " 7" leaves only whitespace inside the limit.
    const std::u16string padded = std::u16string(kIntegerTextLimit - 1, u' ');
    EXPECT_TRUE(ScanInt(padded + u"7", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(ScanInt(padded + u" 7", value));
    // Dropping one space leaves room for "-7" but not the 8, giving -7.
    EXPECT_TRUE(ScanInt(padded.substr(1) + u"-78", value));
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(ScanUnsigned(padded + u"7", amount));
    EXPECT_EQ(amount, 7u);
    EXPECT_FALSE(ScanUnsigned(padded + u" 7", amount));
}

} // namespace

} // namespace tallivant::core
