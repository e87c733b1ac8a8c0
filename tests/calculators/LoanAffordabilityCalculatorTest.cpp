#include "calculators/logic/LoanAffordabilityCalculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tallivant::calculators {

using namespace test_support;

namespace {

using Inputs = std::array<float, kLoanInputCount>;

struct LimitsCase {
    Inputs inputs;             // salary, other income, taxes, insurance, auto, cards, term, rate
    std::u16string maxPayment; // empty: the warning is shown
    std::u16string maxLoanAmount;
};

void PrintTo(const LimitsCase& c, std::ostream* os) {
    for (float v : c.inputs)
        *os << v << ' ';
}

class Limits : public testing::TestWithParam<LimitsCase> {};

TEST_P(Limits, ShowsWholeNumbersOrTheWarning) {
    const LimitsCase& c = GetParam();
    LoanAffordabilityCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(c.inputs), std::nullopt);
    if (c.maxPayment.empty()) {
        EXPECT_FALSE(calculator.ComputeLimits());
        return;
    }
    ASSERT_TRUE(calculator.ComputeLimits());
    EXPECT_EQ(calculator.MaxPaymentText(), c.maxPayment);
    EXPECT_EQ(calculator.MaxLoanAmountText(), c.maxLoanAmount);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Limits,
    testing::Values(
        // Housing limit 1215, total limit 1155.
        LimitsCase{{5000, 500, 250, 75, 300, 200, 30, 6}, u"1155", u"192644"},
        LimitsCase{{3000, 100, 150, 50, 400, 250, 15, 5}, u"266", u"33637"},
        // Housing limit 870.28 rounds to 870 (0.28 taken in double).
        LimitsCase{{4000, 1, 200, 50, 1, 1, 30, 7.5f}, u"870", u"124425"},
        LimitsCase{{2500, 500, 300, 60, 250, 150, 30, 6.5f}, u"320", u"50627"},
        LimitsCase{{2500, 500, 300, 60, 250, 150, 2.5f, 6.5f}, u"320", u"8839"},
        // Negative limits are shown as computed.
        LimitsCase{{100, 1, 500, 1, 1, 1, 30, 6}, u"-473", u"-78892"},
        // The power overflows.
        LimitsCase{{5000, 500, 250, 75, 300, 200, 100000, 6}, u"", u""},
        // A limit the 32-bit result cannot hold: 0.28 x 1e9 = 2.8e8.
        LimitsCase{{1e9f, 1, 1, 1, 1, 1, 30, 6}, u"", u""},
        LimitsCase{{-1e9f, 1, 1, 1, 1, 1, 30, 6}, u"", u""},
        // Only the total limit is out of range, though the smaller one fits.
        LimitsCase{{1000, 1, 1, 1, 1e9f, 1, 30, 6}, u"", u""},
        // The loan amount alone is out of range: 1155 a month for a million
        // years at a tiny rate is worth about 9.6e8.
        LimitsCase{{5000, 500, 250, 75, 300, 200, 1e6f, 0.00144f}, u"", u""},
        // An input that read as infinite leaves no finite limit.
        LimitsCase{{std::numeric_limits<float>::infinity(), 1, 1, 1, 1, 1, 30, 6}, u"", u""},
        // A term so short the power is 1: no loan, and no warning.
        LimitsCase{{5000, 500, 250, 75, 300, 200, 1e-30f, 6}, u"1155", u"0"}));

