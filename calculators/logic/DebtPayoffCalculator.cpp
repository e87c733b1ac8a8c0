#include "calculators/logic/DebtPayoffCalculator.h"

#include "core/NumberFormat.h"

namespace {

constexpr float kMinimumDecliningPayment = 15.0f;

// The month loop shared by both simulations and the schedule; paymentOf gives
// the payment of a month from the balance at its start, and each month is shown
// to onMonth. Every step is one rounding to float.
template <class PaymentOf, class OnMonth>
float Simulate(float startBalance, float rate, bool wantTotal, bool& limitHit, PaymentOf paymentOf,
               OnMonth onMonth) {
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
        const float before = bal;
        bal = bal - principalPart;
        total = interest + total;
        onMonth(month, before, pay, interest, principalPart, bal);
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

void NoMonth(int, float, float, float, float, float) {}

float DecliningPayment(float ratio, float bal) {
    const float pay = ratio * bal;
    return pay < kMinimumDecliningPayment ? kMinimumDecliningPayment : pay;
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
    return Simulate(
        startBalance, rate, wantTotal, limitHit, [payment](float) { return payment; }, NoMonth);
}

float DebtPayoffCalculator::SimulateDeclining(float startBalance, float rate, float payment,
                                              bool wantTotal, bool& limitHit) {
    const float ratio = payment / startBalance;
    return Simulate(
        startBalance, rate, wantTotal, limitHit,
        [ratio](float bal) { return DecliningPayment(ratio, bal); }, NoMonth);
}

PayoffSchedule DebtPayoffCalculator::Schedule() const {
    PayoffSchedule schedule;
    const auto onMonth = [&schedule](int month, float before, float pay, float interest,
                                     float principalPart, float after) {
        PayoffMonth row{month, pay, interest, principalPart, after};
        // The computation lets the last payment overshoot what was owed; the
        // schedule shows what actually had to be paid that month.
        if (after < 0.0f) {
            row.principal = before;
            row.payment = before + interest;
            row.balance = 0.0f;
        }
        schedule.months.push_back(row);
        schedule.totalPayment = schedule.totalPayment + row.payment;
        schedule.totalPrincipal = schedule.totalPrincipal + row.principal;
    };
    bool limitHit = false;
    const float ratio = payment_ / balance_;
    if (paymentType_ == 0) {
        schedule.totalInterest = Simulate(
            balance_, monthlyRate_, true, limitHit, [this](float) { return payment_; }, onMonth);
    } else {
        schedule.totalInterest = Simulate(
            balance_, monthlyRate_, true, limitHit,
            [ratio](float bal) { return DecliningPayment(ratio, bal); }, onMonth);
    }
    if (limitHit) {
        return {};
    }
    schedule.averageInterest =
        schedule.months.empty()
            ? 0.0f
            : schedule.totalInterest / static_cast<float>(schedule.months.size());
    return schedule;
}
