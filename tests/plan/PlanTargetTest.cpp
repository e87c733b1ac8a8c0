/*
 * Tests that FindPlanBudget finds the smallest monthly budget, in whole dollars, that pays every
 * debt by a given month. Each case is checked with all three strategies. The case passes when
 * RunPlan with the found budget finishes in time, and when a budget one dollar lower is either
 * flagged by PlanProblem or misses the date. When no budget can work, the test checks the
 * explanation FindPlanBudget writes in its text.
 */
#include "plan/logic/PlanTarget.h"
#include "plan/logic/PlanCalendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

// No interest: A $100, B $300, $10 minimums, from March 2027.
const std::vector<PlanDebt> kTargetDebts = {{u"A", u"", 10000, 0, 1000},
                                            {u"B", u"", 30000, 0, 1000}};
// Month values add as whole months: kTargetMarch + 3 is June 2027, as the expected text below
// shows.
const int kTargetMarch = CalendarMonth(2027, 3);

TEST(PlanTargetTest, TheBudgetFoundIsTheSmallestInWholeDollarsThatMeetsTheDate) {
    struct Case {
        const char* what;
        std::vector<PlanDebt> debts;
        std::vector<ExtraPayment> extras;
        int debtFreeBy;
        // When this is nullopt, the case relies only on the meets-the-date and a-dollar-less
        // checks.
        std::optional<std::int64_t> dollars; // worked by hand where given
    };
    std::vector<PlanDebt> withInterest = {{u"Card", u"", 250000, 2499, 7500},
                                          {u"Loan", u"", 600000, 699, 15000},
                                          {u"Store", u"", 40000, 0, 2500}};
    // Store has no interest for its first months; from kTargetMarch + 5 it is charged 29.99%.
    withInterest[2].promoRateHundredths = 0;
    withInterest[2].promoEnds = kTargetMarch + 5;
    withInterest[2].rateHundredths = 2999;
    // $400.50 owed: the highest budget tried, rounded up to $401, is the answer.
    std::vector<PlanDebt> withCents = kTargetDebts;
    // This adds 50 cents to A, so the whole debt is $400.50 and $400 a month falls short by one
    // month.
    withCents[0].balanceCents = 10050;
    const Case cases[] = {
        // $400 in four months: $100 a month, and $99 leaves $4 for May.
        {"four months", kTargetDebts, {}, kTargetMarch + 3, 100},
        // $50 once in April: 4 x 88 + 50 = 402, 4 x 87 + 50 = 398.
        {"with a lump sum", kTargetDebts, {{kTargetMarch + 1, 5000, false}}, kTargetMarch + 3, 88},
        // Everything in the first month.
        {"one month", kTargetDebts, {}, kTargetMarch, 400},
        {"one month, with cents", withCents, {}, kTargetMarch, 401},
        // The minimums alone pay B off in 30 months; the budget covers them.
        {"far off", kTargetDebts, {}, kTargetMarch + 120, 20},
        {"with interest, a promo and extras",
         withInterest,
         {{kTargetMarch + 2, 100000, false}, {kTargetMarch + 6, 5000, true}},
         kTargetMarch + 35,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (PlanStrategy strategy :
             {PlanStrategy::Avalanche, PlanStrategy::Snowball, PlanStrategy::YourOrder}) {
            // The budget amount is 0 here; FindPlanBudget uses only its start month and extras.
            const PlanBudget budget(0, kTargetMarch, c.extras);
            const PlanTarget target = FindPlanBudget(c.debts, budget, strategy, c.debtFreeBy);
            // When no budget is found, the explanation is printed, narrowed to one byte per
            // char16_t.
            ASSERT_TRUE(target.budgetCents.has_value())
                << std::string(target.text.begin(), target.text.end());
            if (c.dollars) {
                EXPECT_EQ(*target.budgetCents, *c.dollars * 100);
            }
            // The budget must be whole dollars in every case, including the unworked one.
            EXPECT_EQ(*target.budgetCents % 100, 0);
            // It meets the date; a dollar less does not.
            const int months = c.debtFreeBy - kTargetMarch + 1;
            const PlanOutcome found =
                RunPlan(c.debts, PlanBudget(*target.budgetCents, kTargetMarch, c.extras), strategy);
            EXPECT_TRUE(found.finished);
            EXPECT_LE(found.months, months);
            const PlanBudget less(*target.budgetCents - 100, kTargetMarch, c.extras);
            const PlanOutcome missed = RunPlan(c.debts, less, strategy);
            // A dollar less can fail in three ways: PlanProblem rejects it (in "far off", $19 is
            // below the $20 of minimums), it never finishes, or it finishes late.
            EXPECT_TRUE(PlanProblem(c.debts, less) || !missed.finished || missed.months > months);
        }
    }
    // The text names the last month's end and the strategy, and gives the budget in dollars.
    EXPECT_EQ(FindPlanBudget(kTargetDebts, PlanBudget(0, kTargetMarch), PlanStrategy::Avalanche,
                             kTargetMarch + 3)
                  .text,
              u"The smallest monthly budget that pays every debt by the end of June 2027 with the "
              u"avalanche is $100.");
}

// Checks two ways no budget can work: a date before the first month, and a minimum smaller than
// the interest.
TEST(PlanTargetTest, WhenNoBudgetCanItSaysWhy) {
    EXPECT_EQ(FindPlanBudget(kTargetDebts, PlanBudget(0, kTargetMarch), PlanStrategy::Snowball,
                             kTargetMarch - 1),
              (PlanTarget{std::nullopt, u"No budget can pay the debts off by the end of February "
                                        u"2027: it comes before the first month, March 2027."}));
    // 24.00% a year on $1,000 is 2% a month, which is $20.00 of interest. That is more than the
    // $15.00 minimum, so no budget can make up the difference.
    const std::vector<PlanDebt> belowInterest = {{u"Card", u"", 100000, 2400, 1500}};
    EXPECT_EQ(FindPlanBudget(belowInterest, PlanBudget(0, kTargetMarch), PlanStrategy::Avalanche,
                             kTargetMarch + 12)
                  .text,
              u"The minimum payment to Card ($15.00) does not cover its first month's interest of "
              u"$20.00. It needs a minimum of at least $20.00. No budget can make up for that.");
}

} // namespace

} // namespace tallivant::plan
