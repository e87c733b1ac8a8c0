/*
 * Tests the plan settings file and the typed entries that feed it. Settings go to JSON with
 * PlanSettingsJson and come back with ParsePlanSettings, or with ReadPlanSettings, which also
 * gives the exact problem text. PlanDebtsOf joins saved terms to a creditor log by name and
 * account, and WithPlanDebts folds edited debts back into the settings. The cases cover round
 * trips, version 1 files saved as version 2, keys the program doesn't write, refused values and
 * their messages, the largest accepted terms, and an oversized file loaded through
 * CreditorPlanFile.
 */
#include "plan/logic/PlanSettings.h"
#include "plan/logic/CreditorPlanFile.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanMatching.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallivant::plan {

using namespace test_support;

namespace {

TEST(PlanSettingsTest, JsonRoundTripKeepsEveryCharacterAndCent) {
    // Settings take a budget and a list of CreditorPlanTerms (name, account, rate in hundredths,
    // minimum). The first name holds a quote, CR LF and a non-ASCII letter, and the second
    // creditor is all empty and zero.
    PlanSettings settings{123456,
                          {{u"Caf\u00e9 \"Bank\"\r\n", u"12-34", 1999, 2500}, {u"", u"", 0, 0}}};
    EXPECT_EQ(ParsePlanSettings(PlanSettingsJson(settings)), settings);
    // Version 2 fields are added on top: months, extras, priorities at both ends of their range, a
    // promotion ending in June, and a limit on the first creditor only.
    settings.firstMonth = CalendarMonth(2027, 1);
    settings.debtFreeBy = CalendarMonth(2029, 12);
    settings.extraPayments = {{CalendarMonth(2027, 4), 150000, false},
                              {CalendarMonth(2027, 5), 5000, true}};
    settings.creditors[0].priority = 0;
    settings.creditors[1].priority = kMaxPlanPriority;
    settings.creditors[1].promoRateHundredths = 0;
    settings.creditors[1].promoEnds = CalendarMonth(2027, 6);
    settings.creditors[0].limitCents = 500001;
    EXPECT_EQ(ParsePlanSettings(PlanSettingsJson(settings)), settings);
    // A creditor with no limit has no key for one.
    const std::string json = PlanSettingsJson(settings);
    // The first "limitCents": 500001 is also the last "limitCents" in the text, so the other
    // creditor wrote no such key.
    EXPECT_EQ(json.find("\"limitCents\": 500001"), json.rfind("\"limitCents\""));
}

TEST(PlanSettingsTest, ALimitGoesFromTheFileThroughThePlanDebtsAndBack) {
    PlanSettings kept{0, {{u"Visa", u"4111", 1999, 2500}, {u"Loan", u"9", 500, 10000}}};
    kept.creditors[0].limitCents = 300000;
    // Log records hold a name, an account and a balance in whole units in the fourth field;
    // PlanDebtsOf turns that into cents (250 becomes 25000 further down).
    const CreditorCollection log = {{u"Loan", u"9", u"", 4000}, {u"Visa", u"4111", u"", 1000}};
    // Debts come out by name, Loan then Visa, and the limit follows Visa's name and account.
    const std::vector<PlanDebt> debts = PlanDebtsOf(log, kept);
    EXPECT_EQ(debts[0].limitCents, std::nullopt);
    EXPECT_EQ(debts[1].limitCents, 300000);
    // PlanSettingsOf builds settings from the debts and the given budget, and the limit stays on
    // the second creditor.
    EXPECT_EQ(PlanSettingsOf(debts, 0).creditors[1].limitCents, 300000);
}

TEST(PlanSettingsTest, AVersion1FileIsReadAndSavedBackAsVersion2WithOtherKeysKept) {
    // "priority" meant nothing in version 1: here it is another tool's, and
    // what this program writes under that name takes its place.
    const std::string version1 =
        R"({"version":1,"budgetCents":20000,"note":{"by":"another tool"},"creditors":[)"
        R"({"name":"Visa","account":"4111","rateHundredthsPercent":1999,"minimumCents":2500,)"
        R"("colour":"blue","priority":"high"},)"
        R"({"name":"Gone","account":"","rateHundredthsPercent":0,"minimumCents":0,"x":1}]})";
    // The read succeeds even though the file carries keys this program doesn't know, at both
    // levels.
    const std::optional<PlanSettings> read = ParsePlanSettings(version1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->budgetCents, 20000);
    // A version 1 "priority" is not read as a priority, so Visa starts without one.
    EXPECT_EQ(read->creditors.at(0).priority, std::nullopt);
    EXPECT_EQ(read->firstMonth, std::nullopt);

    const CreditorCollection log = {{u"Visa", u"4111", u"", 1000}, {u"Shop", u"", u"", 50}};
    // Shop is in the log with no kept terms, and Gone has kept terms but is not in the log.
    std::vector<PlanDebt> debts = PlanDebtsOf(log, *read);
    // Shown by name: Shop, then Visa.
    debts[1].priority = 1;
    // WithPlanDebts keeps the file's creditors in their order, updates the ones matched and adds
    // Shop at the end.
    PlanSettings saved = WithPlanDebts(*read, log, debts);
    saved.firstMonth = CalendarMonth(2027, 1);
    // The written file raises the version to 2 and puts the program's own keys first, in a fixed
    // order. An empty extras list is still written, while priority appears only where set. Each
    // creditor's other keys follow its own, with "high" replaced, and the top-level "note" comes
    // last.
    EXPECT_EQ(PlanSettingsJson(saved), R"({
  "version": 2,
  "budgetCents": 20000,
  "firstMonth": "2027-01",
  "extraPayments": [],
  "creditors": [
    {
      "name": "Visa",
      "account": "4111",
      "rateHundredthsPercent": 1999,
      "minimumCents": 2500,
      "priority": 1,
      "colour": "blue"
    },
    {
      "name": "Gone",
      "account": "",
      "rateHundredthsPercent": 0,
      "minimumCents": 0,
      "x": 1
    },
    {
      "name": "Shop",
      "account": "",
      "rateHundredthsPercent": 0,
      "minimumCents": 0
    }
  ],
  "note": {
    "by": "another tool"
  }
}
)");
    // Read again, the other keys are there once more.
    EXPECT_EQ(ParsePlanSettings(PlanSettingsJson(saved)), saved);
}

