#include "core/StableOrder.h"

#include <algorithm>

namespace {

template <class Key> struct Keyed {
    Key key;
    std::size_t position;
};

template <class Key> std::vector<std::size_t> Positions(const std::vector<Keyed<Key>>& keyed) {
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const Keyed<Key>& item : keyed) {
        order.push_back(item.position);
    }
    return order;
}

// The first four code units packed into one number, a missing unit as 0. Heads
// that differ order their texts as the texts themselves do: at the first
// difference either both units are real, or the shorter text has ended there
// and is a prefix of the other. Only equal heads need the texts, which lie
// scattered in memory, so most comparisons stay within the compact table.
std::uint64_t HeadOf(std::u16string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        head = (head << 16) | (i < text.size() ? std::uint64_t{text[i]} : 0);
    }
    return head;
}

// Positions are unique, so breaking ties by position orders exactly as a
// stable sort would, without its buffer. compare is three-way: negative when
// the first key is smaller.
template <class Key, class Compare>
void SortKeyed(std::vector<Keyed<Key>>& keyed, bool descending, Compare compare) {
    const auto before = [&compare, descending](const Keyed<Key>& a, const Keyed<Key>& b) {
        const int order = compare(a, b);
        if (order != 0) {
            return descending ? order > 0 : order < 0;
        }
        return a.position < b.position;
    };
    // After a change the log is mostly in order already: the added or edited
    // entry sits at the end. Only the part after the ordered beginning is
    // sorted, then merged in; a log in order costs one pass.
    const auto unordered = std::is_sorted_until(keyed.begin(), keyed.end(), before);
    if (unordered == keyed.end()) {
        return;
    }
    std::sort(unordered, keyed.end(), before);
    std::inplace_merge(keyed.begin(), unordered, keyed.end(), before);
}

} // namespace

std::vector<std::size_t> StableOrderByNumber(const std::vector<std::int64_t>& keys,
                                             bool descending) {
    std::vector<Keyed<std::int64_t>> keyed;
    keyed.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyed.push_back({keys[i], i});
    }
    SortKeyed(keyed, descending, [](const auto& a, const auto& b) {
        return a.key < b.key ? -1 : (b.key < a.key ? 1 : 0);
    });
    return Positions(keyed);
}

// std::u16string_view compares char16_t, an unsigned type, so its order is
// the code-unit order wanted here, embedded NULs included.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending) {
    std::vector<Keyed<std::uint64_t>> keyed;
    keyed.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        keyed.push_back({HeadOf(texts[i]), i});
    }
    SortKeyed(keyed, descending, [&texts](const auto& a, const auto& b) {
        if (a.key != b.key) {
            return a.key < b.key ? -1 : 1;
        }
        return texts[a.position].compare(texts[b.position]);
    });
    return Positions(keyed);
}
