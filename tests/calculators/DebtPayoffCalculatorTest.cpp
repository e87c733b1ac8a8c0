/*
 * Tests DebtPayoffCalculator and the schedule built from it. Each use keeps one order:
 * ValidateInputs takes payment, rate, balance and type, then ComputePayoff returns false once the
 * 600-month limit is passed, and only after that are InterestText, MonthsText or Schedule read.
 * Schedule feeds PayoffScheduleRows, whose text rows (the months, then a Total row and one more)
 * feed the printout and CSV checks. The ScheduleColumns suite parses those texts back into integer
 * cents to check that each row and the total add up.
 */
#include "calculators/logic/DebtPayoffCalculator.h"
#include "calculators/logic/PayoffScheduleTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace tallivant::calculators {

using namespace test_support;

namespace {

// Payment type values passed to ValidateInputs; paymentType() reads back the one last validated.
constexpr int kFixed = 0;
constexpr int kDeclining = 1;

// One example with its expected texts; months is only compared when interest is non-empty.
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
    // nullopt means no input was rejected; the validation test shows that otherwise the first zero
    // input is named.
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
        return; // the page shows no schedule then
    }
    const PayoffSchedule schedule = calculator.Schedule();
    // ComputePayoff succeeded, so the schedule must list its months rather than give a reason for
    // listing none.
    ASSERT_EQ(schedule.end, PayoffScheduleEnd::Listed);
    // A payment with a fraction of a cent is paid to the cent: 10.0257 is 10.03
    // and pays off sooner than the page's 600 months.
    if (std::round(c.payment * 100) == c.payment * 100) {
        EXPECT_EQ(static_cast<int>(schedule.months.size()), calculator.months());
    }
    EXPECT_EQ(schedule.averageInterest, calculator.averageInterest());
    if (!schedule.months.empty()) {
        // The last payment is what was left, never more.
        EXPECT_EQ(schedule.months.back().balanceCents, 0);
        // A fixed payment caps the last row at the payment. A declining one is only bounded here
        // by the starting balance, comparing cents against the float input times 100.
        EXPECT_LE(schedule.months.back().paymentCents,
                  c.type == kFixed ? c.payment * 100 : c.balance * 100);
    }
}

// Interest is the average monthly interest to six decimals, and months is the number of payments.
// For example, 100 a month on 1000 at 18 % ends after 11 payments.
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
    // A rate of 1 or more is a percentage and is divided by 100. A rate below 1, negatives
    // included, is taken as a yearly fraction, so -5 becomes -5/12 a month.
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(1), 0.01f / 12.0f);
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(0.99f), 0.99f / 12.0f);
    EXPECT_EQ(DebtPayoffCalculator::MonthlyRateOf(-5), -5.0f / 12.0f);
}

// A failed compute leaves the earlier results in place. After 100 a month gives 11 months, 15 a
// month reaches the limit, yet MonthsText still reads 11.
TEST(DebtPayoffLimit, ResultsOfTheLastComputeStayWhenTheLimitIsReached) {
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(100, 18, 1000, kFixed), std::nullopt);
    ASSERT_TRUE(calculator.ComputePayoff());
    ASSERT_EQ(calculator.ValidateInputs(15, 18, 1000, kFixed), std::nullopt);
    EXPECT_FALSE(calculator.ComputePayoff());
    EXPECT_EQ(calculator.MonthsText(), u"11");
}

