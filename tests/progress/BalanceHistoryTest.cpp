/*
 * Tests the balance history: how RecordBalanceChange turns edits of the creditor list into dated
 * per-creditor entries, the totals and per-creditor series read back from those entries, the
 * paid-off sentence, and the JSON form and what it refuses. The first test carries one history
 * through a run of edits. Each step is checked against an expected list built with the same
 * replace-or-append rule, so the steps must run in order.
 */
#include "progress/logic/BalanceHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::progress {

using namespace test_support;

namespace {

// Several steps share a day, so that replacing an entry on the same day is exercised.
constexpr CalendarDate kMarch15 = {2026, 3, 15};
constexpr CalendarDate kApril2 = {2026, 4, 2};
constexpr CalendarDate kMay1 = {2026, 5, 1};

// Builds an entry in cents; the trailing {} leaves the remaining field empty.
BalanceEntry Entry(CalendarDate date, std::u16string name, std::u16string account,
                   std::int64_t cents, bool gone = false) {
    return {date, std::move(name), std::move(account), cents, gone, {}};
}

// Amounts are whole dollars in the log and cents in the history.
TEST(BalanceHistoryTest, ChangesAreRecordedPerCreditorAndDay) {
    // Creditor rows are in whole dollars: Visa owes 1000 and the car loan 5000; Visa at 900 later
    // becomes 90000 cents.
    const CreditorCollection start = {{u"Visa", u"4111", u"", 1000}, {u"Car loan", u"", u"", 5000}};
    struct Step {
        const char* what;
        CalendarDate day;
        CreditorCollection after;
        std::vector<BalanceKey> touched;
        bool changed;
        std::vector<BalanceEntry> entries;
    };
    CreditorCollection visaPaid = start;
    visaPaid[0].amountOwed = 900;
    CreditorCollection visaPaidMore = start;
    visaPaidMore[0].amountOwed = 800;
    CreditorCollection renamed = visaPaidMore;
    renamed[1].creditorName = u"Auto loan";
    // A second Visa row of 50 makes that creditor 800 + 50 = 850 dollars, 85000 cents.
    CreditorCollection twoVisaRows = renamed;
    twoVisaRows.push_back({u"Visa", u"4111", u"", 50});
    // Only the renamed car loan row remains, so the Visa creditor leaves the list.
    CreditorCollection visaDeleted = {renamed[1]};
    // The original car loan row returns at 5000, and Auto loan leaves in turn.
    const CreditorCollection renamedBack = {start[1]};
    CreditorCollection paidOff = renamedBack;
    paidOff[0].amountOwed = 0;
    // Each step gives what RecordBalanceChange must return and the entries it must add, or
    // replace, by name, account and day.
    const std::vector<Step> steps = {
        // The first change takes the whole log, so that the total starts right.
        {"a first edit",
         kMarch15,
         visaPaid,
         {{u"Visa", u"4111"}},
         true,
         {Entry(kMarch15, u"Car loan", u"", 500000), Entry(kMarch15, u"Visa", u"4111", 90000)}},
        // Typing on through a day keeps the day's last amount.
        {"again that day",
         kMarch15,
         visaPaidMore,
         {{u"Visa", u"4111"}},
         true,
         {Entry(kMarch15, u"Car loan", u"", 500000), Entry(kMarch15, u"Visa", u"4111", 80000)}},
        {"nothing owed changed", kApril2, visaPaidMore, {{u"Visa", u"4111"}}, false, {}},
        // A new name is another creditor: the old one leaves.
        {"a rename on another day",
         kApril2,
         renamed,
         {{u"Car loan", u""}, {u"Auto loan", u""}},
         true,
         {Entry(kApril2, u"Auto loan", u"", 500000), Entry(kApril2, u"Car loan", u"", 0, true)}},
        // Rows of one creditor are summed.
        {"a second row of the same card",
         kApril2,
         twoVisaRows,
         {{u"Visa", u"4111"}},
         true,
         {Entry(kApril2, u"Visa", u"4111", 85000)}},
        {"the card deleted",
         kApril2,
         visaDeleted,
         {{u"Visa", u"4111"}},
         true,
         {Entry(kApril2, u"Visa", u"4111", 0, true)}},
        // Two creditors in one change, each compared with its newest entry
        // (the car loan's is the one it left on) and that day's replaced.
        {"renamed back the same day",
         kApril2,
         renamedBack,
         {{u"Auto loan", u""}, {u"Car loan", u""}},
         true,
         {Entry(kApril2, u"Car loan", u"", 500000), Entry(kApril2, u"Auto loan", u"", 0, true)}},
        {"paid off",
         kMay1,
         paidOff,
         {{u"Car loan", u""}},
         true,
         {Entry(kMay1, u"Car loan", u"", 0)}},
        // Owing nothing, it still leaves.
        {"deleted owing nothing",
         kMay1,
         {},
         {{u"Car loan", u""}},
         true,
         {Entry(kMay1, u"Car loan", u"", 0, true)}},
    };
    // One history runs through all the steps, so each result depends on the steps before it.
    BalanceHistory history;
    std::vector<BalanceEntry> expected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(RecordBalanceChange(history, step.after, step.touched, step.day), step.changed);
        for (const BalanceEntry& entry : step.entries) {
            // An entry for a creditor and day already present is replaced where it stands; any
            // other entry is appended. For example, the second March 15 Visa entry turns 90000
            // into 80000.
            const auto same = std::find_if(expected.begin(), expected.end(), [&](auto& e) {
                return e.name == entry.name && e.accountNumber == entry.accountNumber &&
                       e.date == entry.date;
            });
            if (same != expected.end()) {
                *same = entry;
            } else {
                expected.push_back(entry);
            }
        }
        EXPECT_EQ(history.entries, expected);
    }

