/*
 * Tests how creditor amounts are read from text, how a record becomes its four row texts, and how
 * totals are summed and shown. The amount scanner is driven by a case table and an output
 * prefilled with a sentinel, so the tests see both whether it accepts a text and whether it writes
 * anything when it refuses one. The total cases go past the 32-bit range, so both the shown total
 * and the numeric total must be summed in a wider type.
 */
#include "creditors/logic/CreditorList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallivant::creditors {

using namespace test_support;

namespace {

// Sets only the name and the amount; every other field keeps its default.
CreditorRecord Creditor(std::u16string name, std::uint32_t amount) {
    CreditorRecord record;
    record.creditorName = std::move(name);
    record.amountOwed = amount;
    return record;
}

} // namespace

TEST(CreditorListTest, AnAmountIsDigitsOnlyAndNeverReadInPart) {
    struct Case {
        std::u16string text;
        std::optional<std::uint32_t> amount;
    };
    // Accepted texts are plain ASCII digits of any length, leading zeros included, whose value
    // fits in 32 bits. Empty text, signs, spaces, separators, letters, non-ASCII digits and values
    // above 4294967295 are refused.
    const Case cases[] = {
        {u"0", 0u},
        {u"250", 250u},
        {u"007", 7u},
        {u"2147483648", 2147483648u},
        {u"4294967295", 4294967295u},
        {u"0000000000004294967295", 4294967295u},
        {u"", std::nullopt},
        {u"4294967296", std::nullopt},
        {u"99999999999999999999999", std::nullopt},
        {u"-5", std::nullopt},
        {u"-0", std::nullopt},
        {u"+5", std::nullopt},
        {u" 5", std::nullopt},
        {u"5 ", std::nullopt},
        {u"12abc", std::nullopt},
        {u"1,000", std::nullopt},
        {u"\xFF11", std::nullopt}, // a full-width digit one
    };
    for (const Case& c : cases) {
        // 77 is a sentinel: a refused text must leave the output as it was, so a scanner that
        // stored part of a value before refusing it would fail here.
        std::uint32_t amount = 77;
        const bool read = ScanAmountOwed(c.text, amount);
        // Copies each code unit into a char, only to name the case in a failure message.
        const std::string label(c.text.begin(), c.text.end());
        EXPECT_EQ(read, c.amount.has_value()) << label;
        EXPECT_EQ(amount, c.amount.value_or(77u)) << label;
    }
}

TEST(CreditorListTest, RowTexts) {
    CreditorRecord record;
    record.creditorName = u"Bank";
    record.accountNumber = u"0042-17";
    record.mailingAddresses = u"PO Box 1";
    // The largest amount and 2147483648 show the text is unsigned, with no sign flip past
    // 2147483647.
    record.amountOwed = 4294967295u;
    EXPECT_EQ(CreditorRecordTexts(record),
              (CreditorRowTexts{u"Bank", u"0042-17", u"PO Box 1", u"4294967295"}));
    record.amountOwed = 2147483648u;
    EXPECT_EQ(CreditorRecordTexts(record)[3], u"2147483648");
    record.amountOwed = 0;
    EXPECT_EQ(CreditorRecordTexts(record)[3], u"0");

    // Rows come out in collection order and are not sorted, so "b" stays first.
    const CreditorCollection creditors = {Creditor(u"b", 250), Creditor(u"a", 7)};
    const std::vector<CreditorRowTexts> rows = FillCreditorList(creditors);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], u"b");
    EXPECT_EQ(rows[1][3], u"7");
    EXPECT_TRUE(FillCreditorList({}).empty());
}

TEST(CreditorListTest, TotalIsShownInFull) {
    struct Case {
        CreditorCollection creditors;
        std::u16string expected;
    };
    // 4294967295 + 1 gives 4294967296, and 3 × 4294967295 gives 12884901885. Both lie past 32
    // bits.
    const Case cases[] = {
        {{}, u"0"},
        {{Creditor(u"a", 250)}, u"250"},
        {{Creditor(u"a", 2147483648u), Creditor(u"b", 2147483647u)}, u"4294967295"},
        {{Creditor(u"a", 4294967295u), Creditor(u"b", 1)}, u"4294967296"},
        {{Creditor(u"a", 4294967295u), Creditor(u"b", 4294967295u), Creditor(u"c", 4294967295u)},
         u"12884901885"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateTotal(c.creditors), c.expected);
    }
    // The numeric total for two maximal amounts is 2 × 4294967295 = 8589934590.
    EXPECT_EQ(CreditorTotal({Creditor(u"a", 4294967295u), Creditor(u"b", 4294967295u)}),
              8589934590u);
}

} // namespace tallivant::creditors