// Arguments are balance, monthly rate (0.01 is 12 % a year), payment, a flag and the limit output.
// 10.0255 still owes after 600 months, so 601 comes back with limitHit set, or 0 with the flag
// true. Each call writes limitHit, so the 10.0257 run, which ends in exactly 600, clears it.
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
// 10.0257 is paid as 10.03, which clears the balance in 585 months; two closing rows make 587. At
// 26 rows a page that is 22 full pages (572 rows) and 15 more. The last page holds 5 columns for
// those 15 rows plus the heading row, starting with Month.
TEST(PayoffScheduleTable, RowsPrintTwentySixAPageUnderTheHeadings) {
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(10.0257f, 12, 1000, kFixed), std::nullopt);
    ASSERT_TRUE(calculator.ComputePayoff());
    const std::vector<ScheduleRowTexts> rows = PayoffScheduleRows(calculator.Schedule());
    ASSERT_EQ(rows.size(), 585u + 2u);
    const PrintLayout layout = PayoffSchedulePrintout(rows);
    EXPECT_EQ(layout.documentName, u"Pay-off Schedule");
    ASSERT_EQ(layout.pages.size(), 23u); // 22 full pages and 15 rows
    EXPECT_EQ(layout.pages.back().texts.size(), 5u * (15 + 1));
    EXPECT_EQ(layout.pages.back().texts.front().text, u"Month");
}
} // namespace

