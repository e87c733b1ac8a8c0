#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Stable orderings of a table of keys, in time linear in its length (a radix
// sort), for logs of any size. The result lists positions in the table: entry
// k is the position of the k-th smallest key. Equal keys keep their positions'
// order, which is exactly the order that repeated passes of adjacent swaps of
// strictly out-of-order pairs would leave.

// Ascending by unsigned number. For descending order pass ~key: equal keys
// still keep their order.
std::vector<std::size_t> StableOrderByNumber(const std::vector<std::uint64_t>& keys);

// By UTF-16 code units taken as unsigned numbers, a prefix before the longer
// text; descending when asked, equal texts keeping their order either way.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending);

// Keys whose unsigned order is the signed order of the value.
std::uint64_t OrderKeyOfSigned(std::int64_t value);

// Moves the elements into the given order: element k of the result is the one
// at position order[k]. The elements may lie far apart in memory (records
// holding texts), so later ones are fetched while earlier ones move.
template <class T> void ApplyOrder(std::vector<T>& items, const std::vector<std::size_t>& order) {
    constexpr std::size_t kAhead = 8;
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + kAhead < order.size()) {
            __builtin_prefetch(&items[order[k + kAhead]]);
        }
        sorted.push_back(std::move(items[order[k]]));
    }
    items.swap(sorted);
}
