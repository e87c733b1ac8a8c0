#include "creditors/logic/CreditorList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(CreditorListTest, AnAmountIsDigitsOnlyAndNeverReadInPart) {
    struct Case {
        std::u16string text;
        std::optional<std::uint32_t> amount;
    };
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
        std::uint32_t amount = 77;
        const bool read = ScanAmountOwed(c.text, amount);
        const std::string label(c.text.begin(), c.text.end());
        EXPECT_EQ(read, c.amount.has_value()) << label;
        EXPECT_EQ(amount, c.amount.value_or(77u)) << label;
    }
}