TEST(LoanAffordabilityValidation, FirstZeroInputIsReportedInBoxOrder) {
    LoanAffordabilityCalculator calculator;
    for (std::size_t zero = 0; zero < kLoanInputCount; ++zero) {
        Inputs inputs{5000, 500, 250, 75, 300, 200, 30, 6};
        inputs[zero] = 0;
        if (zero + 1 < kLoanInputCount)
            inputs[kLoanInputCount - 1] = -0.0f; // a later zero does not count
        EXPECT_EQ(calculator.ValidateInputs(inputs), zero);
    }
    EXPECT_EQ(calculator.ValidateInputs({-1, -1, -1, -1, -1, -1, -1, -1}), std::nullopt);
}

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
    const std::pair<float, int> cases[] = {
        {2.5f, 3},
        {2.49f, 2},
        {-2.5f, -3},
        {-2.4f, -2},
        {0.5f, 1},
        {-0.5f, -1},
        {0.49999997f, 0},
        {-0.49999997f, 0},
        {870.28f, 870},
        {1188.36f, 1188},
        {-473.0f, -473},
        {0.0f, 0},
        // 10 x must be exact: in float 20000005 rounds to 20000004.
        {2000000.5f, 2000001},
        {-2000000.5f, -2000001},
        {8388607.5f, 8388608},
        // The largest magnitudes that fit.
        {214748352.0f, 214748352},
        {-214748352.0f, -214748352}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(LoanAffordabilityCalculator::RoundHalfAway(x), rounded) << x;
}

TEST(RoundHalfAway, FitsBelow214748364Point8) {
    EXPECT_TRUE(LoanAffordabilityCalculator::FitsRoundHalfAway(214748352.0f));
    EXPECT_TRUE(LoanAffordabilityCalculator::FitsRoundHalfAway(-214748352.0f));
    // The next float up, 214748368, would overflow 10 x.
    EXPECT_FALSE(
        LoanAffordabilityCalculator::FitsRoundHalfAway(std::nextafter(214748352.0f, 1e9f)));
    EXPECT_FALSE(
        LoanAffordabilityCalculator::FitsRoundHalfAway(std::nextafter(-214748352.0f, -1e9f)));
    EXPECT_FALSE(
        LoanAffordabilityCalculator::FitsRoundHalfAway(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(
        LoanAffordabilityCalculator::FitsRoundHalfAway(std::numeric_limits<float>::quiet_NaN()));
}

// The power must be the exact power rounded once to float. Over the rates and
// whole-month terms that matter, two independent computations (squaring in
// 113 bits, and the extended-precision library power) agree, and the exact
// power lies so far from every midpoint between two floats (more than 2^-50
// relative, where either computation errs by less than 2^-55) that the
// rounding cannot go the wrong way.
TEST(PowerToFloat, CorrectlyRoundedForEveryCommonRateAndTerm) {
    for (int eighths = 1; eighths <= 160; ++eighths) {
        const float rate = static_cast<float>(eighths) / 8.0f;
        const float g = rate / 1200.0f + 1.0f;
        for (int months = 6; months <= 480; months += 6) {
            const float n = static_cast<float>(months);
            const long double exact =
                std::pow(static_cast<long double>(g), static_cast<long double>(n));
            const float rounded = static_cast<float>(exact);
            const float neighbour = std::nextafter(
                rounded, exact > rounded ? std::numeric_limits<float>::infinity() : 0.0f);
            const long double midpoint =
                (static_cast<long double>(rounded) + static_cast<long double>(neighbour)) / 2;
            const long double margin = std::fabs(exact - midpoint) / exact;
            ASSERT_GT(margin, std::ldexp(1.0L, -50)) << rate << " % for " << months;
            ASSERT_EQ(LoanAffordabilityCalculator::PowerToFloat(g, n), rounded)
                << rate << " % for " << months;
        }
    }
}

TEST(PowerToFloat, ExactPowersAndSpecialValues) {
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24 lies exactly between two floats: the
    // tie goes to the even one.
    const float base = 1.0f + std::ldexp(1.0f, -12);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(base, 2), 1.0f + std::ldexp(1.0f, -11));
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(1.5f, 3), 3.375f);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(2.0f, -3), 0.125f);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(-2.0f, 3), -8.0f);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(1.005f, 0), 1.0f);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(1.005f, 1.2e6f),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(1.005f, -1.2e6f), 0.0f);
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(0.0f, -1.0f),
              std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(LoanAffordabilityCalculator::PowerToFloat(-1.5f, 0.5f)));
    EXPECT_EQ(LoanAffordabilityCalculator::PowerToFloat(4.0f, 0.5f), 2.0f);
}

} // namespace

} // namespace tallivant::calculators