TEST(PlanSettingsTest, Version2KeysThatAreWrongAreNamed) {
    // Builds a version 2 file with one creditor, "Store". top goes after budgetCents and creditor
    // after minimumCents, so each case adds or repeats just one key.
    const auto file = [](const std::string& top, const std::string& creditor) {
        return R"({"version":2,"budgetCents":0)" + top +
               R"(,"creditors":[{"name":"Store","account":"","rateHundredthsPercent":0,)"
               R"("minimumCents":0)" +
               creditor + "}]}";
    };
    std::string tooMany;
    // i runs up to kMaxPlanExtraPayments inclusive, which gives one payment more than the limit.
    for (std::size_t i = 0; i <= kMaxPlanExtraPayments; ++i) {
        tooMany += (i == 0 ? "" : ",") +
                   std::string(R"({"month":"2027-01","amountCents":1,"recurring":true})");
    }
    // Each file with the exact problem it must produce. Entries in a list are counted from 1, and
    // a creditor is named in quotes. In the 1e400 case budgetCents appears twice, and the message
    // shows the later value is the one checked. A promotion needs both its rate and its end month.
    const std::pair<std::string, std::u16string> refused[] = {
        {R"({"version":3,"budgetCents":0,"creditors":[]})",
         u"\"version\" is 3, a later version than this program reads"},
        {R"({"version":0,"budgetCents":0,"creditors":[]})",
         u"\"version\" is 0, which no plan file has"},
        {file(R"(,"firstMonth":"2027-13")", ""),
         u"\"firstMonth\" is not a month written as YYYY-MM"},
        {file(R"(,"firstMonth":"9900-02")", ""),
         u"\"firstMonth\" is after 9900-01, the last month a plan can start in"},
        {file(R"(,"budgetCents":1e400)", ""), u"\"budgetCents\" is not a whole number"},
        {file(R"(,"debtFreeBy":202712)", ""), u"\"debtFreeBy\" is not a month written as YYYY-MM"},
        {file(R"(,"extraPayments":{})", ""), u"\"extraPayments\" is not a list"},
        {file(R"(,"extraPayments":[)" + tooMany + "]", ""),
         u"\"extraPayments\" holds more than 1000 payments"},
        {file(R"(,"extraPayments":[{"month":"2027-01","amountCents":-1,"recurring":false}])", ""),
         u"extra payment 1: \"amountCents\" is not from 0 to 100000000000000"},
        {file(R"(,"extraPayments":[{"month":"2027-01","amountCents":1,"recurring":"no"}])", ""),
         u"extra payment 1: \"recurring\" is not true or false"},
        {file(R"(,"extraPayments":[{"amountCents":1,"recurring":true}])", ""),
         u"extra payment 1: \"month\" is missing"},
        {file("", R"(,"priority":1.5)"),
         u"creditor 1 (\"Store\"): \"priority\" is not a whole number"},
        {file("", R"(,"priority":1000000)"),
         u"creditor 1 (\"Store\"): \"priority\" is not from 0 to 999999"},
        {file("", R"(,"promoRateHundredthsPercent":0)"),
         u"creditor 1 (\"Store\"): \"promoEnds\" is missing beside "
         u"\"promoRateHundredthsPercent\""},
        {file("", R"(,"promoEnds":"2027-06")"),
         u"creditor 1 (\"Store\"): \"promoRateHundredthsPercent\" is missing beside "
         u"\"promoEnds\""},
        {file("", R"(,"promoRateHundredthsPercent":0,"promoEnds":"June 2027")"),
         u"creditor 1 (\"Store\"): \"promoEnds\" is not a month written as YYYY-MM"},
        {file("", R"(,"limitCents":0)"),
         u"creditor 1 (\"Store\"): \"limitCents\" is not from 1 to 100000000000000"},
        {file("", R"(,"limitCents":-100)"),
         u"creditor 1 (\"Store\"): \"limitCents\" is not from 1 to 100000000000000"},
        {file("", R"(,"limitCents":"5000")"),
         u"creditor 1 (\"Store\"): \"limitCents\" is not a whole number"},
    };
    for (const auto& [text, problem] : refused) {
        // On failure, << text prints the file that gave the wrong message.
        EXPECT_EQ(ReadPlanSettings(text).problem, problem) << text;
    }
    // Every version 2 key at a valid value, all together, is accepted.
    const auto read = ParsePlanSettings(
        file(R"(,"firstMonth":"2027-01","extraPayments":[{"month":"2027-03","amountCents":100,)"
             R"("recurring":true}])",
             R"(,"priority":3,"promoRateHundredthsPercent":0,"promoEnds":"2027-06")"));
    ASSERT_TRUE(read);
    // 9900-01 is the last first month the file takes; 9900-02 was refused above.
    EXPECT_TRUE(ParsePlanSettings(file(R"(,"firstMonth":"9900-01")", "")));
    // Typed, a first month is refused where a plan would run past 9999.
    EXPECT_EQ(ParsePlanFirstMonth(u"Jan 9900"), CalendarMonth(9900, 1));
    EXPECT_EQ(ParsePlanFirstMonth(u"Feb 9900"), std::nullopt);
    EXPECT_EQ(ParsePlanFirstMonth(u"Dec 9999"), std::nullopt);
    // Extras keep their month, amount and recurring flag, and the promotion end and priority come
    // through on the creditor.
    EXPECT_EQ(read->extraPayments,
              (std::vector<ExtraPayment>{{CalendarMonth(2027, 3), 100, true}}));
    EXPECT_EQ(read->creditors[0].promoEnds, CalendarMonth(2027, 6));
    EXPECT_EQ(read->creditors[0].priority, 3);
}

