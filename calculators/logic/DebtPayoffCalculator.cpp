#include "calculators/logic/DebtPayoffCalculator.h"

#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tallivant::calculators {

namespace {

constexpr float kMinimumDecliningPayment = 15.0f;

// The month loop shared by both simulations; paymentOf gives the payment of a
// month from the balance at its start. Every step is one rounding to float.
template <class PaymentOf>
float Simulate(float startBalance, float rate, bool wantTotal, bool& limitHit,
               PaymentOf paymentOf) {
    limitHit = false;
    int month = 0;
    float bal = startBalance;
    float total = 0.0f;
    // The month is counted and its interest taken before the balance test, so
    // the last month counts in full even when it pays more than was left.
    while (bal > 0.0f) {
        ++month;
        const float pay = paymentOf(bal);
        const float interest = rate * bal;
        const float principalPart = pay - interest;
        bal = bal - principalPart;
        total = interest + total;
        // Tested before the balance, so a debt that the 601st month would pay
        // off still reaches the limit.
        if (month > kDebtMonthLimit) {
            limitHit = true;
            total = 0.0f;
            break;
        }
    }
    return wantTotal ? total : static_cast<float>(month);
}

float DecliningPayment(float ratio, float bal) {
    const float pay = ratio * bal;
    return pay < kMinimumDecliningPayment ? kMinimumDecliningPayment : pay;
}

// A float as the decimal it was typed as: mantissa x 10^power, from the
// shortest text that reads back as the same float, so that 6.9 is 69 x 10^-1
// and not 6.900000095... False for an infinity or a NaN.
struct Decimal {
    std::int64_t mantissa = 0;
    int power = 0;
};

bool DecimalOf(float value, Decimal& decimal) {
    if (!std::isfinite(value)) {
        return false;
    }
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific);
    // "-d.ddde-XX": at most nine digits, so the mantissa fits.
    const char* at = text;
    const bool negative = *at == '-';
    at += negative ? 1 : 0;
    std::int64_t mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; at < written.ptr && *at != 'e'; ++at) {
        if (*at == '.') {
            inFraction = true;
            continue;
        }
        mantissa = mantissa * 10 + (*at - '0');
        fractionDigits += inFraction ? 1 : 0;
    }
    int exponent = 0;
    std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), written.ptr, exponent);
    decimal.mantissa = negative ? -mantissa : mantissa;
    decimal.power = exponent - fractionDigits;
    return true;
}

__int128 PowerOfTen(int power) {
    __int128 result = 1;
    for (int i = 0; i < power; ++i) {
        result *= 10;
    }
    return result;
}

// numerator / denominator rounded half away from zero; the denominator is
// above 0.
__int128 RoundedQuotient(__int128 numerator, __int128 denominator) {
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    const __int128 rounded = (magnitude + denominator / 2) / denominator;
    return numerator < 0 ? -rounded : rounded;
}

bool Listable(__int128 cents) {
    return cents >= -kScheduleMaxCents && cents <= kScheduleMaxCents;
}

// An amount in dollars as whole cents, rounded half away from zero; false
// when it is beyond what a schedule lists.
bool CentsOf(float dollars, std::int64_t& cents) {
    Decimal decimal;
    if (!DecimalOf(dollars, decimal)) {
        return false;
    }
    const int power = decimal.power + 2;
    __int128 value = 0;
    if (power >= 0) {
        // Nine digits and a power over 16 are over the largest amount already.
        if (power > 16) {
            return decimal.mantissa == 0;
        }
        value = decimal.mantissa * PowerOfTen(power);
    } else if (power >= -30) {
        value = RoundedQuotient(decimal.mantissa, PowerOfTen(-power));
    }
    if (!Listable(value)) {
        return false;
    }
    cents = static_cast<std::int64_t>(value);
    return true;
}

// The monthly rate as an exact fraction of the rate as typed: a percentage
// from 1 up, a yearly fraction below, over twelve months.
struct MonthlyFraction {
    __int128 numerator = 0;
    __int128 denominator = 1;
};

bool MonthlyFractionOf(float rateInput, MonthlyFraction& rate) {
    Decimal decimal;
    if (!DecimalOf(rateInput, decimal)) {
        return false;
    }
    const int perYear = rateInput >= 1.0f ? 1200 : 12;
    if (decimal.power >= 0) {
        // Up to 10^20 for the numerator keeps a listed balance times it
        // within 128 bits.
        if (decimal.power > 11) {
            return false;
        }
        rate.numerator = decimal.mantissa * PowerOfTen(decimal.power);
        rate.denominator = perYear;
    } else if (decimal.power >= -30) {
        rate.numerator = decimal.mantissa;
        rate.denominator = perYear * PowerOfTen(-decimal.power);
    } else {
        // Less than half a cent a month on any listed balance.
        rate.numerator = 0;
        rate.denominator = 1;
    }
    return true;
}

} // namespace

