/*
 * Tests the plan's month-by-month schedule in three forms: table rows with headings and CSV text,
 * a printed layout checked on every paper, and an iCalendar file of payoff events. A shared
 * two-debt plan, with a lump sum and a recurring extra, runs through RunPlan and feeds the row,
 * CSV and calendar builders. A small iCalendar reader in the file unfolds and splits the generated
 * text. A malformed file then fails with a named problem instead of slipping past plain string
 * searches.
 */
#include "plan/logic/PlanSchedule.h"
#include "common/logic/IcsCalendar.h"
#include "core/TextConversion.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanIcs.h"
#include "plan/logic/PlanReport.h"
#include "tests/support/PrintedBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

// No interest. A: $100, B: $300, $10 minimums, a $50 budget from March 2027;
// $150 once in April and $5 every month from May.
const std::vector<PlanDebt> kScheduleDebts = {{u"A", u"", 10000, 0, 1000},
                                              {u"B", u"", 30000, 0, 1000}};
const int kScheduleMarch = CalendarMonth(2027, 3);
// PlanBudget takes the monthly amount in cents, the first month and a list of extras, each a
// calendar month, an amount in cents and a recurring flag.
const PlanBudget kScheduleBudget(5000, kScheduleMarch,
                                 {{kScheduleMarch + 1, 15000, false},
                                  {kScheduleMarch + 2, 500, true}});

TEST(PlanScheduleTest, EachMonthShowsEveryPaymentAndBalanceAndTheirTotals) {
    const PlanOutcome outcome =
        RunPlan(kScheduleDebts, kScheduleBudget, PlanStrategy::Avalanche, true);
    EXPECT_EQ(PlanScheduleHeadings(kScheduleDebts),
              (std::vector<std::u16string>{u"Month", u"A paid", u"A owed", u"B paid", u"B owed",
                                           u"Total paid", u"Total owed"}));
    // March: the $50 budget pays both $10 minimums and the other $30 goes to A, so A pays $40 and
    // B $10, as the CSV line below also shows.
    const auto rows = PlanScheduleRows(kScheduleDebts, outcome);
    // Five rows, March to July. After April B owes $150, and May and June each take $55 ($50
    // budget plus the recurring $5), leaving $40 for July.
    ASSERT_EQ(rows.size(), 5u);
    // April: A's last $50, then $130 of the lump sum and the budget to B.
    EXPECT_EQ(rows[1],
              (std::vector<std::u16string>{u"Month 2 (Apr 2027)", u"$60.00", u"$0.00", u"$140.00",
                                           u"$150.00", u"$200.00", u"$150.00"}));
    // July needs only the $40 still owed, so the month pays less than the $55 available.
    EXPECT_EQ(rows[4], (std::vector<std::u16string>{u"Month 5 (Jul 2027)", u"$0.00", u"$0.00",
                                                    u"$40.00", u"$0.00", u"$40.00", u"$0.00"}));
    // Every month's payments add up to the budget and the extras, or to what was left.
    std::int64_t paid = 0;
    const std::size_t count = kScheduleDebts.size();
    // paidByMonth is flat, one entry per debt within each month, so month m's payment to debt i
    // sits at m * count + i.
    for (std::size_t m = 0; m < rows.size(); ++m) {
        std::int64_t month = 0;
        for (std::size_t i = 0; i < count; ++i) {
            month += outcome.paidByMonth[m * count + i];
        }
        // The cap reads totalOwed[m] as what was owed going into month m: in July $55 is
        // available, $40 is owed and $40 is paid.
        EXPECT_EQ(month,
                  std::min<std::int64_t>(5000 + kScheduleBudget.extraIn(static_cast<int>(m + 1)),
                                         outcome.totalOwed[m]));
        paid += month;
    }
    // Over all months the payments clear the $400 of balances plus whatever interest the outcome
    // counted.
    EXPECT_EQ(paid, 40000 + outcome.interestCents);

    const std::string csv = PlanScheduleCsv(kScheduleDebts, outcome);
    // The CSV repeats the rows with CR LF line ends and amounts without the dollar sign; find
    // checks only the heading and the first two months.
    EXPECT_NE(csv.find("Month,A paid,A owed,B paid,B owed,Total paid,Total owed\r\n"
                       "Month 1 (Mar 2027),40.00,60.00,10.00,290.00,50.00,350.00\r\n"
                       "Month 2 (Apr 2027),60.00,0.00,140.00,150.00,200.00,150.00\r\n"),
              std::string::npos);
}

