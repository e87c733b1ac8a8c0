/*
 * Checks OrderedCollection against std::vector. The collection keeps its records in slot storage
 * (slotRecords) and lists their slot indices in order (slots). As a result, reorder rearranges
 * only the indices, while a copy lays its records out in its own order. A seeded random test
 * compares the two after every push, erase, reorder, in-place edit and copy, and checks that the
 * slots stay a permutation.
 */
#include "core/OrderedCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = OrderedCollection<std::string>;

std::vector<std::string> InOrder(const Texts& texts) {
    return {texts.begin(), texts.end()};
}

// Every slot is used by exactly one position, so the storage has no holes and
// no record is reachable twice.
void ExpectSlotsArePermutation(const Texts& texts) {
    ASSERT_EQ(texts.slotRecords().size(), texts.size());
    const std::set<std::uint32_t> used(texts.slots().begin(), texts.slots().end());
    EXPECT_EQ(used.size(), texts.size());
    if (!used.empty()) {
        // size distinct unsigned indices whose largest is size - 1 can only be 0 to size - 1, each
        // exactly once.
        EXPECT_EQ(*used.rbegin(), texts.size() - 1);
    }
}

// Random edits, reorders and copies, compared after every step with a plain
// vector that moves its elements.
TEST(OrderedCollectionTest, BehavesLikeAVectorThroughEditsReordersAndCopies) {
    // A fixed seed keeps every run, and any failure, repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Texts texts;
        std::vector<std::string> model;
        int next = 0;
        for (int step = 0; step < 60; ++step) {
            // 0 and 1 both push, so pushes come twice as often as other steps. 2 erases, 3
            // reorders, 4 edits in place and 5 copies; an empty model always pushes.
            const int what = std::uniform_int_distribution<int>(0, 5)(random);
            if (what <= 1 || model.empty()) {
                const std::string text = "r" + std::to_string(next++);
                texts.push_back(text);
                model.push_back(text);
            } else if (what == 2) {
                const auto at =
                    std::uniform_int_distribution<std::size_t>(0, model.size() - 1)(random);
                const auto it = texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(at));
                // erase returns an iterator to the record that took the erased position, so its
                // distance from begin is the erased index.
                EXPECT_EQ(it - texts.begin(), static_cast<std::ptrdiff_t>(at));
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (what == 3) {
                std::vector<std::size_t> order(model.size());
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), random);
                // Position i takes the record that was at order[i], which is how the model is
                // rebuilt below.
                texts.reorder(order);
                std::vector<std::string> moved;
                for (const std::size_t k : order) {
                    moved.push_back(model[k]);
                }
                model = moved;
            } else if (what == 4) {
                const auto at =
                    std::uniform_int_distribution<std::size_t>(0, model.size() - 1)(random);
                texts[at] += "'";
                model[at] += "'";
            } else {
                const Texts copy = texts;
                EXPECT_EQ(copy, texts);
                // A copy lies in memory in its own order.
                EXPECT_EQ(copy.slotRecords(), model);
                texts = copy;
            }
            ASSERT_EQ(InOrder(texts), model) << "round " << round << " step " << step;
            ExpectSlotsArePermutation(texts);
        }
    }
}

TEST(OrderedCollectionTest, EqualityFollowsTheOrderNotTheStorage) {
    Texts ab = {"a", "b"};
    const Texts ba = {"b", "a"};
    EXPECT_NE(ab, ba);
    // Swapping the order without moving storage makes ab equal ba, because equality compares
    // records in order.
    ab.reorder({1, 0});
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(ab.slotRecords(), (std::vector<std::string>{"a", "b"})); // nothing moved
    EXPECT_EQ(ab.front(), "b");
    EXPECT_EQ(ab.back(), "a");
    EXPECT_EQ(Texts(2, "x"), (Texts{"x", "x"}));
    EXPECT_NE(Texts(2, "x"), (Texts{"x"}));
}

} // namespace
