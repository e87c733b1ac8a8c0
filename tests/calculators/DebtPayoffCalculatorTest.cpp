#include "calculators/logic/DebtPayoffCalculator.h"
#include "calculators/logic/PayoffScheduleTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int kFixed = 0;
constexpr int kDeclining = 1;

struct PayoffCase {
    float payment;
    float rate;
    float balance;
    int type;
    std::u16string interest; // empty: the month limit is reached
    std::u16string months;
};

void PrintTo(const PayoffCase& c, std::ostream* os) {
    *os << (c.type == kFixed ? "fixed " : "declining ") << c.payment << ", " << c.rate << ", "
        << c.balance;
}

class Payoff : public testing::TestWithParam<PayoffCase> {};

TEST_P(Payoff, ShowsSinglePrecisionDigitsOrReachesTheLimit) {
    const PayoffCase& c = GetParam();
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(c.payment, c.rate, c.balance, c.type), std::nullopt);
    if (c.interest.empty()) {
        EXPECT_FALSE(calculator.ComputePayoff());
        return;
    }
    ASSERT_TRUE(calculator.ComputePayoff());
    EXPECT_EQ(calculator.InterestText(), c.interest);
    EXPECT_EQ(calculator.MonthsText(), c.months);
}

TEST_P(Payoff, ScheduleHasAMonthARowAndTheShownAverage) {
    const PayoffCase& c = GetParam();
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(c.payment, c.rate, c.balance, c.type), std::nullopt);
    if (!calculator.ComputePayoff()) {
        EXPECT_TRUE(calculator.Schedule().months.empty());
        return;
    }
    const PayoffSchedule schedule = calculator.Schedule();
    ASSERT_EQ(static_cast<int>(schedule.months.size()), calculator.months());
    EXPECT_EQ(schedule.averageInterest, calculator.averageInterest());
    float interest = 0.0f;
    float balance = c.balance;
    for (const PayoffMonth& row : schedule.months) {
        SCOPED_TRACE(row.month);
        interest = row.interest + interest;
        EXPECT_EQ(row.principal, row.payment - row.interest);
        EXPECT_FLOAT_EQ(row.balance, balance - row.principal);
        balance = row.balance;
    }
    EXPECT_EQ(interest, schedule.totalInterest);
    if (!schedule.months.empty()) {
        // The last payment is what was left, never more.
        EXPECT_EQ(schedule.months.back().balance, 0.0f);
        EXPECT_LE(schedule.months.back().payment, c.type == kFixed ? c.payment : c.balance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Payoff,
    testing::Values(PayoffCase{100, 18, 1000, kFixed, u"$8.329335", u"11"},
                    PayoffCase{30, 18, 1000, kDeclining, u"$7.509103", u"93"},
                    PayoffCase{20, 18, 1000, kDeclining, u"$9.249454", u"151"},
                    // 18 and 0.18 both mean 18 % a year; 1 means 1 %, 0.99 means 99 %.
                    PayoffCase{50, 0.18f, 1000, kFixed, u"$8.242782", u"24"},
                    PayoffCase{50, 18, 1000, kFixed, u"$8.242782", u"24"},
                    PayoffCase{100, 1, 1000, kFixed, u"$0.419104", u"11"},
                    PayoffCase{100, 0.99f, 1000, kFixed, u"$54.488113", u"22"},
                    // The monthly rate 0.015 is not exact in float: one month shows ...001.
                    PayoffCase{2000, 18, 1000, kFixed, u"$15.000001", u"1"},
                    // Interest equal to the payment (or to the floor of 15): never paid off.
                    PayoffCase{15, 18, 1000, kFixed, u"", u""},
                    PayoffCase{10, 18, 1000, kDeclining, u"", u""},
                    // 600 payments are the most; the 601st month is over the limit.
                    PayoffCase{10.0257f, 12, 1000, kFixed, u"$8.352686", u"600"},
                    PayoffCase{10.0255f, 12, 1000, kFixed, u"", u""},
                    // Ratio 1, yet three months: the payment also covers interest.
                    PayoffCase{1000, 18, 1000, kDeclining, u"$5.076126", u"3"},
                    // A negative rate is computed as typed (a fraction, below 1).
                    PayoffCase{100, -5, 1000, kFixed, u"$-174.105423", u"4"},
                    // A negative balance is paid off in no months: nothing to average.
                    PayoffCase{100, 18, -1000, kFixed, u"$0.000000", u"0"},
                    PayoffCase{100, 18, -1000, kDeclining, u"$0.000000", u"0"}));

TEST(DebtPayoffValidation, FirstZeroInputIsReportedInBoxOrder) {
    DebtPayoffCalculator calculator;
    EXPECT_EQ(calculator.ValidateInputs(0, 0, 0, kFixed), DebtInput::Payment);
    EXPECT_EQ(calculator.ValidateInputs(100, 0, 0, kFixed), DebtInput::Rate);
    EXPECT_EQ(calculator.ValidateInputs(100, 18, 0, kFixed), DebtInput::Balance);
    EXPECT_EQ(calculator.ValidateInputs(100, 18, -0.0f, kFixed), DebtInput::Balance);
    EXPECT_EQ(calculator.ValidateInputs(-1, -1, -1, kDeclining), std::nullopt);
    EXPECT_EQ(calculator.paymentType(), kDeclining);
}

TEST(DebtPayoffValidation, RateBecomesAMonthlyFraction) {
    // f(f(18 / 100) / 12) and f(0.18 / 12) are the same float here, but the
    // two paths round differently in general.
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(18), (18.0f / 100.0f) / 12.0f);
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(1), 0.01f / 12.0f);
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(0.99f), 0.99f / 12.0f);
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(-5), -5.0f / 12.0f);
}

