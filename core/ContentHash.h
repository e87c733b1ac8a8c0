#pragma once

#include <cstddef>
#include <cstdint>

namespace tallivant::core {

// A 64-bit fingerprint of bytes given in any number of pieces, to tell whether
// a file's content changed where its times cannot. It guards against accident,
// not against someone who sets out to match it. Values are only compared
// within one run of the program (nothing keeps them), so the mixing may change.
class ContentHash {
public:
    void Add(const std::uint8_t* data, std::size_t size);
    std::uint64_t Value() const;

    static std::uint64_t Of(const std::uint8_t* data, std::size_t size);

private:
    // Four chains over alternate words, so that the processor multiplies for
    // all of them at once instead of waiting on one chain's last product.
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kBlockBytes = kLanes * 8;

    void AddBlock(const std::uint8_t* block);

    std::uint64_t lanes_[kLanes] = {0x243F6A8885A308D3u, 0x13198A2E03707344u, 0xA4093822299F31D0u,
                                    0x082EFA98EC4E6C89u};
    std::uint64_t length_ = 0;
    std::uint8_t pending_[kBlockBytes] = {};
    std::size_t pendingSize_ = 0;
};

} // namespace tallivant::core