// On every paper the schedule opens with what it is of, keeps inside the
// margins with no two texts over each other, and continues its columns in
// groups that each repeat the month.
TEST(PlanScheduleTest, APrintedScheduleSaysWhatItIsOfAndFitsEveryPaper) {
    const std::vector<PlanDebt> one = {kScheduleDebts[1]};
    // One debt fits the ordinary width, while two already make the schedule wide.
    EXPECT_FALSE(PlanScheduleIsWide(one));
    EXPECT_TRUE(PlanScheduleIsWide(kScheduleDebts));
    // Five debts with long names over 40 months: 12 amount columns.
    std::vector<PlanDebt> five;
    for (char16_t c = u'A'; c <= u'E'; ++c) {
        five.push_back({u"Department store card " + std::u16string(1, c), u"", 20000, 0, 500});
    }
    // The $25 budget equals the five $5 minimums, so each $200 debt falls $5 a month and takes 40
    // months.
    const PlanResults results =
        ComputePlan(five, PlanBudget(2500, kScheduleMarch), PlanStrategy::Snowball);
    ASSERT_EQ(results.snowball.months, 40);
    // The last row, month 40; its first cell is the month label that should reappear in every
    // group of columns.
    const std::vector<std::u16string> rows = PlanScheduleRows(five, results.snowball).back();
    for (const PrintedPaper& paper : kPrintedPapers) {
        SCOPED_TRACE(paper.name);
        // The same paper size and HalfCellWidth go to the layout and to the box check below.
        const PrintLayout layout =
            PlanSchedulePrintout(five, results, u"Debt Plan Schedule", CalendarDate{2027, 3, 5},
                                 paper.width, paper.depth, HalfCellWidth);
        EXPECT_EQ(layout.documentName, u"Debt Plan Schedule");
        // An empty list means the check found no text outside the margins and none over another.
        EXPECT_EQ(PrintedBoxProblems(layout, paper.width, paper.depth, 0, HalfCellWidth),
                  std::vector<std::string>{});
        std::vector<std::u16string> first;
        // The bound keeps a page of fewer than five texts from reading past its end, so the
        // comparison fails instead.
        for (std::size_t i = 0; i < 5 && i < layout.pages[0].texts.size(); ++i) {
            first.push_back(layout.pages[0].texts[i].text);
        }
        EXPECT_EQ(first, (std::vector<std::u16string>{u"Debt Plan Schedule", u"Strategy: Snowball",
                                                      u"Monthly budget: $25.00",
                                                      u"First month: March 2027",
                                                      u"Printed 5 March 2027"}));
        const std::u16string words = LayoutWords(layout);
        for (const std::u16string& heading : PlanScheduleHeadings(five)) {
            EXPECT_NE(words.find(heading), std::u16string::npos);
        }
        std::size_t lastMonth = 0;
        // Counts exact matches of the month label among the layout's texts.
        for (const std::u16string& text : LayoutTexts(layout)) {
            lastMonth += text == rows[0] ? 1 : 0;
        }
        // The last month in every group of columns.
        EXPECT_GT(lastMonth, 1u);
    }
}

// An iCalendar file read as a calendar program reads it, checking what the
// standard asks on the way. Each component: its name and its properties
// (name with parameters, value unescaped).
struct IcsComponent {
    std::string name;
    // Property names keep their parameters, as in DTSTART;VALUE=DATE, and the multimap keeps a
    // property that appears more than once.
    std::multimap<std::string, std::string> properties;
};

// Returns an empty list with problem set at the first broken line rule; otherwise it unfolds
// physical lines into logical ones, then reads each as a name and a value. Components come back
// flat in the order begun, so each VEVENT follows its VCALENDAR. A component left open sets
// problem but still returns what was read, so callers check problem first.
std::vector<IcsComponent> ParseIcs(const std::string& ics, std::string& problem) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < ics.size()) {
        // Every physical line, the last included, must end in CR LF; text after the last CR LF is
        // refused.
        const std::size_t end = ics.find("\r\n", start);
        if (end == std::string::npos) {
            problem = "a line without CR LF";
            return {};
        }
        const std::string physical = ics.substr(start, end - start);
        // The 75-octet limit applies to each physical line before unfolding, so a continuation is
        // measured on its own.
        if (physical.size() > 75) {
            problem = "a line of more than 75 octets: " + physical;
            return {};
        }
        // A CR or LF left inside the line is a break that was not part of the CR LF pair found
        // above.
        if (physical.find('\n') != std::string::npos || physical.find('\r') != std::string::npos) {
            problem = "a bare line break";
            return {};
        }
        if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            if (lines.empty()) {
                problem = "a continuation first";
                return {};
            }
            // Unfolding drops exactly one leading space or tab and joins the rest to the previous
            // logical line.
            lines.back() += physical.substr(1);
        } else {
            lines.push_back(physical);
        }
        start = end + 2;
    }
    std::vector<IcsComponent> components;
    std::vector<std::string> open;
    for (const std::string& line : lines) {
        // The name ends at the first colon, so parameters stay in it; a line that starts with a
        // colon has no name and is refused.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            problem = "no property: " + line;
            return {};
        }
        const std::string name = line.substr(0, colon);
        std::string value;
        for (std::size_t i = colon + 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                value += next == 'n' || next == 'N' ? '\n' : next;
            } else {
                value += line[i];
            }
        }
        if (name == "BEGIN") {
            // open is a stack of names still unclosed; components gets a new entry that later
            // properties fill.
            open.push_back(value);
            components.push_back({value, {}});
        } else if (name == "END") {
            if (open.empty() || open.back() != value) {
                problem = "END:" + value + " does not close what is open";
                return {};
            }
            open.pop_back();
        } else if (open.empty()) {
            problem = "a property outside any component";
            return {};
        } else {
            // The innermost open component, the last of its name begun.
            for (auto c = components.rbegin(); c != components.rend(); ++c) {
                if (c->name == open.back()) {
                    c->properties.emplace(name, value);
                    break;
                }
            }
        }
    }
    // problem is set here, yet the components read so far are still returned.
    if (!open.empty()) {
        problem = "left open: " + open.back();
    }
    return components;
}

