/*
 * Tests that SortCreditors orders records by name, compared as raw UTF-16 code units, and keeps
 * records with equal names in their original order. One test checks hand-picked lists. Another
 * runs thousands of random lists through both SortCreditors and a reference pass-wise swap sort
 * and requires identical results. In that test each record gets a serial amount, so two records
 * with the same name still compare unequal, and any reordering of ties makes the collections
 * differ.
 */
#include "creditors/logic/CreditorOrder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tallivant::creditors {

using namespace test_support;

namespace {

// Amount and account default to zero and empty, so each test sets only what it checks.
CreditorRecord Creditor(std::u16string name, std::uint32_t amount = 0,
                        std::u16string account = u"") {
    CreditorRecord record;
    record.creditorName = std::move(name);
    record.accountNumber = std::move(account);
    record.amountOwed = amount;
    return record;
}

std::vector<std::u16string> Names(const CreditorCollection& creditors) {
    std::vector<std::u16string> names;
    for (const CreditorRecord& record : creditors) {
        names.push_back(record.creditorName);
    }
    return names;
}

TEST(CreditorOrderTest, SortsByCodeUnitKeepingEqualNamesInFileOrder) {
    CreditorCollection creditors = {Creditor(u"b"), Creditor(u"B"), Creditor(u"a"), Creditor(u"")};
    SortCreditors(creditors);
    // By code unit the empty name comes first, and "B" (0x42) comes before "a" (0x61).
    EXPECT_EQ(Names(creditors), (std::vector<std::u16string>{u"", u"B", u"a", u"b"}));

    creditors = {Creditor(u"Visa", 1, u"first"),
                 Creditor(u"Amex"),
                 Creditor(u"Visa", 2, u"second"),
                 Creditor(u"Vis"),
                 Creditor(u"\xFF21"),
                 Creditor(u"\xD83D\xDE00")};
    // The unit 0xD83D is below 0xFF21, so the pair sorts first by code unit, whatever it encodes.
    // "Vis" is a prefix of "Visa" and so comes before it.
    SortCreditors(creditors);
    EXPECT_EQ(Names(creditors), (std::vector<std::u16string>{u"Amex", u"Vis", u"Visa", u"Visa",
                                                             u"\xD83D\xDE00", u"\xFF21"}));
    // The two "Visa" records keep their input order, which the account numbers show.
    EXPECT_EQ(creditors[2].accountNumber, u"first");
    EXPECT_EQ(creditors[3].accountNumber, u"second");
}

// Passes over adjacent pairs, swapping a pair whose earlier name is greater,
// until a pass makes no swap.
void PassWiseSwapSort(CreditorCollection& creditors) {
    // Units are compared as unsigned 16-bit values. When one name is a prefix of the other, the
    // shorter is smaller. Only a strictly greater name causes a swap, so equal names never pass
    // each other and the reference sort is stable.
    auto greater = [](const std::u16string& a, const std::u16string& b) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] != b[i]) {
                return static_cast<std::uint16_t>(a[i]) > static_cast<std::uint16_t>(b[i]);
            }
        }
        return a.size() > b.size();
    };
    // Keeps passing until a whole pass makes no swap.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 1; i < creditors.size(); ++i) {
            if (greater(creditors[i - 1].creditorName, creditors[i].creditorName)) {
                std::swap(creditors[i - 1], creditors[i]);
                swapped = true;
            }
        }
    }
}

TEST(CreditorOrderTest, SameOrderAsPassWiseSwaps) {
    // The names with embedded null units are built with explicit lengths so the literal is not cut
    // at the null. "a", "a\0" and "a\0b" then differ by length and content, not by a terminator.
    const std::u16string names[] = {u"",
                                    u"a",
                                    u"A",
                                    u"ab",
                                    u"b",
                                    u"Z",
                                    std::u16string(u"a\0b", 3),
                                    std::u16string(u"a\0", 2),
                                    u"abcdX",
                                    u"abcdY",
                                    std::u16string(u"abcd\0", 5),
                                    u"\xD83D\xDE00",
                                    u"\xFF21"};
    // A fixed seed makes every round reproducible.
    std::mt19937 random(5150);
    for (int round = 0; round < 3000; ++round) {
        // Every 50th round draws up to 100 records, the others up to 14. Both ranges include the
        // empty list.
        CreditorCollection creditors(
            std::uniform_int_distribution<std::size_t>(0, round % 50 == 0 ? 100 : 14)(random));
        std::uint32_t serial = 0;
        for (CreditorRecord& record : creditors) {
            record.creditorName =
                names[std::uniform_int_distribution<std::size_t>(0, std::size(names) - 1)(random)];
            record.amountOwed = serial++; // tells equal names apart
        }
        CreditorCollection sorted = creditors;
        SortCreditors(sorted);
        PassWiseSwapSort(creditors);
        // ASSERT stops at the first round that differs and names it.
        ASSERT_EQ(sorted, creditors) << "round " << round;
    }
}

} // namespace

} // namespace tallivant::creditors