std::optional<DebtInput> DebtPayoffCalculator::ValidateInputs(float paymentInput, float rateInput,
                                                              float balanceInput,
                                                              int paymentTypeSelection) {
    if (paymentInput == 0.0f)
        return DebtInput::Payment;
    payment_ = paymentInput;
    if (rateInput == 0.0f)
        return DebtInput::Rate;
    rateInput_ = rateInput;
    monthlyRate_ = MonthlyRateOf(rateInput);
    if (balanceInput == 0.0f)
        return DebtInput::Balance;
    balance_ = balanceInput;
    paymentType_ = paymentTypeSelection;
    return std::nullopt;
}

bool DebtPayoffCalculator::ComputePayoff() {
    const auto simulate = paymentType_ == 0 ? SimulateFixed : SimulateDeclining;
    bool limitHit = false;
    const float n = simulate(balance_, monthlyRate_, payment_, false, limitHit);
    if (limitHit)
        return false;
    const float total = simulate(balance_, monthlyRate_, payment_, true, limitHit);
    if (limitHit)
        return false;
    months_ = static_cast<int>(n);
    // A balance that is not above 0 pays off in no months: there is nothing to
    // average, and no interest was paid.
    averageInterest_ = months_ == 0 ? 0.0f : total / n;
    return true;
}

std::u16string DebtPayoffCalculator::InterestText() const {
    return FormatDollars(static_cast<double>(averageInterest_));
}

std::u16string DebtPayoffCalculator::MonthsText() const {
    return FormatInt(months_);
}

float DebtPayoffCalculator::MonthlyRateOf(float rateInput) {
    if (rateInput >= 1.0f) {
        const float yearly = rateInput / 100.0f;
        return yearly / 12.0f;
    }
    return rateInput / 12.0f;
}

float DebtPayoffCalculator::SimulateFixed(float startBalance, float rate, float payment,
                                          bool wantTotal, bool& limitHit) {
    return Simulate(startBalance, rate, wantTotal, limitHit, [payment](float) { return payment; });
}

float DebtPayoffCalculator::SimulateDeclining(float startBalance, float rate, float payment,
                                              bool wantTotal, bool& limitHit) {
    const float ratio = payment / startBalance;
    return Simulate(startBalance, rate, wantTotal, limitHit,
                    [ratio](float bal) { return DecliningPayment(ratio, bal); });
}

PayoffSchedule DebtPayoffCalculator::Schedule() const {
    PayoffSchedule schedule;
    schedule.averageInterest = averageInterest_;
    std::int64_t startCents = 0;
    std::int64_t paymentCents = 0;
    MonthlyFraction rate;
    if (!CentsOf(balance_, startCents) || !CentsOf(payment_, paymentCents) ||
        !MonthlyFractionOf(rateInput_, rate)) {
        schedule.end = PayoffScheduleEnd::TooLarge;
        return schedule;
    }
    const __int128 minimumDeclining = static_cast<__int128>(kMinimumDecliningPayment) * 100;
    std::int64_t balance = startCents;
    while (balance > 0) {
        if (schedule.months.size() == static_cast<std::size_t>(kDebtMonthLimit)) {
            return PayoffSchedule{PayoffScheduleEnd::LimitReached, {}, 0, 0, 0, averageInterest_};
        }
        const __int128 interest = RoundedQuotient(balance * rate.numerator, rate.denominator);
        __int128 payment = paymentCents;
        if (paymentType_ != 0) {
            // The entered payment's share of the starting balance, applied to
            // what is owed now.
            payment =
                std::max(RoundedQuotient(static_cast<__int128>(balance) * paymentCents, startCents),
                         minimumDeclining);
        }
        const __int128 owed = balance + interest;
        // The last payment is what is left, never more.
        payment = std::min(payment, owed);
        const __int128 principal = payment - interest;
        const __int128 after = balance - principal;
        if (!Listable(interest) || !Listable(payment) || !Listable(after)) {
            return PayoffSchedule{PayoffScheduleEnd::TooLarge, {}, 0, 0, 0, averageInterest_};
        }
        const PayoffMonth month{
            static_cast<int>(schedule.months.size()) + 1, static_cast<std::int64_t>(payment),
            static_cast<std::int64_t>(interest), static_cast<std::int64_t>(principal),
            static_cast<std::int64_t>(after)};
        schedule.months.push_back(month);
        schedule.totalPaymentCents += month.paymentCents;
        schedule.totalInterestCents += month.interestCents;
        schedule.totalPrincipalCents += month.principalCents;
        balance = month.balanceCents;
    }
    return schedule;
}

} // namespace tallivant::calculators
