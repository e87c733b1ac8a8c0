/*
 * Tests how plan terms are matched to creditor records and kept in step when records change.
 * MatchPlanTerms gives each log record an optional index into the settings' creditors, going by
 * name, account number and how many alike come before it. PlanDebtsOf turns the log and the terms
 * into the debts the plan runs on, and WithPlanDebts writes edited debts back. MovePlanTerms and
 * RemovePlanTerms update the terms after a record is edited or deleted. The sort test checks that
 * the log's order does not change the plan.
 */
#include "plan/logic/PlanMatching.h"
#include "plan/logic/PlanReport.h"
#include "plan/logic/PlanSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tallivant::plan {

using namespace test_support;

namespace {

// Terms told apart by their rate alone.
CreditorPlanTerms TermsAt(std::u16string name, std::u16string account, std::int64_t rate) {
    // Every terms built here share the same last value, so RatesOf can tell them apart by the rate
    // alone.
    return {std::move(name), std::move(account), rate, 100};
}

// Each record's rate in log order as the plan finds it; -1 for none.
std::vector<std::int64_t> RatesOf(const CreditorCollection& log, const PlanSettings& settings) {
    std::vector<std::int64_t> rates;
    for (const auto& matched : MatchPlanTerms(log, settings)) {
        // A record with no matched terms shows as -1, a rate no test uses.
        rates.push_back(matched ? settings.creditors[*matched].rateHundredths : -1);
    }
    return rates;
}

TEST(PlanMatchingTest, TheNthCreditorAlikeHasTheNthTermsAlike) {
    // Visa 42 is told from Visa 41 by its account number alone, and finds its terms even though
    // they come fourth in the list.
    const CreditorCollection log = {{u"Visa", u"41", u"", 10},
                                    {u"Bank", u"", u"", 20},
                                    {u"Visa", u"41", u"", 30},
                                    {u"Visa", u"41", u"", 40},
                                    {u"Visa", u"42", u"", 50}};
    const PlanSettings settings{0,
                                {TermsAt(u"Visa", u"41", 1), TermsAt(u"Gone", u"", 2),
                                 TermsAt(u"Visa", u"41", 3), TermsAt(u"Visa", u"42", 4)}};
    // The third Visa 41 has no terms of its own; Gone's belong to no one.
    EXPECT_EQ(RatesOf(log, settings), (std::vector<std::int64_t>{1, -1, 3, -1, 4}));
}

TEST(PlanMatchingTest, ThePlanIsTheSameWhateverOrderTheLogIsIn) {
    // Equal rates, equal amounts and no priorities: every strategy meets ties,
    // which only the plan's own order may break. The two cards alike are told
    // apart by their order alone, which no sort of the log may change; here
    // they are alike in every column.
    const CreditorCollection log = {{u"Visa", u"9", u"PO Box 4", 1500},
                                    {u"Card", u"", u"Main St", 1500},
                                    {u"Visa", u"1", u"", 700},
                                    {u"Store", u"77", u"Elm", 700},
                                    {u"Card", u"", u"Main St", 1500}};
    // Only Store gets a priority, so YourOrder meets one numbered debt and four blanks.
    PlanSettings settings{40000,
                          {TermsAt(u"Visa", u"1", 1999), TermsAt(u"Visa", u"9", 1999),
                           TermsAt(u"Card", u"", 1999), TermsAt(u"Store", u"77", 1200),
                           TermsAt(u"Card", u"", 2400)}};
    settings.creditors[3].priority = 1;
    // The debts come out in the order shown below, not log order. Visa 1 comes before Visa 9
    // although the log lists Visa 9 first.
    const std::vector<PlanDebt> debts = PlanDebtsOf(log, settings);
    const std::vector<std::u16string> shown = {u"Card", u"Card", u"Store", u"Visa", u"Visa"};
    for (std::size_t i = 0; i < debts.size(); ++i) {
        EXPECT_EQ(debts[i].name, shown[i]);
    }
    EXPECT_EQ(debts[4].accountNumber, u"9");
    const PlanResults results = ComputePlan(debts, PlanBudget(40000, 24300));

    using Less = std::function<bool(const CreditorRecord&, const CreditorRecord&)>;
    // One comparator per record column. Each compares a single column, so records equal in it are
    // left to stable_sort.
    const Less byColumn[] = {
        [](const auto& a, const auto& b) { return a.creditorName < b.creditorName; },
        [](const auto& a, const auto& b) { return a.accountNumber < b.accountNumber; },
        [](const auto& a, const auto& b) { return a.mailingAddresses < b.mailingAddresses; },
        [](const auto& a, const auto& b) { return a.amountOwed < b.amountOwed; },
    };
    // Each column is sorted both ways, eight orders in all. SCOPED_TRACE labels them column * 2 +
    // descending: column 2 descending is 5.
    for (std::size_t column = 0; column < std::size(byColumn); ++column) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(column * 2 + descending);
            CreditorCollection sorted = log;
            // Sorts keep creditors alike in their order, as the log's do.
            std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
                return descending ? byColumn[column](b, a) : byColumn[column](a, b);
            });
            // The debts must be equal in full, down to which Card holds the 1999 rate and which
            // the 2400.
            EXPECT_EQ(PlanDebtsOf(sorted, settings), debts);
            const PlanResults again =
                ComputePlan(PlanDebtsOf(sorted, settings), PlanBudget(40000, 24300));
            EXPECT_EQ(PlanComparisonRows(again), PlanComparisonRows(results));
            EXPECT_EQ(again.yourOrder.order, results.yourOrder.order);
        }
    }
    // Blank priorities follow the numbered ones in the order shown.
    EXPECT_EQ(results.yourOrder.order, (std::vector<std::size_t>{2, 0, 1, 3, 4}));
}