TEST(PlanSettingsTest, TextThatIsNotOurSettingsIsRefusedSayingWhereAndWhy) {
    // Positions count lines and columns from 1. In the third case the last line is two spaces,
    // "budgetCents" with quotes, a colon, a space and 5: 18 characters, so the text ends at column
    // 19. In the last case the object and a space take 45 characters, so the second [ stands at
    // column 46. The creditor 3 message names "Visa" though its name comes last, while a name that
    // is not text is left out.
    const std::pair<const char*, std::u16string> refused[] = {
        {"", u"no JSON text at line 1, column 1"},
        {"{\n \"version\": 1,\n  \"budgetCents\": 5", u"no JSON text at line 3, column 19"},
        {"[]", u"the file holds no object of settings"},
        {R"({"budgetCents":0,"creditors":[]})", u"\"version\" is missing"},
        {R"({"version":"1","budgetCents":0,"creditors":[]})", u"\"version\" is not a whole number"},
        {R"({"version":1,"budgetCents":-5,"creditors":[]})",
         u"\"budgetCents\" is not from 0 to 100000000000000"},
        {R"({"version":1,"budgetCents":1.5,"creditors":[]})",
         u"\"budgetCents\" is not a whole number"},
        {R"({"version":1,"budgetCents":0})", u"\"creditors\" is missing"},
        {R"({"version":1,"budgetCents":0,"creditors":{}})", u"\"creditors\" is not a list"},
        {R"({"version":1,"budgetCents":0,"creditors":[{"name":"A","account":"",)"
         R"("rateHundredthsPercent":0,"minimumCents":0},1]})",
         u"creditor 2 is not an object"},
        {R"({"version":1,"budgetCents":0,"creditors":[{"name":"A"}]})",
         u"creditor 1 (\"A\"): \"account\" is missing"},
        {R"({"version":1,"budgetCents":0,"creditors":[{"name":"","account":"",)"
         R"("rateHundredthsPercent":0,"minimumCents":0},{"name":"B","account":"",)"
         R"("rateHundredthsPercent":0,"minimumCents":0},{"account":"","minimumCents":0,)"
         R"("rateHundredthsPercent":"19.99","name":"Visa"}]})",
         u"creditor 3 (\"Visa\"): \"rateHundredthsPercent\" is not a whole number"},
        {R"({"version":1,"budgetCents":0,"creditors":[{"name":1,"account":"",)"
         R"("rateHundredthsPercent":0,"minimumCents":0}]})",
         u"creditor 1: \"name\" is not text"},
        {R"({"version":1,"budgetCents":0,"creditors":[]} [])",
         u"no JSON text at line 1, column 46"},
    };
    for (const auto& [text, problem] : refused) {
        const PlanSettingsRead read = ReadPlanSettings(text);
        // A refused file gives no settings at all, not a partial set.
        EXPECT_EQ(read.settings, std::nullopt) << text;
        EXPECT_EQ(read.problem, problem) << text;
    }
    // The explicit length 16 keeps the zero byte and the braces after it. {"version":1} is 13
    // characters, so the zero sits at column 14.
    EXPECT_EQ(ReadPlanSettings(std::string_view("{\"version\":1}\0{}", 16)).problem,
              u"a zero byte at line 1, column 14");
}

