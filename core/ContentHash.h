#pragma once

#include <cstddef>
#include <cstdint>

// A 64-bit fingerprint of bytes given in any number of pieces, to tell whether
// a file's content changed where its times cannot. It guards against accident,
// not against someone who sets out to match it.
class ContentHash {
public:
    void Add(const std::uint8_t* data, std::size_t size);
    std::uint64_t Value() const;

    static std::uint64_t Of(const std::uint8_t* data, std::size_t size);

private:
    void AddWord(std::uint64_t word);

    std::uint64_t state_ = 0x243F6A8885A308D3u;
    std::uint64_t length_ = 0;
    std::uint8_t pending_[8] = {};
    std::size_t pendingSize_ = 0;
};
