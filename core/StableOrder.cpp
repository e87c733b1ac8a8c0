#include "core/StableOrder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kDigitBits = 8;
constexpr int kDigits = 64 / kDigitBits;
constexpr std::size_t kRadix = std::size_t{1} << kDigitBits;

struct Item {
    std::uint64_t key;
    std::size_t position;
};

std::size_t DigitOf(std::uint64_t key, int digit) {
    return static_cast<std::size_t>((key >> (digit * kDigitBits)) & (kRadix - 1));
}

// Scratch kept between orderings on a thread. A page sorts after every
// change; giving the memory back each time would make the next sort fault
// every page of it in again, which for a long log costs more than the sort.
struct Scratch {
    std::vector<Item> table;
    std::vector<Item> spare;
    std::vector<std::size_t> order;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Room for n items; what is there is overwritten before it is read, so the
// table only ever grows and is never cleared.
Item* Room(std::vector<Item>& table, std::size_t n) {
    if (table.size() < n) {
        table.resize(n);
    }
    return table.data();
}

using DigitCounts = std::array<std::array<std::uint32_t, kRadix>, kDigits>;

// How often each value of the listed digits occurs in items[0, n).
void CountDigits(const Item* items, std::size_t n, const int* digits, int digitCount,
                 DigitCounts& counts) {
    for (int d = 0; d < digitCount; ++d) {
        counts[static_cast<std::size_t>(digits[d])].fill(0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (int d = 0; d < digitCount; ++d) {
            ++counts[static_cast<std::size_t>(digits[d])][DigitOf(items[i].key, digits[d])];
        }
    }
}

// Orders items[0, n) stably by the listed digits (each of which differs
// between some of the keys), least significant first, given their counts: each pass is stable, so
// after the last one the keys are in order and equal keys in their first order. spare is scratch of
// the same size; the result ends in items.
void SortByDigits(Item* items, Item* spare, std::size_t n, const int* digits, int digitCount,
                  DigitCounts& counts) {
    Item* from = items;
    Item* to = spare;
    for (int d = 0; d < digitCount; ++d) {
        const int digit = digits[d];
        std::array<std::uint32_t, kRadix>& count = counts[static_cast<std::size_t>(digit)];
        std::uint32_t next = 0;
        for (std::uint32_t& c : count) {
            next += std::exchange(c, next);
        }
        for (std::size_t i = 0; i < n; ++i) {
            to[count[DigitOf(from[i].key, digit)]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != items) {
        std::copy(from, from + n, items);
    }
}

// Orders the keys by number and gives the positions in that order.
template <class KeyAt>
std::vector<std::size_t>& OrderByKey(std::size_t n, KeyAt keyAt,
                                     std::vector<EqualKeys>* equalRuns) {
    Scratch& scratch = ThreadScratch();
    Item* items = Room(scratch.table, n);
    Item* scattered = Room(scratch.spare, n);
    std::uint64_t all = ~std::uint64_t{0};
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = keyAt(i);
        items[i] = {key, i};
        all &= key;
        any |= key;
    }
    // Only digits that differ between keys need a pass; one every key shares
    // would move nothing.
    const std::uint64_t varyingBits = n == 0 ? 0 : all ^ any;
    std::array<int, kDigits> varying{};
    int varyingCount = 0;
    for (int digit = 0; digit < kDigits; ++digit) {
        if (DigitOf(varyingBits, digit) != 0) {
            varying[static_cast<std::size_t>(varyingCount++)] = digit;
        }
    }
    DigitCounts counts;
    CountDigits(items, n, varying.data(), varyingCount, counts);
    SortByDigits(items, scattered, n, varying.data(), varyingCount, counts);
    std::vector<std::size_t>& order = scratch.order;
    order.clear();
    for (std::size_t k = 0; k < n; ++k) {
        order.push_back(items[k].position);
    }
    if (equalRuns != nullptr) {
        for (std::size_t begin = 0; begin < n;) {
            std::size_t end = begin + 1;
            while (end < n && items[end].key == items[begin].key) {
                ++end;
            }
            if (end - begin > 1) {
                equalRuns->push_back({begin, end});
            }
            begin = end;
        }
    }
    return order;
}

} // namespace

std::vector<std::size_t>& StableOrderByNumber(const std::vector<std::uint64_t>& keys) {
    return OrderByKey(
        keys.size(), [&](std::size_t i) { return keys[i]; }, nullptr);
}

std::vector<std::size_t>& StableOrderByNumber(const std::vector<std::uint64_t>& keys,
                                              const std::vector<std::uint32_t>& slots,
                                              std::vector<EqualKeys>* equalRuns) {
    return OrderByKey(
        slots.size(), [&](std::size_t k) { return keys[slots[k]]; }, equalRuns);
}

std::uint64_t TextOrderHead(std::u16string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        head = (head << 16) | (i < text.size() ? std::uint64_t{text[i]} : 0);
    }
    return head;
}

std::uint64_t OrderKeyOfSigned(std::int64_t value) {
    return static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63);
}
