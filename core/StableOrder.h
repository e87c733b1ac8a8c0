#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The orderings behind the logs' sorts. Each takes one key per record,
// computed once by the caller, and gives the record positions in order: entry
// k is the position of the k-th record. Records with equal keys keep their
// order, descending as well as ascending, which is exactly the order that
// repeated passes of adjacent swaps of strictly out-of-order pairs leave.

std::vector<std::size_t> StableOrderByNumber(const std::vector<std::int64_t>& keys,
                                             bool descending);

// Texts compare by UTF-16 code units taken as unsigned numbers; a text that is
// a prefix of another comes first. The views must stay valid for the call.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending);
