#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

PlanDebt Debt(std::u16string name, std::int64_t cents, std::int64_t rate, std::int64_t minimum) {
    return PlanDebt{std::move(name), u"", cents, rate, minimum};
}

TEST(DebtPlanTest, InterestRoundsHalfAwayFromZeroToTheCent) {
    struct Case {
        std::int64_t balance;
        std::int64_t rate;
        std::int64_t interest;
    };
    const Case cases[] = {
        {10000, 1200, 100}, {151, 1200, 2},
        {149, 1200, 1},     {4050, 1200, 41},
        {50, 1200, 1},      {49, 1200, 0},
        {-50, 1200, -1},    {1, 5999, 0},
        {0, 2400, 0},       {429496729500, 100000, 357913941250},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthlyInterestCents(c.balance, c.rate), c.interest)
            << c.balance << " " << c.rate;
    }
}

TEST(DebtPlanTest, OneDebtIsPaidDownMonthByMonth) {
    const std::vector<PlanDebt> debts = {Debt(u"Card", 10000, 1200, 5000)};
    for (PlanStrategy strategy :
         {PlanStrategy::Avalanche, PlanStrategy::Snowball, PlanStrategy::MinimumsOnly}) {
        const PlanOutcome outcome = RunPlan(debts, 5000, strategy);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.months, 3);
        EXPECT_EQ(outcome.interestCents, 100 + 51 + 2);
        EXPECT_EQ(outcome.totalOwed, (std::vector<std::int64_t>{10000, 5100, 151, 0}));
        EXPECT_EQ(outcome.paidOffMonth, std::vector<int>{3});
    }
}

