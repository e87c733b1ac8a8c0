/*
 * Tests plan settings: the JSON round trip, refusal of text that is not version-1 settings, the
 * matching of kept terms to creditors by name and account number, and the parsing and showing of
 * typed amounts and rates.
 */
#include "creditors/logic/PlanSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PlanSettingsTest, JsonRoundTripKeepsEveryCharacterAndCent) {
    // Quotes, a CR LF pair and a non-ASCII letter exercise escaping, and an all-empty entry checks
    // empty values.
    const PlanSettings settings{
        123456, {{u"Caf\u00e9 \"Bank\"\r\n", u"12-34", 1999, 2500}, {u"", u"", 0, 0}}};
    EXPECT_EQ(ParsePlanSettings(PlanSettingsJson(settings)), settings);
}

TEST(PlanSettingsTest, TextThatIsNotOurSettingsIsRefused) {
    // Refused: empty or cut-off text, a non-object, a version other than 1, a negative or
    // fractional budget, a missing creditors array, and a creditor missing fields.
    const char* const refused[] = {
        "",
        "{",
        "[]",
        R"({"version":2,"budgetCents":0,"creditors":[]})",
        R"({"version":1,"budgetCents":-5,"creditors":[]})",
        R"({"version":1,"budgetCents":1.5,"creditors":[]})",
        R"({"version":1,"budgetCents":0})",
        R"({"version":1,"budgetCents":0,"creditors":[{"name":"A"}]})",
    };
    for (const char* text : refused) {
        EXPECT_EQ(ParsePlanSettings(text), std::nullopt) << text;
    }
}

TEST(PlanSettingsTest, TermsFollowCreditorsByNameAndAccount) {
    const CreditorCollection creditors = {
        {u"Bank", u"1", u"", 1000},
        {u"Bank", u"2", u"", 250},
        {u"Shop", u"", u"", 4294967295u},
    };
    const PlanSettings kept{5000, {{u"Bank", u"2", 1999, 2500}, {u"Gone", u"", 500, 100}}};
    // Bank/1 has no kept terms and gets rate 0. Bank/2 matches on both name and account. Balances
    // are amounts in cents: 250 becomes 25000, and 4294967295 becomes 429496729500, which needs 64
    // bits.
    const std::vector<PlanDebt> debts = PlanDebtsOf(creditors, kept);
    ASSERT_EQ(debts.size(), 3u);
    EXPECT_EQ(debts[0].rateHundredths, 0);
    EXPECT_EQ(debts[1].rateHundredths, 1999);
    EXPECT_EQ(debts[1].minimumCents, 2500);
    EXPECT_EQ(debts[1].balanceCents, 25000);
    EXPECT_EQ(debts[2].balanceCents, 429496729500);
    // A creditor no longer in the log drops out when the plan is kept again.
    const PlanSettings again = PlanSettingsOf(debts, kept.budgetCents);
    EXPECT_EQ(again.creditors.size(), 3u);
    EXPECT_EQ(again.creditors[1], (CreditorPlanTerms{u"Bank", u"2", 1999, 2500}));
}

TEST(PlanSettingsTest, TypedAmountsAndRates) {
    struct Case {
        std::u16string text;
        std::optional<std::int64_t> cents;
        std::optional<std::int64_t> rate;
    };
    // Both parsers accept digits with up to two decimals and surrounding spaces. Only the cents
    // parser accepts "$" and comma grouping, and only the rate parser accepts a trailing "%".
    // Three decimals, signs, a lone point, letters, a leading comma, exponents and overflow are
    // refused.
    const Case cases[] = {
        {u"25", 2500, 2500},
        {u"25.5", 2550, 2550},
        {u"$1,200.05", 120005, {}},
        {u" 0.07 ", 7, 7},
        {u"19.99%", {}, 1999},
        {u"1000", 100000, 100000},
        {u"1000.01", 100001, {}},
        {u"1.234", {}, {}},
        {u"-5", {}, {}},
        {u"", {}, {}},
        {u".", {}, {}},
        {u"12a", {}, {}},
        {u",5", {}, {}},
        {u"1e3", {}, {}},
        {u"99999999999999999999", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ParseCents(c.text), c.cents);
        EXPECT_EQ(ParseRateHundredths(c.text), c.rate);
    }
    // Trailing zeros are dropped: 750 shows as "7.5" and 700 as "7", while 5 keeps its leading
    // "0.05".
    EXPECT_EQ(RateText(1999), u"19.99");
    EXPECT_EQ(RateText(750), u"7.5");
    EXPECT_EQ(RateText(700), u"7");
    EXPECT_EQ(RateText(5), u"0.05");
}

} // namespace
