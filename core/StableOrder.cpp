#include "core/StableOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tallivant::core {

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

namespace {

// The first sixteen code units of a text packed into four numbers, a missing
// unit as 0, and the text's place. Heads that differ order their texts as the
// texts themselves do: at the first difference either both units are real,
// or the shorter text has ended there and is a prefix of the other. They are
// taken in one pass in the texts' own order, which is about their order in
// memory; the sort then reads the texts, scattered as they are, only for
// heads that are equal.
struct TextHead {
    std::array<std::uint64_t, 4> head;
    std::size_t position;
};

constexpr std::size_t kHeadUnits = 16;

std::array<std::uint64_t, 4> HeadsOf(std::u16string_view text) {
    std::array<std::uint64_t, 4> heads{};
    for (std::size_t i = 0; i < kHeadUnits; ++i) {
        heads[i / 4] = (heads[i / 4] << 16) | (i < text.size() ? std::uint64_t{text[i]} : 0);
    }
    return heads;
}

} // namespace

// std::u16string_view compares char16_t, an unsigned type, so its order is
// the code-unit order wanted here, embedded NULs included.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending) {
    std::vector<TextHead> keyed;
    keyed.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        keyed.push_back({HeadsOf(texts[i]), i});
    }
    const auto before = [&texts, descending](const TextHead& a, const TextHead& b) {
        int order = 0;
        std::size_t word = 0;
        while (word < a.head.size() && a.head[word] == b.head[word]) {
            ++word;
        }
        if (word < a.head.size()) {
            order = a.head[word] < b.head[word] ? -1 : 1;
        } else {
            const std::u16string_view x = texts[a.position];
            const std::u16string_view y = texts[b.position];
            // Texts of one length that the heads hold whole are equal.
            if (x.size() != y.size() || x.size() > kHeadUnits) {
                order = x.compare(y);
            }
        }
        if (order != 0) {
            return descending ? order > 0 : order < 0;
        }
        return a.position < b.position;
    };
    // A log in order costs one pass, and one with a few entries added at its
    // end little more: only the part after the ordered beginning is sorted.
    const auto unordered = std::is_sorted_until(keyed.begin(), keyed.end(), before);
    if (unordered != keyed.end()) {
        std::sort(unordered, keyed.end(), before);
        std::inplace_merge(keyed.begin(), unordered, keyed.end(), before);
    }
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const TextHead& item : keyed) {
        order.push_back(item.position);
    }
    return order;
}

} // namespace tallivant::core