TEST(PlanSettingsTest, TermsFollowCreditorsByNameAndAccount) {
    // Two creditors share the name Bank and differ only in account; the Shop balance is the
    // largest 32-bit unsigned value.
    const CreditorCollection creditors = {
        {u"Bank", u"1", u"", 1000},
        {u"Bank", u"2", u"", 250},
        {u"Shop", u"", u"", 4294967295u},
    };
    const PlanSettings kept{5000, {{u"Bank", u"2", 1999, 2500}, {u"Gone", u"", 500, 100}}};
    // Kept terms match on name and account together: Bank 1 has none and gets rate 0, while Bank 2
    // gets 1999 and 2500.
    const std::vector<PlanDebt> debts = PlanDebtsOf(creditors, kept);
    ASSERT_EQ(debts.size(), 3u);
    EXPECT_EQ(debts[0].rateHundredths, 0);
    EXPECT_EQ(debts[1].rateHundredths, 1999);
    EXPECT_EQ(debts[1].minimumCents, 2500);
    EXPECT_EQ(debts[1].balanceCents, 25000);
    // 4294967295 times 100 is 429496729500 cents, which needs a 64-bit balance.
    EXPECT_EQ(debts[2].balanceCents, 429496729500);
    // Terms of a creditor no longer in the log stay for one that comes back.
    const PlanSettings again = WithPlanDebts(kept, creditors, debts);
    // Four entries: the two kept ones first, in their order, then two added for Bank 1 and Shop.
    EXPECT_EQ(again.creditors.size(), 4u);
    EXPECT_EQ(again.creditors[0], (CreditorPlanTerms{u"Bank", u"2", 1999, 2500}));
    EXPECT_EQ(again.creditors[1], kept.creditors[1]);
}

