#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The orderings behind the logs' sorts. Each takes one key per record,
// computed once by the caller, and gives the record positions in order: entry
// k is the position of the k-th record. Records with equal keys keep their
// order, descending as well as ascending, which is exactly the order that
// repeated passes of adjacent swaps of strictly out-of-order pairs leave.

namespace tallivant::core {

std::vector<std::size_t> StableOrderByNumber(const std::vector<std::int64_t>& keys,
                                             bool descending);

// Texts compare by UTF-16 code units taken as unsigned numbers; a text that is
// a prefix of another comes first. The views must stay valid for the call.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending);

// Moves each element to its place along the cycles of order (as the functions
// above give it), in the vector's own memory: elements already in place are
// not touched, and a large log needs no second copy of itself.
template <class Element>
void PlaceInOrder(std::vector<Element>& elements, const std::vector<std::size_t>& order) {
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == start) {
            continue;
        }
        Element first = std::move(elements[start]);
        std::size_t at = start;
        while (order[at] != start) {
            elements[at] = std::move(elements[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        elements[at] = std::move(first);
        placed[at] = true;
    }
}

// Orders records stably by a text of each, textOf(record) giving a view into
// the record.
template <class Record, class TextOf>
void SortStablyByText(std::vector<Record>& records, TextOf textOf, bool descending) {
    std::vector<std::u16string_view> texts;
    texts.reserve(records.size());
    for (const Record& record : records) {
        texts.push_back(textOf(record));
    }
    PlaceInOrder(records, StableOrderByText(texts, descending));
}

// Orders records stably by a number of each.
template <class Record, class NumberOf>
void SortStablyByNumber(std::vector<Record>& records, NumberOf numberOf, bool descending) {
    std::vector<std::int64_t> keys;
    keys.reserve(records.size());
    for (const Record& record : records) {
        keys.push_back(numberOf(record));
    }
    PlaceInOrder(records, StableOrderByNumber(keys, descending));
}

} // namespace tallivant::core
