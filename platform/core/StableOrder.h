#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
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