TEST(PlanSettingsTest, TypedAmountsAndRates) {
    struct Case {
        std::u16string text;
        std::optional<std::int64_t> cents;
        std::optional<std::int64_t> rate;
    };
    // Each text with what ParseCents and ParseRateHundredths give, empty where refused. Cents take
    // a dollar sign and thousands commas, and a rate takes a percent sign. Both allow spaces
    // around the number and at most two decimals. "1000.01" passes only as cents, since rates end
    // at 1000.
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
        // The cases are all ASCII, so narrowing each char16_t keeps the trace readable.
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ParseCents(c.text), c.cents);
        EXPECT_EQ(ParseRateHundredths(c.text), c.rate);
    }
    // RateText drops trailing zeros, and the point when no decimals are left, but keeps a leading
    // zero.
    EXPECT_EQ(RateText(1999), u"19.99");
    EXPECT_EQ(RateText(750), u"7.5");
    EXPECT_EQ(RateText(700), u"7");
    EXPECT_EQ(RateText(5), u"0.05");
}

// A plan file with one creditor on the given terms.
std::string PlanText(const std::string& budget, const std::string& rate,
                     const std::string& minimum) {
    // Values go in unquoted, so any JSON token, including out-of-range numbers, can be tried in
    // each field.
    return R"({"version":1,"budgetCents":)" + budget +
           R"(,"creditors":[{"name":"A","account":"","rateHundredthsPercent":)" + rate +
           R"(,"minimumCents":)" + minimum + "}]}";
}

TEST(PlanSettingsTest, TermsBeyondWhatTheWindowTakesAreRefusedWhenRead) {
    const std::string cents = std::to_string(kMaxPlanCents);
    const std::string rate = std::to_string(kMaxPlanRateHundredths);
    const std::string centsAbove = std::to_string(kMaxPlanCents + 1);
    const std::string rateAbove = std::to_string(kMaxPlanRateHundredths + 1);
    // The largest signed and unsigned 64-bit values, far above every limit.
    const std::string nearTop = "9223372036854775807";
    const std::string unsignedTop = "18446744073709551615";
    // The window takes no more either.
    EXPECT_EQ(ParseCents(u"1000000000000"), kMaxPlanCents);
    EXPECT_EQ(ParseCents(u"1000000000000.01"), std::nullopt);
    EXPECT_EQ(ParseRateHundredths(u"1000"), kMaxPlanRateHundredths);
    EXPECT_EQ(ParseRateHundredths(u"1000.01"), std::nullopt);

    const auto largest = ParsePlanSettings(PlanText(cents, rate, cents));
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->budgetCents, kMaxPlanCents);
    EXPECT_EQ(largest->creditors.at(0),
              (CreditorPlanTerms{u"A", u"", kMaxPlanRateHundredths, kMaxPlanCents}));
    // Each text puts one field one above its limit, or a 64-bit extreme in one field; every one is
    // refused.
    const std::string beyond[] = {
        PlanText(centsAbove, rate, cents), PlanText(cents, rateAbove, cents),
        PlanText(cents, rate, centsAbove), PlanText(nearTop, "0", "0"),
        PlanText("0", nearTop, "0"),       PlanText("0", "0", nearTop),
        PlanText("0", unsignedTop, "0"),
    };
    for (const std::string& text : beyond) {
        EXPECT_EQ(ParsePlanSettings(text), std::nullopt) << text;
    }

    // The largest terms keep the plan's sums inside 64 bits, the sanitizer
    // build checks, on the largest debt a log can hold.
    const CreditorCollection creditors(3, CreditorRecord{u"A", u"", u"", 0xFFFFFFFFu});
    PlanSettings three = *largest;
    three.creditors.resize(3, three.creditors[0]);
    const std::vector<PlanDebt> debts = PlanDebtsOf(creditors, three);
    // PlanProblem finds nothing wrong with these debts and the largest budget.
    ASSERT_EQ(PlanProblem(debts, kMaxPlanCents), std::nullopt);
    const PlanOutcome outcome = RunPlan(debts, kMaxPlanCents, PlanStrategy::Avalanche);
    EXPECT_TRUE(outcome.finished);
    // Each minimum alone exceeds its balance, so the first month clears everything.
    EXPECT_EQ(outcome.months, 1);
}

