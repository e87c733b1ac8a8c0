#include "core/ContentHash.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tallivant::core {

using namespace test_support;

namespace {

std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return bytes;
}

} // namespace

// The file is read back in buffers of any size: every split of the bytes into
// pieces gives the value of the whole.
TEST(ContentHashTest, PiecesOfAnySizeGiveTheValueOfTheWhole) {
    for (const std::size_t size : {0u, 1u, 7u, 8u, 31u, 32u, 33u, 100u, 257u}) {
        const std::vector<std::uint8_t> bytes = Counting(size);
        const std::uint64_t whole = ContentHash::Of(bytes.data(), bytes.size());
        for (const std::size_t piece : {1u, 3u, 8u, 13u, 32u, 40u}) {
            ContentHash hash;
            for (std::size_t at = 0; at < size; at += piece) {
                hash.Add(bytes.data() + at, std::min(piece, size - at));
            }
            EXPECT_EQ(hash.Value(), whole) << size << " bytes in pieces of " << piece;
        }
    }
}

// A change of one byte, wherever it lies (each word of a block, the bytes short
// of a block), and zeros added at the end change the value.
TEST(ContentHashTest, OneByteChangedOrZerosAddedChangeTheValue) {
    const std::vector<std::uint8_t> bytes = Counting(77);
    const std::uint64_t original = ContentHash::Of(bytes.data(), bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x01;
        EXPECT_NE(ContentHash::Of(changed.data(), changed.size()), original) << "byte " << at;
    }
    for (const std::size_t zeros : {1u, 8u, 32u}) {
        std::vector<std::uint8_t> longer = bytes;
        longer.resize(bytes.size() + zeros, 0);
        EXPECT_NE(ContentHash::Of(longer.data(), longer.size()), original) << zeros << " zeros";
    }
    const std::uint8_t zero = 0;
    EXPECT_NE(ContentHash::Of(&zero, 1), ContentHash::Of(&zero, 0));
}

} // namespace tallivant::core
