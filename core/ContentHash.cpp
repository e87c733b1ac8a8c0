/*
 * Fingerprints a stream of bytes in 32-byte blocks, each split into four 8-byte words that advance
 * four separate lanes. Add keeps the bytes short of a block in pending_ between calls, so how the
 * input is cut into pieces never changes the result. Value folds the leftover bytes, the total
 * length and the lanes into one number, working on copies, so the object stays ready for more Add
 * calls.
 */
#include "core/ContentHash.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tallivant::core {

namespace {

// Spreads the bits of a word over all of it with alternating xor-shifts and multiplications.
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
        // Builds from byte 7 down so that byte 0 ends lowest: the same number the little-endian
        // load gives, so every machine gets the same fingerprint.
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) {
            word = (word << 8) | bytes[i];
        }
        return word;
    }
}

std::uint64_t Step(std::uint64_t state, std::uint64_t word) {
    // Multiplying moves information only toward the high bits; the xor-shift brings it back down.
    state = (state ^ word) * 0x9E3779B97F4A7C15u;
    return state ^ (state >> 29);
}

} // namespace

void ContentHash::AddBlock(const std::uint8_t* block) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        lanes_[lane] = Step(lanes_[lane], LoadWord(block + 8 * lane));
    }
}

void ContentHash::Add(const std::uint8_t* data, std::size_t size) {
    length_ += size;
    // Fills the partial block first so blocks stay aligned to the whole stream: an Add of 20 bytes
    // and then 20 more hashes bytes 0-31 as one block and keeps 8 pending, as one Add of 40 would.
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(size, kBlockBytes - pendingSize_);
        std::memcpy(pending_ + pendingSize_, data, taken);
        pendingSize_ += taken;
        data += taken;
        size -= taken;
        if (pendingSize_ < kBlockBytes) {
            return;
        }
        AddBlock(pending_);
        pendingSize_ = 0;
    }
    // The lanes in registers across the whole run of blocks.
    std::uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    for (; size >= kBlockBytes; data += kBlockBytes, size -= kBlockBytes) {
        a = Step(a, LoadWord(data));
        b = Step(b, LoadWord(data + 8));
        c = Step(c, LoadWord(data + 16));
        d = Step(d, LoadWord(data + 24));
    }
    lanes_[0] = a;
    lanes_[1] = b;
    lanes_[2] = c;
    lanes_[3] = d;
    if (size > 0) {
        std::memcpy(pending_, data, size);
        pendingSize_ = size;
    }
}

std::uint64_t ContentHash::Value() const {
    std::uint64_t lanes[kLanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    // The bytes short of a block, padded with zeros; the length tells them
    // from real zeros.
    for (std::size_t lane = 0; lane * 8 < pendingSize_; ++lane) {
        // With 12 bytes pending, lane 0 takes bytes 0-7, lane 1 takes bytes 8-11 and four zeros,
        // and lanes 2 and 3 stay as they are.
        std::uint8_t word[8] = {};
        std::memcpy(word, pending_ + lane * 8, std::min<std::size_t>(8, pendingSize_ - lane * 8));
        lanes[lane] = Step(lanes[lane], LoadWord(word));
    }
    std::uint64_t state = length_;
    for (const std::uint64_t lane : lanes) {
        state = Step(state, Mix(lane));
    }
    return Mix(state);
}

std::uint64_t ContentHash::Of(const std::uint8_t* data, std::size_t size) {
    ContentHash hash;
    hash.Add(data, size);
    return hash.Value();
}

} // namespace tallivant::core