    // March 15 is 500000 + 80000 = 580000. April 2 is the car loan's 500000, with Visa and Auto
    // loan gone at 0. May 1 is 0.
    EXPECT_EQ(TotalOwedOverTime(history),
              (std::vector<BalancePoint>{{kMarch15, 580000}, {kApril2, 500000}, {kMay1, 0}}));
    // Creditors come out in the order they first appear in the entries: car loan, Visa, Auto loan.
    const std::vector<CreditorBalances> creditors = CreditorBalancesOverTime(history);
    ASSERT_EQ(creditors.size(), 3U);
    EXPECT_EQ(creditors[0].name, u"Car loan");
    EXPECT_EQ(creditors[0].points,
              (std::vector<BalancePoint>{{kMarch15, 500000}, {kApril2, 500000}, {kMay1, 0}}));
    EXPECT_EQ(creditors[1].key, 1);
    // Visa's March 15 point is the day's last amount, 80000, not 90000.
    EXPECT_EQ(creditors[1].points, (std::vector<BalancePoint>{{kMarch15, 80000}, {kApril2, 0}}));
    EXPECT_EQ(creditors[2].name, u"Auto loan");
    // Auto loan has a single point, because the gone entry at 0 replaced its April 2 entry of
    // 500000 on the same day.
    EXPECT_EQ(creditors[2].points, (std::vector<BalancePoint>{{kApril2, 0}}));

    // A file another program wrote with two entries of one creditor on a day:
    // the later one is the day's amount.
    const BalanceHistory twice = {
        {Entry(kMarch15, u"Visa", u"", 10000), Entry(kMarch15, u"Visa", u"", 30000)}, {}};
    // The later entry wins: 30000, not 10000 or the sum 40000.
    EXPECT_EQ(TotalOwedOverTime(twice), (std::vector<BalancePoint>{{kMarch15, 30000}}));
    ASSERT_EQ(CreditorBalancesOverTime(twice).size(), 1U);
    EXPECT_EQ(CreditorBalancesOverTime(twice)[0].points,
              (std::vector<BalancePoint>{{kMarch15, 30000}}));
}

// Worked by hand: from $5,800.00 to $4,350.00 is $1,450.00 paid, 25.0 % of
// the first total; 1/3 of $3.00 is 33.3 %, 2/3 is 66.7 % (half up).
TEST(BalanceHistoryTest, PaidOffSinceTheFirstRecord) {
    struct Case {
        std::vector<BalancePoint> totals;
        std::u16string text;
    };
    // The percentage is the change over the first total, to one decimal: 145000 / 580000 gives
    // 25.0%. An empty list gives empty text, and a single total is compared with itself. A rise
    // reads as owed more, and a first total of zero gives no percentage.
    const std::vector<Case> cases = {
        {{}, u""},
        {{{kMarch15, 580000}, {kApril2, 435000}},
         u"Paid off since 15 March 2026: $1,450.00 (25.0%)."},
        {{{kMarch15, 300}, {kApril2, 200}}, u"Paid off since 15 March 2026: $1.00 (33.3%)."},
        {{{kMarch15, 300}, {kApril2, 100}}, u"Paid off since 15 March 2026: $2.00 (66.7%)."},
        {{{kMarch15, 300}, {kApril2, 0}}, u"Paid off since 15 March 2026: $3.00 (100.0%)."},
        {{{kMarch15, 100000}}, u"Paid off since 15 March 2026: $0.00 (0.0%)."},
        {{{kMarch15, 100000}, {kApril2, 105000}},
         u"Owed $50.00 more than on 15 March 2026 (5.0% more)."},
        {{{kMarch15, 0}, {kApril2, 0}}, u"Paid off since 15 March 2026: $0.00."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaidOffText(c.totals), c.text);
    }
}

