#include "platform/core/StableOrder.h"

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

// The first four code units packed into one number, a missing unit as 0.
// Packed numbers that differ order their texts as the texts themselves do: at
// the first difference either both units are real, or the shorter text has
// ended there and is a prefix of the other. Equal ones need the whole texts.
std::uint64_t HeadOf(std::u16string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        head = (head << 16) | (i < text.size() ? std::uint64_t{text[i]} : 0);
    }
    return head;
}

} // namespace

std::vector<std::size_t> StableOrderByNumber(const std::vector<std::uint64_t>& keys) {
    const std::size_t n = keys.size();
    std::vector<Item> items(n);
    std::array<std::array<std::size_t, kRadix>, kDigits> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        items[i] = {keys[i], i};
        for (int digit = 0; digit < kDigits; ++digit) {
            ++counts[digit][DigitOf(keys[i], digit)];
        }
    }
    // Least significant digit first; each pass is stable, so after the last
    // one the keys are in order and equal keys in their first order.
    std::vector<Item> scattered(n);
    for (int digit = 0; digit < kDigits && n > 0; ++digit) {
        std::array<std::size_t, kRadix>& count = counts[digit];
        if (count[DigitOf(items[0].key, digit)] == n) {
            continue; // every key has this digit: the pass would move nothing
        }
        std::size_t next = 0;
        for (std::size_t& c : count) {
            next += std::exchange(c, next);
        }
        for (const Item& item : items) {
            scattered[count[DigitOf(item.key, digit)]++] = item;
        }
        items.swap(scattered);
    }
    std::vector<std::size_t> order(n);
    for (std::size_t k = 0; k < n; ++k) {
        order[k] = items[k].position;
    }
    return order;
}

std::vector<std::size_t> StableOrderByText(const std::vector<std::u16string_view>& texts,
                                           bool descending) {
    std::vector<std::uint64_t> heads(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        heads[i] = descending ? ~HeadOf(texts[i]) : HeadOf(texts[i]);
    }
    std::vector<std::size_t> order = StableOrderByNumber(heads);
    // Runs of equal heads are put in order by the whole texts; being stable,
    // that keeps equal texts in their first order.
    for (std::size_t begin = 0; begin < order.size();) {
        std::size_t end = begin + 1;
        while (end < order.size() && heads[order[end]] == heads[order[begin]]) {
            ++end;
        }
        if (end - begin > 1) {
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(begin),
                             order.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](std::size_t a, std::size_t b) {
                                 return descending ? texts[b] < texts[a] : texts[a] < texts[b];
                             });
        }
        begin = end;
    }
    return order;
}

std::uint64_t OrderKeyOfSigned(std::int64_t value) {
    return static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63);
}
