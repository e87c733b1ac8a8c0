#pragma once

#include "core/Namespaces.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The loan affordability calculator: the largest monthly payment allowed by
// the 28 % housing and 36 % total debt-to-income ratios, and the largest loan
// that payment pays off over the term at the given rate.

namespace tallivant::calculators {

inline constexpr std::size_t kLoanInputCount = 8;

// What the boxes show on creation and after every reset, and what the result
// boxes show after a Compute that failed.
inline constexpr std::u16string_view kLoanResetInputText = u"0";
inline constexpr std::u16string_view kLoanResetResultText = u"";
inline constexpr std::u16string_view kLoanFailedResultText = u"0";

inline constexpr std::u16string_view kLoanHeadingText =
    u"Use this calculator to determine the max monthly payment and the max loan amount for "
    u"which you may qualify";

// The warning, owned by the page, when the results cannot be computed: the
// power is not finite, or a result does not fit the 32-bit integer it is
// shown as.
inline constexpr std::u16string_view kLoanWarningMessage =
    u"Please enter valid numerical data in all fields!";
inline constexpr std::u16string_view kLoanWarningCaption = u"LoanCalc";

class LoanAffordabilityCalculator {
public:
    // Takes the eight values the data exchange read, in box order: salary,
    // other income, property taxes, hazard insurance, auto payment, other
    // payments, term in years, rate in percent. Returns the box-order index of
    // the first input that is 0, for the page to select without a message, or
    // nothing when all were accepted.
    std::optional<std::size_t> ValidateInputs(const std::array<float, kLoanInputCount>& inputs);

    // Computes maxPayment and maxLoanAmount from the accepted inputs. False
    // when they cannot be computed; the page then shows the warning.
    bool ComputeLimits();

    // The texts of the two result boxes ("%i").
    std::u16string MaxPaymentText() const;
    std::u16string MaxLoanAmountText() const;

    int maxPayment() const { return maxPayment_; }
    int maxLoanAmount() const { return maxLoanAmount_; }

    // Rounds to the nearest integer, halves away from zero, by the integer
    // part and the first decimal digit. Only for values that FitsRoundHalfAway
    // accepts.
    static int RoundHalfAway(float x);
    // Whether RoundHalfAway's integer steps hold the value: finite and below
    // 214748364.8 in magnitude.
    static bool FitsRoundHalfAway(float x);

    // base raised to the power exponent, exactly, rounded once to float.
    static float PowerToFloat(float base, float exponent);

private:
    float salary_ = 0;
    float otherIncome_ = 0;
    float propertyTaxes_ = 0;
    float hazardInsurance_ = 0;
    float autoPayment_ = 0;
    float otherPayments_ = 0;
    float termYears_ = 0;
    float ratePercent_ = 0;
    int maxPayment_ = 0;
    int maxLoanAmount_ = 0;
};

} // namespace tallivant::calculators