TEST(PlanSettingsTest, KeysThisProgramDoesNotWriteAreKeptAsTheyAre) {
    // Unknown keys at any level are kept as JSON text in the otherKeys of the settings or creditor
    // they sit in, even when they nest names the program uses.
    const auto settings = ParsePlanSettings(
        R"({"x":[{"y":[1,{"name":5}]}],"version":1,"budgetCents":7,"creditors":[)"
        R"({"name":"A","z":{"minimumCents":-1},"account":"1","rateHundredthsPercent":2,)"
        R"("minimumCents":3,"w":null}],"v":"s"})");
    PlanSettings expected{7, {{u"A", u"1", 2, 3}}};
    // Values are kept compact as written: strings with their quotes, null as null.
    expected.otherKeys = {{"v", R"("s")"}, {"x", R"([{"y":[1,{"name":5}]}])"}};
    expected.creditors[0].otherKeys = {{"w", "null"}, {"z", R"({"minimumCents":-1})"}};
    EXPECT_EQ(settings, expected);
    // A known key of the wrong type is refused rather than kept among the other keys.
    EXPECT_EQ(ParsePlanSettings(R"({"version":1,"budgetCents":[0],"creditors":[]})"), std::nullopt);
}

TEST(PlanSettingsTest, APlanFileLargerThanAPlanCanBeIsNotReadAndSaysSo) {
    const TempDirectory folder;
    const std::string plan = PlanText("100", "1999", "2500");
    // Spaces pad the text to exactly kMaxPlanFileBytes, which is still read.
    std::string text = plan + std::string(kMaxPlanFileBytes - plan.size(), ' ');
    EXPECT_TRUE(ParsePlanSettings(text).has_value());
    folder.Write(kPlanFileName, std::vector<std::uint8_t>(text.begin(), text.end()));
    CreditorPlanFile file(folder.Path());
    PlanSettings settings;
    EXPECT_TRUE(file.Load(settings).loaded);
    EXPECT_EQ(settings.budgetCents, 100);

    // One more byte goes past the limit and is refused, both as text and as a file.
    text += ' ';
    EXPECT_EQ(ParsePlanSettings(text), std::nullopt);
    folder.Write(kPlanFileName, std::vector<std::uint8_t>(text.begin(), text.end()));
    CreditorPlanFile tooLarge(folder.Path());
    const FileLoadResult result = tooLarge.Load(settings);
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.error, u"creditor-plan.json: the file is larger than a plan can be (over 4 "
                            u"MB). The plan starts empty; the old file will be kept beside it "
                            u"when the plan is next saved.");
    // A failed load empties settings instead of leaving the budget of 100 from the earlier load.
    EXPECT_EQ(settings, PlanSettings{});
    // The oversized file is marked to be kept beside the next save, as the message tells.
    EXPECT_TRUE(tooLarge.file().KeepsFileBeforeNextSave());
}

} // namespace

} // namespace tallivant::plan
