#include "core/ContentHash.h"

#include <bit>
#include <cstring>

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDu;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53u;
    x ^= x >> 33;
    return x;
}

// The eight bytes as a little-endian number: one load where the machine is
// little-endian, rather than eight (the compiler does not join the loop).
std::uint64_t LoadWord(const std::uint8_t* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    } else {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) {
            word = (word << 8) | bytes[i];
        }
        return word;
    }
}

std::uint64_t Step(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * 0x9E3779B97F4A7C15u;
    return state ^ (state >> 29);
}

} // namespace

void ContentHash::AddWord(std::uint64_t word) {
    state_ = Step(state_, word);
}

void ContentHash::Add(const std::uint8_t* data, std::size_t size) {
    length_ += size;
    while (pendingSize_ > 0 && pendingSize_ < sizeof pending_ && size > 0) {
        pending_[pendingSize_++] = *data++;
        --size;
    }
    if (pendingSize_ == sizeof pending_) {
        AddWord(LoadWord(pending_));
        pendingSize_ = 0;
    }
    // The state in a register across the whole run of words, not stored back each time.
    std::uint64_t state = state_;
    for (; size >= sizeof pending_; data += sizeof pending_, size -= sizeof pending_) {
        state = Step(state, LoadWord(data));
    }
    state_ = state;
    if (size > 0) {
        std::memcpy(pending_, data, size);
        pendingSize_ = size;
    }
}

std::uint64_t ContentHash::Value() const {
    std::uint64_t state = state_;
    if (pendingSize_ > 0) {
        std::uint8_t last[8] = {};
        std::memcpy(last, pending_, pendingSize_);
        state = (state ^ LoadWord(last)) * 0x9E3779B97F4A7C15u;
    }
    return Mix(state ^ length_);
}

std::uint64_t ContentHash::Of(const std::uint8_t* data, std::size_t size) {
    ContentHash hash;
    hash.Add(data, size);
    return hash.Value();
}