// Every value read comes back as written, unknown keys of the file and of an
// entry included; anything else is no history.
TEST(BalanceHistoryTest, JsonRoundTripKeepsUnknownKeysAndRefusesOtherText) {
    // The name has a non-ASCII letter and quotes, so the round trip must escape them and read them
    // back.
    BalanceHistory history;
    history.entries = {Entry(kMarch15, u"Caf\u00e9 \"card\"", u"12-34", 123456),
                       Entry(kApril2, u"Caf\u00e9 \"card\"", u"12-34", 0, true)};
    // Unknown keys are held as raw JSON text, per entry and per file, and must be written back
    // unchanged.
    history.entries[0].otherKeys = R"({"note":[1,{"a":null}]})";
    history.otherKeys = R"({"from":"later"})";
    const std::string json = BalanceHistoryJson(history);
    // The problem starts at NotAHistory, so the check below shows that the parse itself set None.
    BalanceHistoryProblem problem = BalanceHistoryProblem::NotAHistory;
    EXPECT_EQ(ParseBalanceHistory(json, problem), history);
    EXPECT_EQ(problem, BalanceHistoryProblem::None);
    EXPECT_EQ(ParseBalanceHistory(BalanceHistoryJson({}), problem), BalanceHistory{});

    // Wraps one entry in a version 1 document, so that each case below breaks just one thing.
    const auto with = [](const std::string& entry) {
        return R"({"version": 1, "entries": [)" + entry + "]}";
    };
    const std::string good = R"({"date": "2026-03-15", "name": "A", "account": "", )";
    // Refused texts: the wrong top-level shape, another version, negative, fractional or oversized
    // cents, a gone entry still owing, an impossible date, a missing amount, arrays twenty deep,
    // text after the document, and a trailing NUL. The last text is all spaces, so its TooLarge
    // can only come from the size check.
    const std::vector<std::pair<std::string, BalanceHistoryProblem>> refused = {
        {"[]", BalanceHistoryProblem::NotAHistory},
        {R"({"version": 2, "entries": []})", BalanceHistoryProblem::NotAHistory},
        {with(good + R"("owedCents": -1})"), BalanceHistoryProblem::NotAHistory},
        {with(good + R"("owedCents": 1.5})"), BalanceHistoryProblem::NotAHistory},
        {with(good + R"("owedCents": 100000000000001})"), BalanceHistoryProblem::NotAHistory},
        {with(good + R"("owedCents": 5, "gone": true})"), BalanceHistoryProblem::NotAHistory},
        {with(R"({"date": "2026-02-30", "name": "A", "account": "", "owedCents": 0})"),
         BalanceHistoryProblem::NotAHistory},
        {with(good + "}"), BalanceHistoryProblem::NotAHistory},
        {with(good + R"("owedCents": 5, "x": )" + std::string(20, '[') + std::string(20, ']') +
              "}"),
         BalanceHistoryProblem::NotAHistory},
        {json + " {}", BalanceHistoryProblem::NotAHistory},
        {json + std::string(1, '\0'), BalanceHistoryProblem::NotAHistory},
        {std::string(kMaxBalanceHistoryBytes + 1, ' '), BalanceHistoryProblem::TooLarge},
    };
    for (const auto& [text, expected] : refused) {
        // Only the first 120 characters are traced, because one text runs past the size limit.
        SCOPED_TRACE(text.substr(0, 120));
        EXPECT_EQ(ParseBalanceHistory(text, problem), std::nullopt);
        EXPECT_EQ(problem, expected);
    }
}

} // namespace

} // namespace tallivant::progress
