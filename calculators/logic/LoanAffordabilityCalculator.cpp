#include "calculators/logic/LoanAffordabilityCalculator.h"

#include "core/NumberFormat.h"

#include <cmath>
#include <cstdint>

namespace tallivant::calculators {

namespace {

// Rounding to float happens once, after the whole power: the intermediate
// needs far more precision than float and a range beyond it.
#if defined(__SIZEOF_FLOAT128__)
using WidePower = __float128;
#else
using WidePower = long double;
#endif

// x to the power n by squaring. With 113 significant bits the relative error
// is at most about n * 2^-113 (below 2^-82 for every n this is used for), so
// the single rounding to float is correct unless the exact power lies that
// close to the midpoint of two floats; an exact power (such as a midpoint
// itself) is computed exactly.
WidePower IntegerPower(WidePower x, std::uint64_t n) {
    WidePower result = 1;
    while (n != 0) {
        if (n & 1)
            result *= x;
        n >>= 1;
        if (n != 0)
            x *= x;
    }
    return result;
}

} // namespace

std::optional<std::size_t>
LoanAffordabilityCalculator::ValidateInputs(const std::array<float, kLoanInputCount>& inputs) {
    float* const accepted[kLoanInputCount] = {&salary_,          &otherIncome_, &propertyTaxes_,
                                              &hazardInsurance_, &autoPayment_, &otherPayments_,
                                              &termYears_,       &ratePercent_};
    for (std::size_t i = 0; i < kLoanInputCount; ++i) {
        if (inputs[i] == 0.0f)
            return i;
        *accepted[i] = inputs[i];
    }
    return std::nullopt;
}

bool LoanAffordabilityCalculator::ComputeLimits() {
    // The ratios enter as doubles; each limit is rounded to float once.
    const float h = static_cast<float>(0.28 * salary_ + 0.28 * otherIncome_ - propertyTaxes_ -
                                       hazardInsurance_);
    const float t = static_cast<float>(0.36 * salary_ + 0.36 * otherIncome_ - propertyTaxes_ -
                                       hazardInsurance_ - autoPayment_ - otherPayments_);
    if (!FitsRoundHalfAway(h) || !FitsRoundHalfAway(t))
        return false;
    const int a = RoundHalfAway(h);
    const int b = RoundHalfAway(t);
    const int payment = b < a ? b : a;

    const float p = static_cast<float>(payment);
    const float i = ratePercent_ / 1200.0f;
    const float g = i + 1.0f;
    const float n = termYears_ * 12.0f;
    const float d = PowerToFloat(g, n);
    if (!std::isfinite(d))
        return false;
    const float q = 1.0f / d;
    const float r = 1.0f - q;
    const float s = r / i;
    const float u = s * p;
    if (!FitsRoundHalfAway(u))
        return false;

    maxPayment_ = payment;
    maxLoanAmount_ = RoundHalfAway(u);
    return true;
}

std::u16string LoanAffordabilityCalculator::MaxPaymentText() const {
    return FormatInt(maxPayment_);
}

std::u16string LoanAffordabilityCalculator::MaxLoanAmountText() const {
    return FormatInt(maxLoanAmount_);
}

int LoanAffordabilityCalculator::RoundHalfAway(float x) {
    const int k = static_cast<int>(x);
    // 10 x is exact in double, so m is the true first decimal digit; in float
    // 2000000.5 would become 20000004 and round down.
    const int e = static_cast<int>(10.0 * x);
    const int m = e % 10;
    if (x > 0 && m >= 5)
        return k + 1;
    if (x < 0 && m <= -5)
        return k - 1;
    return k;
}

bool LoanAffordabilityCalculator::FitsRoundHalfAway(float x) {
    // The limit keeps 10 x inside int; the float just below it is 214748352.
    return std::fabs(static_cast<double>(x)) < 214748364.8;
}

float LoanAffordabilityCalculator::PowerToFloat(float base, float exponent) {
    // Whole exponents (every whole-month term) by exact-enough multiplication;
    // anything else, and the huge exponents that only overflow or underflow,
    // by the extended-precision library power.
    constexpr float kLargestSquaredExponent = 4294967296.0f;
    if (std::isfinite(base) && std::trunc(exponent) == exponent &&
        std::fabs(exponent) < kLargestSquaredExponent) {
        const auto n = static_cast<std::uint64_t>(std::fabs(exponent));
        const WidePower power = IntegerPower(static_cast<WidePower>(base), n);
        return static_cast<float>(exponent < 0 ? 1 / power : power);
    }
    return static_cast<float>(
        std::pow(static_cast<long double>(base), static_cast<long double>(exponent)));
}

} // namespace tallivant::calculators
