#include "calculators/logic/DebtPayoffCalculator.h"

#include "core/NumberFormat.h"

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

} // namespace

std::optional<DebtInput> DebtPayoffCalculator::ValidateInputs(float paymentInput, float rateInput,
                                                              float balanceInput,
                                                              int paymentTypeSelection) {
    if (paymentInput == 0.0f)
        return DebtInput::Payment;
    payment_ = paymentInput;
    if (rateInput == 0.0f)
        return DebtInput::Rate;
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
    return Simulate(startBalance, rate, wantTotal, limitHit, [ratio](float bal) {
        const float pay = ratio * bal;
        return pay < kMinimumDecliningPayment ? kMinimumDecliningPayment : pay;
    });
}
