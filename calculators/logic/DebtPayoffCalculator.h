#pragma once

#include "core/Namespaces.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The debt pay-off calculator: months to pay off a balance at a monthly rate
// and the average interest per month, simulated month by month in single
// precision, at most 600 months.

namespace tallivant::calculators {

inline constexpr std::array<std::u16string_view, 2> kPaymentTypeChoices = {u"Fixed", u"Declining"};

// What the boxes show on creation and after every reset.
inline constexpr std::u16string_view kDebtResetInputText = u"0";
inline constexpr int kDebtResetPaymentType = 0;
inline constexpr std::u16string_view kDebtUndefinedText = u"undefined";

inline constexpr std::u16string_view kDebtHeadingText =
    u"This calculator estimates the time to pay off a given debt and the avg monthly "
    u"interest paid until debt is paid off";

// The message box shown, owned by the page, when the debt needs more payments
// than the limit allows.
inline constexpr std::u16string_view kDebtLimitMessage =
    u"Number of payments exceeds 600.\nPlease increase the minimum payment\npercent and "
    u"recalculate";
inline constexpr std::u16string_view kDebtLimitCaption = u"Debt calc";

inline constexpr int kDebtMonthLimit = 600;

// One month of a pay-off in cents: what was paid, how much of it was interest
// and how much paid down the debt, and the balance after it. The payment is
// always the interest plus the principal, and the balance before less the
// principal is the balance after.
struct PayoffMonth {
    int month = 0;
    std::int64_t paymentCents = 0;
    std::int64_t interestCents = 0;
    std::int64_t principalCents = 0;
    std::int64_t balanceCents = 0;
};

// Why a schedule lists no months although the page computed a result.
enum class PayoffScheduleEnd {
    Listed,
    // Paid to the cent, the debt needs more payments than the limit allows.
    LimitReached,
    // An amount is beyond what the schedule lists to the cent.
    TooLarge,
};

// The largest amount a schedule lists: ten trillion dollars, far from where
// cents times a rate could overflow.
inline constexpr std::int64_t kScheduleMaxCents = 1'000'000'000'000'000;

// Said when a schedule's amounts are over kScheduleMaxCents.
inline constexpr std::u16string_view kScheduleTooLarge =
    u"A schedule lists amounts up to $10,000,000,000,000.00 only.";

// Every month of a pay-off with the column totals, the sums of the columns.
// The total principal is the starting balance. The average is the
// calculator's own result, as the page shows it.
struct PayoffSchedule {
    PayoffScheduleEnd end = PayoffScheduleEnd::Listed;
    std::vector<PayoffMonth> months;
    std::int64_t totalPaymentCents = 0;
    std::int64_t totalInterestCents = 0;
    std::int64_t totalPrincipalCents = 0;
    float averageInterest = 0;
};

// The input boxes in the order the page checks them.
enum class DebtInput { Payment, Rate, Balance };

class DebtPayoffCalculator {
public:
    // Takes the three values the data exchange read and the type list's
    // selection. The first input that is 0 is returned, for the page to select
    // without a message; nothing is returned when all were accepted.
    std::optional<DebtInput> ValidateInputs(float paymentInput, float rateInput, float balanceInput,
                                            int paymentTypeSelection);

    // Runs the simulation chosen by the payment type on the accepted inputs.
    // False when the month limit was reached: the page then shows the limit
    // message and the results are unchanged.
    bool ComputePayoff();

    // The months of the pay-off of the accepted inputs, paid in whole cents:
    // the balance and the payment are rounded to the cent, each month's
    // interest is the rate as typed on the balance, rounded half away from
    // zero, and the last payment is what is left. The page's own figures come
    // from the single-precision simulation, so the two may part by a month
    // at the edges; the schedule's end says why it lists nothing.
    PayoffSchedule Schedule() const;

    // The texts of the interest box ("$%f") and the months box ("%d").
    std::u16string InterestText() const;
    std::u16string MonthsText() const;

    float payment() const { return payment_; }
    float monthlyRate() const { return monthlyRate_; }
    float balance() const { return balance_; }
    int paymentType() const { return paymentType_; }
    float averageInterest() const { return averageInterest_; }
    int months() const { return months_; }

    // The yearly rate as typed turned into a monthly fraction: 1 or more is a
    // percentage, less than 1 a fraction already (18 and 0.18 both mean 18 %).
    static float MonthlyRateOf(float rateInput);

    // One simulation from the start balance: the number of months when
    // wantTotal is false, the total interest when it is true. limitHit tells
    // whether more than the month limit was needed (the total is then 0).
    static float SimulateFixed(float startBalance, float rate, float payment, bool wantTotal,
                               bool& limitHit);
    // As SimulateFixed, but each month pays the entered payment's share of the
    // start balance applied to the current balance, never less than 15.
    static float SimulateDeclining(float startBalance, float rate, float payment, bool wantTotal,
                                   bool& limitHit);

private:
    float payment_ = 0;
    float rateInput_ = 0;
    float monthlyRate_ = 0;
    float balance_ = 0;
    int paymentType_ = 0;
    float averageInterest_ = 0;
    int months_ = 0;
};

} // namespace tallivant::calculators