TEST(PlanScheduleTest, TheCalendarFileIsValidICalendarWithAnEventForEachDebtAndTheLast) {
    // A long name with the characters the standard escapes, and letters of
    // more than one octet where a line is folded.
    const std::u16string longName =
        u"Caf\u00e9 cr\u00e9dit; \u00e9pargne, \\ r\u00e9serve \u00e9t\u00e9 \u00e9t\u00e9 "
        u"\u00e9t\u00e9 \u00e9t\u00e9 \u00e9t\u00e9 \u00e9t\u00e9 \u00e9t\u00e9";
    // The zero-balance "Nothing" gets no event, so the file holds the calendar and three events:
    // two payoffs and Debt-free.
    const std::vector<PlanDebt> debts = {
        {longName, u"", 10000, 0, 1000}, {u"B", u"", 30000, 0, 1000}, {u"Nothing", u"", 0, 0, 0}};
    const PlanOutcome outcome = RunPlan(debts, kScheduleBudget, PlanStrategy::Avalanche);
    // 2027-01-02 03:04:05 UTC.
    const std::string ics = PlanCalendarIcs(debts, outcome, u"Avalanche", 1798859045);
    std::string problem;
    const std::vector<IcsComponent> components = ParseIcs(ics, problem);
    ASSERT_EQ(problem, "");
    // Flat order: the VCALENDAR first, then its three VEVENTs.
    ASSERT_EQ(components.size(), 4u);
    const IcsComponent& calendar = components[0];
    EXPECT_EQ(calendar.name, "VCALENDAR");
    EXPECT_EQ(calendar.properties.find("VERSION")->second, "2.0");
    EXPECT_EQ(calendar.properties.count("PRODID"), 1u);

    struct Expected {
        std::string summary;
        std::string start;
    };
    const std::string name = Utf16ToUtf8(longName);
    // A is cleared in April and B in July, the month the whole plan ends, so Debt-free shares B's
    // date. ParseIcs undoes the escapes, so the summary must come back as the exact UTF-8 name.
    const Expected expected[] = {
        {name + " paid off", "20270401"},
        {"B paid off", "20270701"},
        {"Debt-free", "20270701"},
    };
    std::set<std::string> uids;
    for (std::size_t i = 0; i < 3; ++i) {
        const IcsComponent& event = components[i + 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(event.name, "VEVENT");
        EXPECT_EQ(event.properties.find("SUMMARY")->second, expected[i].summary);
        EXPECT_EQ(event.properties.find("DTSTART;VALUE=DATE")->second, expected[i].start);
        // Every event carries the same stamp, taken from the time passed in.
        EXPECT_EQ(event.properties.find("DTSTAMP")->second, "20270102T030405Z");
        ASSERT_EQ(event.properties.count("UID"), 1u);
        uids.insert(event.properties.find("UID")->second);
    }
    // Three distinct UIDs, so no two events share one.
    EXPECT_EQ(uids.size(), 3u);
    // The long summary was folded, and not inside a character.
    EXPECT_NE(ics.find("\r\n "), std::string::npos);
    // 80 octets fold after the 75th, and the continuation starts with a space.
    EXPECT_EQ(IcsFoldedLine(std::string(80, 'x')),
              std::string(75, 'x') + "\r\n " + std::string(5, 'x') + "\r\n");
    // 74 octets plus the two-octet é make 76; a break after 75 would split é, so the fold falls
    // after 74 and é starts the continuation.
    EXPECT_EQ(IcsFoldedLine(std::string(74, 'x') + "\xC3\xA9"),
              std::string(74, 'x') + "\r\n \xC3\xA9\r\n");
}

} // namespace

} // namespace tallivant::plan
