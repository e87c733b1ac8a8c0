/*
 * Simulates paying off several debts from one budget, month by month, in whole cents, and formats
 * the cents it produces. RunPlan drives the simulation. It takes the strategy's order from
 * PlanOrder and grows each balance by MonthlyInterestCents at the rate rateIn gives for that
 * calendar month. It then pays the minimums and hands the rest of the budget, plus extraIn's
 * money, down the order. PlanProblem is a separate check that uses the same interest and
 * first-month rate.
 */
#include "plan/logic/DebtPlan.h"

#include "core/NumberFormat.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace tallivant::plan {

std::int64_t MonthlyInterestCents(std::int64_t balanceCents, std::int64_t rateHundredths) {
    // balance x (rate / 100 %) / 1200, with the rate in hundredths of a percent.
    constexpr std::int64_t kDivisor = 120000;
    // The product is taken in 128 bits because a large balance times a rate could pass the range
    // of 64 bits.
    const __int128 product = static_cast<__int128>(balanceCents) * rateHundredths;
    // Rounding the magnitude and putting the sign back afterwards rounds half away from zero, so a
    // negative balance gets the mirror of the positive one's interest.
    const __int128 magnitude = product < 0 ? -product : product;
    const __int128 rounded = (magnitude + kDivisor / 2) / kDivisor;
    return static_cast<std::int64_t>(product < 0 ? -rounded : rounded);
}

PlanDebt::PlanDebt(std::u16string name, std::u16string accountNumber, std::int64_t balanceCents,
                   std::int64_t rateHundredths, std::int64_t minimumCents)
    : name(std::move(name)), accountNumber(std::move(accountNumber)), balanceCents(balanceCents),
      rateHundredths(rateHundredths), minimumCents(minimumCents) {}

std::int64_t PlanDebt::rateIn(int calendarMonth) const {
    // promoEnds is inclusive, so its own month still has the promotional rate; without both promo
    // fields the yearly rate applies.
    return hasPromo() && calendarMonth <= *promoEnds ? *promoRateHundredths : rateHundredths;
}

PlanBudget::PlanBudget(std::int64_t budgetCents, int firstMonth, std::vector<ExtraPayment> extras)
    : budgetCents(budgetCents), firstMonth(firstMonth), extras(std::move(extras)) {}

std::int64_t PlanBudget::extraIn(int planMonth) const {
    // Plan month 1 is firstMonth, so plan month 3 of a plan starting at calendar month 24300 is
    // 24302.
    const int month = firstMonth + planMonth - 1;
    std::int64_t sum = 0;
    for (const ExtraPayment& extra : extras) {
        // A one-off extra counts only in its own month; a recurring one counts in its month and
        // every later one. Several extras in one month add up.
        if (extra.month == month || (extra.recurring && extra.month < month)) {
            sum += extra.amountCents;
        }
    }
    return sum;
}

std::vector<std::size_t> PlanOrder(const std::vector<PlanDebt>& debts, PlanStrategy strategy,
                                   int calendarMonth) {
    std::vector<std::size_t> order(debts.size());
    // The sorts below are stable, so debts with equal keys keep this index order, and MinimumsOnly
    // returns it unchanged.
    std::iota(order.begin(), order.end(), std::size_t{0});
    switch (strategy) {
    case PlanStrategy::Avalanche:
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return debts[a].rateIn(calendarMonth) > debts[b].rateIn(calendarMonth);
        });
        break;
    case PlanStrategy::Snowball:
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            // This sorts by the balances in debts, not by what RunPlan still owes partway through,
            // so the snowball order stays fixed for the whole run.
            return debts[a].balanceCents < debts[b].balanceCents;
        });
        break;
    case PlanStrategy::YourOrder:
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto& pa = debts[a].priority;
            const auto& pb = debts[b].priority;
            // A debt with a priority comes before one without; two without compare equal and keep
            // their order.
            return pa && (!pb || *pa < *pb);
        });
        break;
    case PlanStrategy::MinimumsOnly:
        break;
    }
    return order;
}

std::u16string PlanDebtName(const std::vector<PlanDebt>& debts, std::size_t index) {
    if (index < debts.size() && !debts[index].name.empty()) {
        return debts[index].name;
    }
    // Rows count from 1, so index 0 reads as row 1; an index past the end also gets the row text.
    return u"the creditor in row " + FormatUnsigned64(index + 1);
}

std::optional<std::u16string> PlanProblem(const std::vector<PlanDebt>& debts,
                                          const PlanBudget& budget) {
    std::int64_t minimums = 0;
    for (const PlanDebt& debt : debts) {
        if (debt.balanceCents <= 0) {
            continue;
        }
        // Debts owing nothing need no minimum, and a minimum above the balance counts only up to
        // the balance, since RunPlan never pays more than is owed.
        minimums += std::min(debt.minimumCents, debt.balanceCents);
    }
    if (budget.budgetCents < minimums) {
        return u"The monthly budget of " + CentsText(budget.budgetCents) +
               u" does not cover the minimum payments, which add up to " + CentsText(minimums) +
               u".";
    }
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const PlanDebt& debt = debts[i];
        if (debt.balanceCents <= 0) {
            continue;
        }
        // Uses the rate in effect in the plan's first month, which is the promotional one when a
        // promotion covers that month. The first debt that fails, in the debts' order, is the one
        // reported.
        const std::int64_t interest =
            MonthlyInterestCents(debt.balanceCents, debt.rateIn(budget.firstMonth));
        if (debt.minimumCents < interest) {
            return u"The minimum payment to " + PlanDebtName(debts, i) + u" (" +
                   CentsText(debt.minimumCents) +
                   u") does not cover its first month's interest of " + CentsText(interest) +
                   u". It needs a minimum of at least " + CentsText(interest) + u".";
        }
    }
    return std::nullopt;
}