TEST(DebtPlanTest, TheStrategiesOrderTwoDebtsDifferentlyAndRollPaymentsOn) {
    // A: $100 at 24 %; B: $50 at 12 %; $10 minimums and a $60 budget.
    const std::vector<PlanDebt> debts = {Debt(u"A", 10000, 2400, 1000),
                                         Debt(u"B", 5000, 1200, 1000)};

    const PlanOutcome avalanche = RunPlan(debts, 6000, PlanStrategy::Avalanche);
    EXPECT_EQ(avalanche.order, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(avalanche.totalOwed, (std::vector<std::int64_t>{15000, 9250, 3395, 0}));
    EXPECT_EQ(avalanche.paidOffMonth, (std::vector<int>{3, 3}));
    EXPECT_EQ(avalanche.interestCents, 200 + 50 + 104 + 41 + 6 + 31);

    // B ends in month 2 on 51 cents; the rest of its share goes to A that month.
    const PlanOutcome snowball = RunPlan(debts, 6000, PlanStrategy::Snowball);
    EXPECT_EQ(snowball.order, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(snowball.totalOwed, (std::vector<std::int64_t>{15000, 9250, 3435, 0}));
    EXPECT_EQ(snowball.paidOffMonth, (std::vector<int>{3, 2}));
    EXPECT_EQ(snowball.interestCents, 200 + 50 + 184 + 1 + 69);
    EXPECT_EQ(snowball.months, 3);
}

TEST(DebtPlanTest, MoneyLeftAfterPayingOffOneDebtGoesOnToTheNextInTheSameMonth) {
    // No interest, so every cent is the plan's own. In month 1 D's minimum is
    // more than it owes and A is paid off with part of the extra money: what
    // is left of both goes to B that month, and what B leaves in month 2 goes
    // to C.
    const std::vector<PlanDebt> debts = {Debt(u"A", 3000, 0, 1000), Debt(u"B", 10000, 0, 1000),
                                         Debt(u"C", 10000, 0, 1000), Debt(u"D", 500, 0, 1000)};
    for (PlanStrategy strategy : {PlanStrategy::Avalanche, PlanStrategy::Snowball}) {
        const PlanOutcome outcome = RunPlan(debts, 11000, strategy);
        EXPECT_EQ(outcome.totalOwed, (std::vector<std::int64_t>{23500, 12500, 1500, 0}));
        EXPECT_EQ(outcome.paidOffMonth, (std::vector<int>{1, 2, 3, 1}));
    }
}

TEST(DebtPlanTest, TiesKeepTheLogOrder) {
    const std::vector<PlanDebt> debts = {Debt(u"A", 500, 1000, 100), Debt(u"B", 300, 2000, 100),
                                         Debt(u"C", 300, 2000, 100), Debt(u"D", 500, 1000, 100)};
    EXPECT_EQ(PlanOrder(debts, PlanStrategy::Avalanche), (std::vector<std::size_t>{1, 2, 0, 3}));
    EXPECT_EQ(PlanOrder(debts, PlanStrategy::Snowball), (std::vector<std::size_t>{1, 2, 0, 3}));
    EXPECT_EQ(PlanOrder(debts, PlanStrategy::MinimumsOnly), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(DebtPlanTest, YourOrderGoesByPriorityWithBlanksLastAndTiesInTableOrder) {
    // No interest; $10 minimums and a $150 budget. C (priority 1) is paid off
    // in month 1 and the rest of that month's extra goes to B, the first of
    // the two priority 2s; A and D, without a priority, come last.
    std::vector<PlanDebt> debts = {Debt(u"A", 10000, 0, 1000), Debt(u"B", 10000, 0, 1000),
                                   Debt(u"C", 10000, 0, 1000), Debt(u"D", 10000, 0, 1000),
                                   Debt(u"E", 10000, 0, 1000)};
    debts[1].priority = 2;
    debts[2].priority = 1;
    debts[4].priority = 2;
    const PlanOutcome outcome = RunPlan(debts, 15000, PlanStrategy::YourOrder);
    EXPECT_EQ(outcome.order, (std::vector<std::size_t>{2, 1, 4, 0, 3}));
    EXPECT_EQ(outcome.totalOwed, (std::vector<std::int64_t>{50000, 35000, 20000, 5000, 0}));
    EXPECT_EQ(outcome.paidOffMonth, (std::vector<int>{3, 2, 1, 4, 3}));
    // Without any priority it is the table's order.
    EXPECT_EQ(PlanOrder({Debt(u"X", 1, 0, 0), Debt(u"Y", 1, 0, 0)}, PlanStrategy::YourOrder),
              (std::vector<std::size_t>{0, 1}));
}

TEST(DebtPlanTest, APromoEndingMidPlanMovesItsDebtUpTheAvalanche) {
    // A: $100 at 12 %; the store card: $100 at 24 %, but 0 % through January
    // 2027, the first month. $10 minimums and a $40 budget. In January the
    // avalanche pays A first (12 % against 0 %); from February the card (24 %).
    const int january = CalendarMonth(2027, 1);
    std::vector<PlanDebt> debts = {Debt(u"A", 10000, 1200, 1000),
                                   Debt(u"Store card", 10000, 2400, 1000)};
    debts[1].promoRateHundredths = 0;
    debts[1].promoEnds = january;
    EXPECT_EQ(PlanOrder(debts, PlanStrategy::Avalanche, january), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(PlanOrder(debts, PlanStrategy::Avalanche, january + 1),
              (std::vector<std::size_t>{1, 0}));

    const PlanOutcome outcome = RunPlan(debts, PlanBudget(4000, january), PlanStrategy::Avalanche);
    // January: A 101.00 - 10 - 20 = 71.00, the card 100.00 - 10 = 90.00.
    // February: A 71.71 - 10 = 61.71, the card 91.80 - 10 - 20 = 61.80; and so
    // on, until in May the card is paid off with 3.77 and A takes the rest.
    EXPECT_EQ(outcome.totalOwed,
              (std::vector<std::int64_t>{20000, 16100, 12351, 8537, 4655, 705, 0}));
    EXPECT_EQ(outcome.paidOffMonth, (std::vector<int>{6, 5}));
    EXPECT_EQ(outcome.interestCents, 100 + 71 + 180 + 62 + 124 + 52 + 66 + 43 + 7 + 7);
    EXPECT_EQ(outcome.owedWhenPromoEnds, (std::vector<std::int64_t>{0, 9000}));
    // A minimum is held against the first month's rate in effect.
    debts[1].minimumCents = 0;
    EXPECT_EQ(PlanProblem(debts, PlanBudget(4000, january)), std::nullopt);
    EXPECT_NE(PlanProblem(debts, PlanBudget(4000, january + 1)), std::nullopt);
}

TEST(DebtPlanTest, ExtraPaymentsGoInTheStrategysOrderAndALumpSumRollsOnWithinTheMonth) {
    // No interest. A: $100, B: $300, $10 minimums, a $50 budget from March
    // 2027; $150 once in April and $5 every month from May. In April A is paid
    // off with $50 of the extra money and the other $130 goes to B at once.
    const int march = CalendarMonth(2027, 3);
    const std::vector<PlanDebt> debts = {Debt(u"A", 10000, 0, 1000), Debt(u"B", 30000, 0, 1000)};
    const PlanBudget budget(5000, march, {{march + 1, 15000, false}, {march + 2, 500, true}});
    EXPECT_EQ(budget.extraIn(1), 0);
    EXPECT_EQ(budget.extraIn(2), 15000);
    EXPECT_EQ(budget.extraIn(3), 500);
    EXPECT_EQ(budget.extraIn(40), 500);

    const PlanOutcome with = RunPlan(debts, budget, PlanStrategy::Avalanche);
    EXPECT_EQ(with.totalOwed, (std::vector<std::int64_t>{40000, 35000, 15000, 9500, 4000, 0}));
    EXPECT_EQ(with.paidOffMonth, (std::vector<int>{2, 5}));
    const PlanOutcome without = RunPlan(debts, PlanBudget(5000, march), PlanStrategy::Avalanche);
    EXPECT_EQ(without.totalOwed, (std::vector<std::int64_t>{40000, 35000, 30000, 25000, 20000,
                                                            15000, 10000, 5000, 0}));
    // Paying only the minimums never takes any extra money.
    EXPECT_EQ(RunPlan(debts, budget, PlanStrategy::MinimumsOnly).totalOwed,
              RunPlan(debts, PlanBudget(5000, march), PlanStrategy::MinimumsOnly).totalOwed);
}

TEST(DebtPlanTest, APlanThatCannotStartSaysWhy) {
    EXPECT_EQ(PlanProblem({Debt(u"A", 10000, 1200, 1000), Debt(u"B", 10000, 1200, 1000)}, 1500),
              u"The monthly budget of $15.00 does not cover the minimum payments, which add up to "
              u"$20.00.");
    EXPECT_EQ(PlanProblem({Debt(u"Card", 100000, 2400, 1500)}, 5000),
              u"The minimum payment to Card ($15.00) does not cover its first month's interest of "
              u"$20.00. It needs a minimum of at least $20.00.");
    // A minimum above a small balance counts only what is owed; paid debts count nothing.
    EXPECT_EQ(PlanProblem({Debt(u"A", 500, 1200, 1000), Debt(u"B", 0, 1200, 1000)}, 500),
              std::nullopt);
    EXPECT_EQ(PlanProblem({}, 0), std::nullopt);
}

TEST(DebtPlanTest, APlanThatNeverEndsStopsAtTheLimit) {
    // The minimum pays exactly the interest: the balance never moves.
    const std::vector<PlanDebt> debts = {Debt(u"Card", 100000, 1200, 1000)};
    ASSERT_EQ(PlanProblem(debts, 1000), std::nullopt);
    const PlanOutcome outcome = RunPlan(debts, 1000, PlanStrategy::Avalanche);
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.months, kPlanMonthLimit);
    EXPECT_EQ(outcome.paidOffMonth, std::vector<int>{-1});
    EXPECT_EQ(outcome.totalOwed.size(), static_cast<std::size_t>(kPlanMonthLimit + 1));
    EXPECT_EQ(outcome.totalOwed.back(), 100000);
}

TEST(DebtPlanTest, NothingOwedIsDoneAtOnce) {
    const PlanOutcome outcome = RunPlan({Debt(u"Paid", 0, 1200, 1000)}, 0, PlanStrategy::Snowball);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.months, 0);
    EXPECT_EQ(outcome.paidOffMonth, std::vector<int>{0});
}

TEST(DebtPlanTest, CentsAreShownAsDollars) {
    EXPECT_EQ(CentsText(0), u"$0.00");
    EXPECT_EQ(CentsText(5), u"$0.05");
    EXPECT_EQ(CentsText(100000), u"$1,000.00");
    EXPECT_EQ(CentsText(123456789), u"$1,234,567.89");
    EXPECT_EQ(CentsText(-50), u"-$0.50");
    EXPECT_EQ(CentsText(std::numeric_limits<std::int64_t>::min()), u"-$92,233,720,368,547,758.08");
}

} // namespace

} // namespace tallivant::plan
