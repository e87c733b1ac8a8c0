#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Stable orderings of a table of keys, in time linear in its length (a radix
// sort), for logs of any size. The result lists positions in the table: entry
// k is the position of the k-th smallest key. It is held by the thread for the
// next ordering (so that long logs do not allocate afresh on every sort) and
// is valid until then; callers may change it. Equal keys keep their positions'
// order, which is exactly the order that repeated passes of adjacent swaps of
// strictly out-of-order pairs would leave.

// Ascending by unsigned number. For descending order pass ~key: equal keys
// still keep their order.
std::vector<std::size_t>& StableOrderByNumber(const std::vector<std::uint64_t>& keys);

// A stretch [begin, end) of a result whose keys are all equal.
struct EqualKeys {
    std::size_t begin;
    std::size_t end;
};

// The same for keys listed by slot: the key of position k is keys[slots[k]].
// Callers read keys by walking their records in memory order; only the
// compact key table is then read in position order. When asked, also lists
// the stretches of two or more equal keys in the result.
std::vector<std::size_t>& StableOrderByNumber(const std::vector<std::uint64_t>& keys,
                                              const std::vector<std::uint32_t>& slots,
                                              std::vector<EqualKeys>* equalRuns = nullptr);

// Keys whose unsigned order is the signed order of the value.
std::uint64_t OrderKeyOfSigned(std::int64_t value);

// The first four code units packed into one number, a missing unit as 0.
// Packed numbers that differ order their texts as the texts themselves do: at
// the first difference either both units are real, or the shorter text has
// ended there and is a prefix of the other. Equal ones need the whole texts.
std::uint64_t TextOrderHead(std::u16string_view text);

// By UTF-16 code units taken as unsigned numbers, a prefix before the longer
// text; descending when asked, equal texts keeping their order either way.
// textOf(s) gives the text of slot s; the text of position k is
// textOf(slots[k]). The heads are read in slot order, the order the records
// lie in memory, straight from the records.
template <class TextOf>
std::vector<std::size_t>& StableOrderByText(std::size_t slotCount, TextOf textOf,
                                            const std::vector<std::uint32_t>& slots,
                                            bool descending) {
    // Longer texts live apart from their records, so they are fetched ahead.
    constexpr std::size_t kAhead = 16;
    thread_local std::vector<std::uint64_t> headsBySlot; // kept, as the result is
    headsBySlot.clear();
    headsBySlot.reserve(slotCount);
    for (std::size_t s = 0; s < slotCount; ++s) {
        if (s + kAhead < slotCount) {
            __builtin_prefetch(textOf(s + kAhead).data());
        }
        const std::uint64_t head = TextOrderHead(textOf(s));
        headsBySlot.push_back(descending ? ~head : head);
    }
    std::vector<EqualKeys> equalHeads;
    std::vector<std::size_t>& order = StableOrderByNumber(headsBySlot, slots, &equalHeads);
    // Runs of equal heads are put in order by the whole texts; being stable,
    // that keeps equal texts in their first order.
    const auto textAt = [&](std::size_t position) { return textOf(slots[position]); };
    for (const EqualKeys& run : equalHeads) {
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(run.begin),
                         order.begin() + static_cast<std::ptrdiff_t>(run.end),
                         [&](std::size_t a, std::size_t b) {
                             return descending ? textAt(b) < textAt(a) : textAt(a) < textAt(b);
                         });
    }
    return order;
}
