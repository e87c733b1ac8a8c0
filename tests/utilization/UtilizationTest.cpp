/*
 * Checks the utilization figures against cases worked by hand, then every text built from them:
 * the table rows, the overall sentence, the payment advice, the CSV and the print-out. LimitsOf
 * sets up plan terms that give each named creditor a limit and nothing else, so a log entry with
 * no matching name has no limit and is left out of the figures. PrintedTexts reads the print-out
 * back as one list, so a test can compare it with what the window shows.
 */
#include "utilization/logic/Utilization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallivant::utilization {

using namespace test_support;

namespace {

// Each pair becomes plan terms for that name, with the other constructor arguments left empty or
// zero and only the limit in cents set.
PlanSettings LimitsOf(const std::vector<std::pair<std::u16string, std::int64_t>>& limits) {
    PlanSettings settings;
    for (const auto& [name, cents] : limits) {
        CreditorPlanTerms& terms = settings.creditors.emplace_back(name, u"", 0, 0);
        terms.limitCents = cents;
    }
    return settings;
}

// Flattens the texts of every page into one list, first page first, dropping their places, so the
// order across page breaks still counts in a comparison.
std::vector<std::u16string> PrintedTexts(const PrintLayout& layout) {
    std::vector<std::u16string> texts;
    for (const PrintPage& page : layout.pages) {
        for (const PrintText& text : page.texts) {
            texts.push_back(text.text);
        }
    }
    return texts;
}

TEST(UtilizationTest, FiguresAndPaymentsWorkedByHand) {
    struct Case {
        const char* what;
        std::int64_t owed;
        std::int64_t limit;
        std::u16string percent;
        UtilizationBand band;
        std::int64_t payTo30;
        std::int64_t payTo10;
    };
    // Amounts are in cents. The percent is checked as the text it shows, since a figure holds
    // tenths of a percent. The band follows the rounded tenths, so a value that shows as 30.0 %
    // falls in the band that starts at 30 %.
    const Case cases[] = {
        // 900 / 3000: at 30 % exactly, which needs no payment to get there.
        {"exactly at 30%", 90000, 300000, u"30.0%", UtilizationBand::Fair, 0, 60000},
        // 1200 / 1000; 30 % of the limit is 300, 10 % is 100.
        {"over the limit", 120000, 100000, u"120.0%", UtilizationBand::High, 90000, 110000},
        // 0.05 % rounds up to 0.1 %.
        {"half a tenth", 100, 200000, u"0.1%", UtilizationBand::Excellent, 0, 0},
        // 29.95 % shows as 30.0 % and reads as it shows, yet is not over 30 %.
        {"shown as 30.0%", 599000, 2000000, u"30.0%", UtilizationBand::Fair, 0, 399000},
        // 30 % of 333.33 is 99.999: a whole cent more than 99.99 is over it.
        {"a cent over", 10000, 33333, u"30.0%", UtilizationBand::Fair, 1, 6667},
        {"just under 10%", 9999, 100000, u"10.0%", UtilizationBand::Good, 0, 0},
        {"just under 50%", 49949, 100000, u"49.9%", UtilizationBand::Fair, 19949, 39949},
        // Each band starts at its edge: 10.0 %, 30.0 % (above) and 50.0 % fall in the next.
        {"exactly at 10%", 10000, 100000, u"10.0%", UtilizationBand::Good, 0, 0},
        {"exactly at 50%", 50000, 100000, u"50.0%", UtilizationBand::High, 20000, 40000},
        {"nothing owed", 0, 100, u"0.0%", UtilizationBand::Excellent, 0, 0},
    };
    for (const Case& c : cases) {
        const UtilizationFigure figure = UtilizationFigureOf(u"Card", c.owed, c.limit);
        EXPECT_EQ(UtilizationPercentText(figure.tenthsPercent), c.percent) << c.what;
        EXPECT_EQ(figure.band, c.band) << c.what;
        EXPECT_EQ(figure.payTo30Cents, c.payTo30) << c.what;
        EXPECT_EQ(figure.payTo10Cents, c.payTo10) << c.what;
        // The least payment: a cent less would leave the card over.
        for (const auto& [paid, percent] : {std::pair{c.payTo30, 30}, std::pair{c.payTo10, 10}}) {
            // Checks each payment against the rule it has to meet, not only the fixed number. For
            // "a cent over", 9999 cents left is 999900, within 30 × 33333 = 999990, while 10000
            // left is 1000000 and would not be.
            EXPECT_LE((c.owed - paid) * 100, percent * c.limit) << c.what;
            if (paid > 0) {
                EXPECT_GT((c.owed - paid + 1) * 100, percent * c.limit) << c.what;
            }
        }
    }
}

TEST(UtilizationTest, OverallUnder30WhileOneCardIsOver) {
    // Visa 900 of 1000; Store 200 of 9000; the loan has no limit and is left out.
    const CreditorCollection log = {
        {u"Visa", u"", u"", 900}, {u"Loan", u"", u"", 15000}, {u"Store", u"", u"", 200}};
    const Utilization utilization =
        UtilizationOf(log, LimitsOf({{u"Visa", 100000}, {u"Store", 900000}}));
    // By name, as the plan lists them, whatever the log's order.
    EXPECT_EQ(UtilizationRows(utilization),
              (std::vector<std::vector<std::u16string>>{
                  {u"Store", u"$200.00", u"$9,000.00", u"2.2%", u"excellent"},
                  {u"Visa", u"$900.00", u"$1,000.00", u"90.0%", u"high"}}));
    // Only cards with limits are summed: 900 + 200 = 1100 owed of 1000 + 9000 is 110 tenths, which
    // shows as 11.0 % and falls in the good band.
    EXPECT_EQ(UtilizationOverallText(utilization),
              u"Overall: $1,100.00 owed of $10,000.00 in limits, 11.0% used (good).");
    // Only Visa is over 30 %, so only it gets a pair of sentences, and Store at 2.2 % gets none.
    // The overall figure is already under 30 %, so only its 10 % sentence appears: 1100 less 10 %
    // of 10000 leaves 100.
    EXPECT_EQ(
        UtilizationAdvice(utilization),
        (std::vector<std::u16string>{
            u"Pay $600.00 on Visa to bring it to 30%.", u"Pay $800.00 on Visa to bring it to 10%.",
            u"Pay $100.00 across your cards to bring the overall figure to 10%."}));
    // Each line ends with CR LF and holds bare numbers with no dollar sign or thousands comma, and
    // the overall row comes last.
    EXPECT_EQ(UtilizationCsv(utilization), "\xEF\xBB\xBF"
                                           "Creditor,Owed,Limit,Used %,Band\r\n"
                                           "Store,200.00,9000.00,2.2,excellent\r\n"
                                           "Visa,900.00,1000.00,90.0,high\r\n"
                                           "Overall,1100.00,10000.00,11.0,good\r\n");
    // The print-out holds every cell of the window's table, the overall row
    // and the sentences.
    const std::vector<std::u16string> printed = PrintedTexts(UtilizationPrintout(utilization));
    std::vector<std::u16string> shown(kUtilizationHeadings.begin(), kUtilizationHeadings.end());
    for (const auto& row : UtilizationRows(utilization)) {
        shown.insert(shown.end(), row.begin(), row.end());
    }
    shown.insert(shown.end(), {u"Overall", u"$1,100.00", u"$10,000.00", u"11.0%", u"good"});
    for (const std::u16string& sentence : UtilizationAdvice(utilization)) {
        shown.push_back(sentence);
    }
    EXPECT_EQ(printed, shown);
}

// An empty plan and a plan whose only limit belongs to a name missing from the log both give no
// cards. So there is no overall figure, the fixed no-limits text is shown, and there is no advice
// and no page to print.
TEST(UtilizationTest, NoLimitsAtAllSaysHowToEnterThem) {
    const CreditorCollection log = {{u"Visa", u"", u"", 900}};
    for (const PlanSettings& settings : {PlanSettings{}, LimitsOf({{u"Gone", 100000}})}) {
        const Utilization utilization = UtilizationOf(log, settings);
        EXPECT_TRUE(utilization.cards.empty());
        EXPECT_FALSE(utilization.overall);
        EXPECT_EQ(UtilizationOverallText(utilization), kUtilizationNoLimits);
        EXPECT_TRUE(UtilizationAdvice(utilization).empty());
        EXPECT_TRUE(UtilizationPrintout(utilization).pages.empty());
    }
}

// Thirty cards that each owe 1000 of a 1000 limit are all at 100 %. Each card yields two sentences
// and the overall figure two more, 62 in all. With a depth of 3000 the print-out must run to at
// least three pages, every text must stay within the depth, and the count of printed sentences
// must match the advice.
TEST(UtilizationTest, SentencesPastThePrintableDepthGoOnANewPage) {
    CreditorCollection log;
    PlanSettings settings;
    for (int i = 0; i < 30; ++i) {
        const std::u16string name = u"Card " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        log.push_back({name, u"", u"", 1000});
        settings.creditors.emplace_back(name, u"", 0, 0).limitCents = 100000;
    }
    const Utilization utilization = UtilizationOf(log, settings);
    const PrintLayout layout = UtilizationPrintout(utilization, 3000);
    ASSERT_GE(layout.pages.size(), 3u);
    std::size_t sentences = 0;
    for (const PrintPage& page : layout.pages) {
        for (const PrintText& text : page.texts) {
            // Text y grows negative down the page, so -y is how deep the text sits.
            EXPECT_LE(-text.y, 3000);
            sentences += text.text.starts_with(u"Pay ") ? 1 : 0;
        }
    }
    EXPECT_EQ(sentences, UtilizationAdvice(utilization).size());
}

} // namespace

} // namespace tallivant::utilization
