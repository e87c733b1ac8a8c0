/*
 * Simulates paying off a set of debts month by month under a strategy, and formats cents as dollar
 * text. PlanProblem tells first whether a budget can work at all. RunPlan then adds each month's
 * interest and pays every minimum. Under Avalanche or Snowball it spends what is left of the
 * budget on the debts in PlanOrder's order, recording the total owed each month and the month each
 * debt reaches zero. MonthlyInterestCents rounds to the cent in 128-bit arithmetic; CentsText and
 * PlanDebtName build the text of PlanProblem's messages.
 */
#include "creditors/logic/DebtPlan.h"

#include "core/NumberFormat.h"

#include <algorithm>
#include <numeric>

// Rounds half away from zero on the magnitude, so a negative balance gets the mirror of the
// positive result. Example: 100000 cents at 1999 hundredths is 199,900,000 / 120000 = 1665.83,
// rounded to 1666 cents.
std::int64_t MonthlyInterestCents(std::int64_t balanceCents, std::int64_t rateHundredths) {
    // balance x (rate / 100 %) / 1200, with the rate in hundredths of a percent.
    constexpr std::int64_t kDivisor = 120000;
    // Two int64 values multiply to at most 2^126 in magnitude, so the 128-bit product cannot
    // overflow.
    const __int128 product = static_cast<__int128>(balanceCents) * rateHundredths;
    const __int128 magnitude = product < 0 ? -product : product;
    const __int128 rounded = (magnitude + kDivisor / 2) / kDivisor;
    return static_cast<std::int64_t>(product < 0 ? -rounded : rounded);
}

// Returns indices into debts, not the debts themselves. stable_sort keeps equal keys in row order.
// Avalanche puts the highest rate first, Snowball the smallest balance first, and any other
// strategy keeps row order.
std::vector<std::size_t> PlanOrder(const std::vector<PlanDebt>& debts, PlanStrategy strategy) {
    std::vector<std::size_t> order(debts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (strategy == PlanStrategy::Avalanche) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return debts[a].rateHundredths > debts[b].rateHundredths;
        });
    } else if (strategy == PlanStrategy::Snowball) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return debts[a].balanceCents < debts[b].balanceCents;
        });
    }
    return order;
}

// Row numbers count from 1: index 0 without a name gives "the creditor in row 1". An index past
// the end also gets the row text.
std::u16string PlanDebtName(const std::vector<PlanDebt>& debts, std::size_t index) {
    if (index < debts.size() && !debts[index].name.empty()) {
        return debts[index].name;
    }
    return u"the creditor in row " + FormatUnsigned64(index + 1);
}

// Returns the first reason found, or nullopt when the plan can run. Debts with no positive balance
// are left out, and each minimum counts only up to the balance it pays.
std::optional<std::u16string> PlanProblem(const std::vector<PlanDebt>& debts,
                                          std::int64_t budgetCents) {
    std::int64_t minimums = 0;
    for (const PlanDebt& debt : debts) {
        if (debt.balanceCents <= 0) {
            continue;
        }
        minimums += std::min(debt.minimumCents, debt.balanceCents);
    }
    if (budgetCents < minimums) {
        return u"The monthly budget of " + CentsText(budgetCents) +
               u" does not cover the minimum payments, which add up to " + CentsText(minimums) +
               u".";
    }
    // A minimum below the first month's interest lets the balance grow in any month the debt gets
    // nothing more; the first debt that fails is the one named.
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const PlanDebt& debt = debts[i];
        if (debt.balanceCents <= 0) {
            continue;
        }
        const std::int64_t interest = MonthlyInterestCents(debt.balanceCents, debt.rateHundredths);
        if (debt.minimumCents < interest) {
            return u"The minimum payment to " + PlanDebtName(debts, i) + u" (" +
                   CentsText(debt.minimumCents) +
                   u") does not cover its first month's interest of " + CentsText(interest) +
                   u". It needs a minimum of at least " + CentsText(interest) + u".";
        }
    }
    return std::nullopt;
}

// totalOwed starts with the opening total, so it holds months + 1 entries. paidOffMonth is 0 for a
// debt with nothing owed at the start, the month its balance reached zero, or -1 if it never did.
// The loop stops once everything is paid or at kPlanMonthLimit, and finished tells which.
PlanOutcome RunPlan(const std::vector<PlanDebt>& debts, std::int64_t budgetCents,
                    PlanStrategy strategy) {
    PlanOutcome outcome;
    outcome.order = PlanOrder(debts, strategy);
    std::vector<std::int64_t> owed(debts.size());
    outcome.paidOffMonth.assign(debts.size(), -1);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        // A negative balance counts as nothing owed.
        owed[i] = std::max<std::int64_t>(debts[i].balanceCents, 0);
        if (owed[i] == 0) {
            outcome.paidOffMonth[i] = 0;
        }
        total += owed[i];
    }
    outcome.totalOwed.push_back(total);
    for (int month = 1; total > 0 && month <= kPlanMonthLimit; ++month) {
        for (std::size_t i = 0; i < debts.size(); ++i) {
            // Interest is added before any payment, so each month's payments first meet that
            // month's interest.
            if (owed[i] > 0) {
                const std::int64_t interest =
                    MonthlyInterestCents(owed[i], debts[i].rateHundredths);
                owed[i] += interest;
                outcome.interestCents += interest;
            }
        }
        // Every minimum is paid first, capped between zero and what the debt owes now. If the
        // minimums exceed the budget, left goes negative and the next step pays nothing extra.
        std::int64_t left = budgetCents;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            const std::int64_t paid = std::clamp<std::int64_t>(debts[i].minimumCents, 0, owed[i]);
            owed[i] -= paid;
            left -= paid;
        }
        if (strategy != PlanStrategy::MinimumsOnly) {
            // What is left goes down the order: each debt takes all it can until paid, and the
            // rest moves on. Example: with 500 left and 300 then 1000 owed, the first gets 300 and
            // the second 200.
            for (std::size_t i : outcome.order) {
                const std::int64_t paid = std::clamp<std::int64_t>(left, 0, owed[i]);
                owed[i] -= paid;
                left -= paid;
            }
        }
        total = 0;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            // A debt's payoff month is set only the first month its balance reaches zero.
            if (owed[i] == 0 && outcome.paidOffMonth[i] < 0) {
                outcome.paidOffMonth[i] = month;
            }
            total += owed[i];
        }
        outcome.totalOwed.push_back(total);
        outcome.months = month;
    }
    outcome.finished = total == 0;
    return outcome;
}

// Example: -123456 gives "-$1,234.56". The last two digits are the cents, and a comma goes before
// every third digit of the dollars, counted from the right.
std::u16string CentsText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Through unsigned, so that the most negative amount has a magnitude too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::u16string digits;
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    magnitude /= 100;
    int written = 0;
    // The do-while writes at least one digit, so an amount under a dollar shows "$0.xx".
    do {
        if (written > 0 && written % 3 == 0) {
            digits.insert(digits.begin(), u',');
        }
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
        ++written;
    } while (magnitude > 0);
    std::u16string text = negative ? u"-$" : u"$";
    text += digits;
    text += u'.';
    text += static_cast<char16_t>(u'0' + fraction / 10);
    text += static_cast<char16_t>(u'0' + fraction % 10);
    return text;
}