TEST(DebtPayoffLimit, ResultsOfTheLastComputeStayWhenTheLimitIsReached) {
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(100, 18, 1000, kFixed), std::nullopt);
    ASSERT_TRUE(calculator.ComputePayoff());
    ASSERT_EQ(calculator.ValidateInputs(15, 18, 1000, kFixed), std::nullopt);
    EXPECT_FALSE(calculator.ComputePayoff());
    EXPECT_EQ(calculator.MonthsText(), u"11");
}

TEST(DebtPayoffSimulation, LimitZeroesTheTotalAndCountsThe601stMonth) {
    bool limitHit = false;
    EXPECT_EQ(DebtPayoffCalculator::SimulateFixed(1000, 0.01f, 10.0255f, false, limitHit), 601);
    EXPECT_TRUE(limitHit);
    EXPECT_EQ(DebtPayoffCalculator::SimulateFixed(1000, 0.01f, 10.0255f, true, limitHit), 0);
    EXPECT_TRUE(limitHit);
    EXPECT_EQ(DebtPayoffCalculator::SimulateDeclining(1000, 0.015f, 10, false, limitHit), 601);
    EXPECT_TRUE(limitHit);
    EXPECT_EQ(DebtPayoffCalculator::SimulateFixed(1000, 0.01f, 10.0257f, false, limitHit), 600);
    EXPECT_FALSE(limitHit);
}

} // namespace

namespace {
TEST(PayoffScheduleTable, RowsPrintTwentySixAPageUnderTheHeadings) {
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(10.0257f, 12, 1000, kFixed), std::nullopt);
    ASSERT_TRUE(calculator.ComputePayoff());
    const std::vector<ScheduleRowTexts> rows = PayoffScheduleRows(calculator.Schedule());
    ASSERT_EQ(rows.size(), 600u + 2u);
    const PrintLayout layout = PayoffSchedulePrintout(rows);
    EXPECT_EQ(layout.documentName, u"Pay-off Schedule");
    ASSERT_EQ(layout.pages.size(), 24u); // 23 full pages and 4 rows
    EXPECT_EQ(layout.pages.back().texts.size(), 5u * (4 + 1));
    EXPECT_EQ(layout.pages.back().texts.front().text, u"Month");
}
} // namespace