PlanOutcome RunPlan(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                    PlanStrategy strategy, bool schedule) {
    PlanOutcome outcome;
    outcome.firstMonth = budget.firstMonth;
    outcome.order = PlanOrder(debts, strategy, budget.firstMonth);
    // The avalanche's order moves only when a promotional rate ends.
    const bool reorders =
        strategy == PlanStrategy::Avalanche &&
        std::any_of(debts.begin(), debts.end(), [](const PlanDebt& d) { return d.hasPromo(); });
    // This is the working order, which may be re-sorted each month; outcome.order keeps the order
    // of month 1.
    std::vector<std::size_t> order = outcome.order;
    // The minimums only are paid without any extra money.
    const bool extras = strategy != PlanStrategy::MinimumsOnly && !budget.extras.empty();
    std::vector<std::int64_t> owed(debts.size());
    outcome.paidOffMonth.assign(debts.size(), -1);
    outcome.owedWhenPromoEnds.assign(debts.size(), 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        // A negative balance counts as nothing owed and is marked paid off in month 0.
        owed[i] = std::max<std::int64_t>(debts[i].balanceCents, 0);
        if (owed[i] == 0) {
            outcome.paidOffMonth[i] = 0;
        }
        total += owed[i];
    }
    outcome.totalOwed.push_back(total);
    std::vector<std::int64_t> paid(debts.size());
    // The loop stops once the total reaches zero or at kPlanMonthLimit. When nothing is owed at
    // all it never runs, leaving months 0 and finished true.
    for (int month = 1; total > 0 && month <= kPlanMonthLimit; ++month) {
        const int calendarMonth = budget.firstMonth + month - 1;
        // Month 1 uses the order already computed for firstMonth.
        if (reorders && month > 1) {
            order = PlanOrder(debts, strategy, calendarMonth);
        }
        for (std::size_t i = 0; i < debts.size(); ++i) {
            if (owed[i] > 0) {
                const std::int64_t interest =
                    MonthlyInterestCents(owed[i], debts[i].rateIn(calendarMonth));
                // Interest joins the owed amount before any payment, so later months charge
                // interest on unpaid interest.
                owed[i] += interest;
                outcome.interestCents += interest;
            }
        }
        std::int64_t left = budget.budgetCents + (extras ? budget.extraIn(month) : 0);
        for (std::size_t i = 0; i < debts.size(); ++i) {
            // Clamping to owed keeps owed from ever going negative, which the later clamps need as
            // their upper bound. A negative minimum pays nothing.
            paid[i] = std::clamp<std::int64_t>(debts[i].minimumCents, 0, owed[i]);
            owed[i] -= paid[i];
            left -= paid[i];
        }
        if (strategy != PlanStrategy::MinimumsOnly) {
            for (std::size_t i : order) {
                // Each debt in order takes as much of what is left as it owes, so a debt cleared
                // by its minimum passes its share on in the same month. When the minimums took
                // more than the budget, left is negative and the clamp gives nothing.
                const std::int64_t more = std::clamp<std::int64_t>(left, 0, owed[i]);
                owed[i] -= more;
                paid[i] += more;
                left -= more;
            }
        }
        total = 0;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            // Checking for -1 keeps the first month a debt reached zero, and keeps 0 for debts
            // that owed nothing.
            if (owed[i] == 0 && outcome.paidOffMonth[i] < 0) {
                outcome.paidOffMonth[i] = month;
            }
            // This is recorded after that month's payments. A promotion ending before firstMonth
            // or after the last month simulated leaves 0.
            if (debts[i].hasPromo() && *debts[i].promoEnds == calendarMonth) {
                outcome.owedWhenPromoEnds[i] = owed[i];
            }
            total += owed[i];
        }
        if (schedule) {
            // Each month appends one row of debts.size() values, so month m, debt i sits at (m -
            // 1) x debts.size() + i.
            outcome.paidByMonth.insert(outcome.paidByMonth.end(), paid.begin(), paid.end());
            outcome.owedByMonth.insert(outcome.owedByMonth.end(), owed.begin(), owed.end());
        }
        outcome.totalOwed.push_back(total);
        outcome.months = month;
    }
    // finished is false only when the month limit stopped the loop with money still owed.
    outcome.finished = total == 0;
    return outcome;
}

std::u16string CentsText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Through unsigned, so that the most negative amount has a magnitude too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::u16string digits;
    // Example: 123405 cents gives a fraction of 5 and 1234 dollars.
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    magnitude /= 100;
    int written = 0;
    // Digits are prepended from the lowest, with a comma before each new group of three, so 1234
    // becomes "1,234". The do-while writes a single 0 for under a dollar, so -50 gives "-$0.50".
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
    // Both fraction digits are always written, so 5 shows as "05".
    text += static_cast<char16_t>(u'0' + fraction / 10);
    text += static_cast<char16_t>(u'0' + fraction % 10);
    return text;
}

std::u16string PlainCentsText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Uses the same unsigned negation as CentsText, so the most negative amount also has a
    // magnitude.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    std::u16string text = negative ? u"-" : u"";
    // std::to_string of the unsigned dollars gives plain digits with no separators, and ASCII
    // digits widen unchanged to char16_t.
    for (const char digit : std::to_string(magnitude / 100)) {
        text += static_cast<char16_t>(digit);
    }
    text += u'.';
    text += static_cast<char16_t>(u'0' + fraction / 10);
    text += static_cast<char16_t>(u'0' + fraction % 10);
    return text;
}

} // namespace tallivant::plan