TEST(PlanMatchingTest, AnEditCarriesTheTermsAndADeleteTakesThemAway) {
    const CreditorRecord visa{u"Visa", u"41", u"", 10};
    const CreditorRecord store{u"Store", u"", u"", 20};
    const CreditorRecord gold{u"Gold", u"1", u"", 30};
    // row is the index edited, now its new record, rates the rate each record shows afterward, and
    // kept the number of terms left in the settings.
    struct Case {
        const char* what;
        CreditorCollection log;
        std::vector<CreditorPlanTerms> terms;
        std::size_t row;
        CreditorRecord now;
        // Each record's rate after the edit, in log order.
        std::vector<std::int64_t> rates;
        std::size_t kept;
    };
    // When Gold is made alike with one before it, the case expects the earlier Gold to show a rate
    // of 0. That way the moved terms still land on the second Gold, and two terms are kept.
    const Case cases[] = {
        {"renamed",
         {visa, store},
         {TermsAt(u"Visa", u"41", 1), TermsAt(u"Store", u"", 2)},
         0,
         gold,
         {1, 2},
         2},
        {"the first of two alike",
         {visa, store, visa},
         {TermsAt(u"Visa", u"41", 1), TermsAt(u"Visa", u"41", 3)},
         0,
         gold,
         {1, -1, 3},
         2},
        {"the second of two alike",
         {visa, store, visa},
         {TermsAt(u"Visa", u"41", 1), TermsAt(u"Visa", u"41", 3)},
         2,
         gold,
         {1, -1, 3},
         2},
        {"made alike with one after it",
         {store, gold},
         {TermsAt(u"Store", u"", 2), TermsAt(u"Gold", u"1", 5)},
         0,
         gold,
         {2, 5},
         2},
        {"made alike with one before it that has no terms",
         {gold, store},
         {TermsAt(u"Store", u"", 2)},
         1,
         gold,
         {0, 2},
         2},
        {"without terms: nothing moves",
         {visa, store},
         {TermsAt(u"Store", u"", 2)},
         0,
         gold,
         {-1, 2},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreditorCollection log = c.log;
        // The old record is kept so MovePlanTerms can find the terms that were matched to it
        // before the edit.
        const CreditorRecord was = log[c.row];
        log[c.row] = c.now;
        PlanSettings settings{0, c.terms};
        // The expected return is whether the edited row shows terms afterward. Only the case
        // without terms expects false.
        EXPECT_EQ(MovePlanTerms(settings, log, c.row, was), c.rates[c.row] > 0);
        EXPECT_EQ(RatesOf(log, settings), c.rates);
        EXPECT_EQ(settings.creditors.size(), c.kept);
    }

    // Keys of other tools go along; a delete takes the terms and those keys away.
    PlanSettings settings{0, {TermsAt(u"Visa", u"41", 1), TermsAt(u"Visa", u"41", 3)}};
    // otherKeys values are raw JSON text, here a quoted string.
    settings.creditors[1].otherKeys = {{"colour", "\"blue\""}};
    CreditorCollection log = {visa, store, visa};
    log[2] = gold;
    // Editing the second Visa to Gold moves its terms to the end of the list, and the other keys
    // go with them.
    ASSERT_TRUE(MovePlanTerms(settings, log, 2, visa));
    EXPECT_EQ(settings.creditors.back().name, u"Gold");
    EXPECT_EQ(settings.creditors.back().otherKeys, (PlanOtherKeys{{"colour", "\"blue\""}}));
    log = {visa, store, visa};
    settings.creditors = {TermsAt(u"Visa", u"41", 1), TermsAt(u"Visa", u"41", 3)};
    log.erase(log.begin());
    // Deleting the first Visa drops the first Visa 41 terms, so the surviving Visa keeps rate 3.
    // Store has no terms, so the second remove returns false.
    ASSERT_TRUE(RemovePlanTerms(settings, log, 0, visa));
    EXPECT_EQ(RatesOf(log, settings), (std::vector<std::int64_t>{-1, 3}));
    EXPECT_FALSE(RemovePlanTerms(settings, log, 0, store));
}

TEST(PlanMatchingTest, TermsTypedAreKeptInPlaceWithEveryOtherKeyAndNoneIsLost) {
    const CreditorCollection log = {
        {u"Visa", u"41", u"", 10}, {u"Bank", u"", u"", 20}, {u"Visa", u"41", u"", 30}};
    PlanSettings settings{0, {TermsAt(u"Gone", u"", 7), TermsAt(u"Visa", u"41", 1)}};
    settings.creditors[0].otherKeys = {{"a", "1"}};
    settings.creditors[1].otherKeys = {{"b", "2"}};
    std::vector<PlanDebt> debts = PlanDebtsOf(log, settings);
    ASSERT_EQ(debts.size(), 3u);
    // Bank, then the two Visas in log order.
    debts[0].rateHundredths = 11;
    debts[1].rateHundredths = 12;
    debts[2].rateHundredths = 13;
    // The Visa 41 terms are updated in place and Gone's are left as they were. New terms are added
    // for Bank and for the second Visa, four in all.
    const PlanSettings saved = WithPlanDebts(settings, log, debts);
    ASSERT_EQ(saved.creditors.size(), 4u);
    EXPECT_EQ(saved.creditors[0], settings.creditors[0]);
    EXPECT_EQ(saved.creditors[1].rateHundredths, 12);
    EXPECT_EQ(saved.creditors[1].otherKeys, settings.creditors[1].otherKeys);
    EXPECT_EQ(RatesOf(log, saved), (std::vector<std::int64_t>{12, 11, 13}));
    // Reading the saved terms back gives exactly the edited debts.
    EXPECT_EQ(PlanDebtsOf(log, saved), debts);
}

} // namespace

} // namespace tallivant::plan