namespace {
// An amount as the schedule writes it ("$-174.10") in cents.
std::int64_t CentsIn(const std::u16string& text) {
    std::size_t at = 0;
    EXPECT_EQ(text.substr(0, 1), u"$");
    at = 1;
    const bool negative = text.size() > at && text[at] == u'-';
    at += negative ? 1 : 0;
    const std::size_t point = text.find(u'.', at);
    // The point must sit two characters from the end, so the digits read as a whole number of
    // cents.
    EXPECT_EQ(point, text.size() - 3) << std::string(text.begin(), text.end());
    std::int64_t cents = 0;
    // Every character but the point is added as a decimal digit, so "$-174.10" builds 17410, which
    // is then negated to -17410.
    for (std::size_t i = at; i < text.size(); ++i) {
        if (i != point) {
            cents = cents * 10 + (text[i] - u'0');
        }
    }
    return negative ? -cents : cents;
}

// Uses EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only return from void
// functions.
std::vector<ScheduleRowTexts> ScheduleOf(float payment, float rate, float balance, int type) {
    DebtPayoffCalculator calculator;
    EXPECT_EQ(calculator.ValidateInputs(payment, rate, balance, type), std::nullopt);
    EXPECT_TRUE(calculator.ComputePayoff());
    return PayoffScheduleRows(calculator.Schedule());
}

// The monthly rate is 6.9 / 100 / 12 = 0.00575, and 0.00575 × 25000 = 143.75; 493.85 - 143.75 =
// 350.10 comes off the balance. Sixty full payments plus the 0.10 left make the 29631.10 total.
TEST(PayoffScheduleCents, TwentyFiveThousandAtSixPointNinePercentAddsUp) {
    const std::vector<ScheduleRowTexts> rows = ScheduleOf(493.85f, 6.9f, 25000, kFixed);
    ASSERT_EQ(rows.size(), 61u + 2u);
    // $143.75 interest on $25,000, and the 61st payment is the ten cents left.
    EXPECT_EQ(rows[0], (ScheduleRowTexts{u"1", u"$493.85", u"$143.75", u"$350.10", u"$24649.90"}));
    EXPECT_EQ(rows[60], (ScheduleRowTexts{u"61", u"$0.10", u"$0.00", u"$0.10", u"$0.00"}));
    EXPECT_EQ(rows[61], (ScheduleRowTexts{u"Total", u"$29631.10", u"$4631.10", u"$25000.00", u""}));
}

// The table's file gives the average monthly interest in full, not rounded
// to the cent as the months' amounts are.
TEST(PayoffScheduleCents, TheFileGivesTheAverageInterestInFull) {
    DebtPayoffCalculator calculator;
    ASSERT_EQ(calculator.ValidateInputs(100, 18, 1000, kFixed), std::nullopt);
    ASSERT_TRUE(calculator.ComputePayoff());
    const PayoffSchedule schedule = calculator.Schedule();
    // Lines end in CRLF, and the Average row carries the same six decimals InterestText gives for
    // this case, with its other columns empty.
    EXPECT_NE(PayoffScheduleCsv(schedule).find("\r\nAverage,,8.329335,,\r\n"), std::string::npos);
}

// Each case computes successfully yet lists no months, and end says why: the cents schedule passes
// the month limit, or an amount is too large.
TEST(PayoffScheduleCents, SaysWhyItListsNothing) {
    struct Case {
        float payment, rate, balance;
        PayoffScheduleEnd end;
    };
    const Case cases[] = {
        // The page pays 12.032 off in 600 months; 12.03 needs more.
        {12.032f, 12, 1200, PayoffScheduleEnd::LimitReached},
        {1e14f, 12, 1e15f, PayoffScheduleEnd::TooLarge},
        {1e13f, 1e13f, 1000, PayoffScheduleEnd::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        DebtPayoffCalculator calculator;
        ASSERT_EQ(calculator.ValidateInputs(c.payment, c.rate, c.balance, kFixed), std::nullopt);
        ASSERT_TRUE(calculator.ComputePayoff());
        const PayoffSchedule schedule = calculator.Schedule();
        EXPECT_EQ(schedule.end, c.end);
        EXPECT_TRUE(schedule.months.empty());
    }
}

struct LongSchedule {
    float payment;
    float rate;
    float balance;
    int type;
};

void PrintTo(const LongSchedule& c, std::ostream* os) {
    *os << (c.type == kFixed ? "fixed " : "declining ") << c.payment << ", " << c.rate << ", "
        << c.balance;
}

class ScheduleColumns : public testing::TestWithParam<LongSchedule> {};

// Replays the schedule in integer cents. Each payment must equal interest plus principal, and the
// balance must fall by exactly the principal and reach 0. The principals must sum to the starting
// balance, and the Total row must equal each column's sum.
TEST_P(ScheduleColumns, EveryRowAndTotalAddsUpToTheCent) {
    const LongSchedule& c = GetParam();
    const std::vector<ScheduleRowTexts> rows = ScheduleOf(c.payment, c.rate, c.balance, c.type);
    ASSERT_GE(rows.size(), 2u);
    // The last two rows are not months; the first of them is Total.
    const std::size_t months = rows.size() - 2;
    // Widening to double before rounding to cents keeps inexact floats right: 98765.43f is about
    // 98765.4297, which still starts at 9876543 cents.
    std::int64_t balance = std::llround(static_cast<double>(c.balance) * 100);
    const std::int64_t start = balance;
    std::int64_t payments = 0, interest = 0, principal = 0;
    for (std::size_t i = 0; i < months; ++i) {
        SCOPED_TRACE(i + 1);
        const ScheduleRowTexts& row = rows[i];
        const std::int64_t pay = CentsIn(row[1]), part = CentsIn(row[2]), down = CentsIn(row[3]);
        EXPECT_EQ(pay, part + down);
        EXPECT_EQ(balance - down, CentsIn(row[4]));
        balance = CentsIn(row[4]);
        payments += pay;
        interest += part;
        principal += down;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(principal, start);
    const ScheduleRowTexts& total = rows[months];
    EXPECT_EQ(CentsIn(total[1]), payments);
    EXPECT_EQ(CentsIn(total[2]), interest);
    EXPECT_EQ(CentsIn(total[3]), principal);
}

// Mixes fixed and declining types, fractional rates and balances, a negative rate and the
// 585-month schedule, so rounding to the cent is checked over long runs.
INSTANTIATE_TEST_SUITE_P(Long, ScheduleColumns,
                         testing::Values(LongSchedule{493.85f, 6.9f, 25000, kFixed},
                                         LongSchedule{10.0257f, 12, 1000, kFixed},
                                         LongSchedule{20, 18, 1000, kDeclining},
                                         LongSchedule{30, 18, 1000, kDeclining},
                                         LongSchedule{1000, 18, 1000, kDeclining},
                                         LongSchedule{100, -5, 1000, kFixed},
                                         LongSchedule{2500, 23.99f, 98765.43f, kFixed},
                                         LongSchedule{300, 0.2499f, 7333.33f, kDeclining},
                                         LongSchedule{55.55f, 4.125f, 2999.99f, kFixed}));
} // namespace

} // namespace tallivant::calculators
