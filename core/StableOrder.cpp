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

// Four code units from `from` on packed into one number, a missing unit as 0.
// Heads that differ order their texts as the texts themselves do: at the first
// difference either both units are real, or the shorter text has ended there
// and is a prefix of the other. Only equal heads need the texts, which lie
// scattered in memory, so most comparisons stay within the compact table.
std::uint64_t HeadOf(std::u16string_view text, std::size_t from = 0) {
    std::uint64_t head = 0;
    for (std::size_t i = from; i < from + 4; ++i) {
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

namespace {

// Texts that share their beginning (names of one bank, say) would each be
// compared in full many times over. Each run of equal heads is instead ordered
// by the next four units, and so on down, so that a text is read once a level;
// short runs, and runs whose texts have all ended, are compared in full.
void OrderByLaterHeads(std::vector<Keyed<std::uint64_t>>& keyed, std::size_t begin,
                       const std::vector<std::u16string_view>& texts, bool descending) {
    const auto byHead = [descending](const Keyed<std::uint64_t>& a, const Keyed<std::uint64_t>& b) {
        if (a.key != b.key) {
            return descending ? a.key > b.key : a.key < b.key;
        }
        return a.position < b.position;
    };
    const auto inFull = [&texts, descending](const Keyed<std::uint64_t>& a,
                                             const Keyed<std::uint64_t>& b) {
        const int order = texts[a.position].compare(texts[b.position]);
        if (order != 0) {
            return descending ? order > 0 : order < 0;
        }
        return a.position < b.position;
    };
    struct Run {
        std::size_t first;
        std::size_t last;
        std::size_t depth; // the units every text of the run shares as heads
    };
    std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(begin), keyed.end(), byHead);
    std::vector<Run> runs{{begin, keyed.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        for (std::size_t first = run.first; first < run.last;) {
            std::size_t last = first + 1;
            while (last < run.last && keyed[last].key == keyed[first].key) {
                ++last;
            }
            const auto from = keyed.begin() + static_cast<std::ptrdiff_t>(first);
            const auto to = keyed.begin() + static_cast<std::ptrdiff_t>(last);
            const std::size_t depth = run.depth + 4;
            const bool ended = std::all_of(from, to, [&texts, depth](const auto& item) {
                return texts[item.position].size() <= depth;
            });
            if (last - first <= 16 || ended) {
                std::sort(from, to, inFull);
            } else {
                for (auto item = from; item != to; ++item) {
                    item->key = HeadOf(texts[item->position], depth);
                }
                std::sort(from, to, byHead);
                runs.push_back({first, last, depth});
            }
            first = last;
        }
    }
    // The merge that follows compares first heads again.
    for (std::size_t i = begin; i < keyed.size(); ++i) {
        keyed[i].key = HeadOf(texts[keyed[i].position]);
    }
}

} // namespace

// std::u16string_view compares char16_t, an unsigned type, so its order is
// the code-unit order wanted here, embedded NULs included.
std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending) {
    std::vector<Keyed<std::uint64_t>> keyed;
    keyed.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        keyed.push_back({HeadOf(texts[i]), i});
    }
    const auto before = [&texts, descending](const Keyed<std::uint64_t>& a,
                                             const Keyed<std::uint64_t>& b) {
        int order = a.key != b.key ? (a.key < b.key ? -1 : 1)
                                   : texts[a.position].compare(texts[b.position]);
        if (order != 0) {
            return descending ? order > 0 : order < 0;
        }
        return a.position < b.position;
    };
    // A log in order costs one pass, and one with a few entries added at its
    // end little more: only the part after the ordered beginning is sorted.
    const auto unordered = std::is_sorted_until(keyed.begin(), keyed.end(), before);
    if (unordered == keyed.end()) {
        return Positions(keyed);
    }
    OrderByLaterHeads(keyed, static_cast<std::size_t>(unordered - keyed.begin()), texts,
                      descending);
    std::inplace_merge(keyed.begin(), unordered, keyed.end(), before);
    return Positions(keyed);
}
