#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>

namespace tallivant::privacy {

// Bytes that must not outlive their use nor reach the disk: keys and
// passphrases. They live in locked memory between guard pages, are wiped when
// this goes, and are never copied.
class SecretBytes {
public:
    // capacity bytes, of which size() are in use (all of them at first).
    // Throws std::bad_alloc when no locked memory is left.
    explicit SecretBytes(std::size_t capacity);
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // Uses the first size bytes (at most the capacity); the rest is wiped.
    void resize(std::size_t size);
    // Whether both hold the same bytes, compared in constant time.
    bool sameAs(const SecretBytes& other) const;

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Starts the cryptography library once; throws std::runtime_error when it
// cannot start (no source of randomness).
void RequireSodium();

} // namespace tallivant::privacy
