/*
 * Keeps secrets in libsodium's guarded memory: construction starts the library and zeroes a fresh
 * buffer, moves hand the pointer over and leave the source null and zero-sized, resize shrinks
 * within the capacity and wipes what it drops, and sameAs compares in constant time.
 */
#include "privacy/logic/SecretBytes.h"

#include <sodium.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace tallivant::privacy {

void RequireSodium() {
    // The static runs sodium_init once; a failure is remembered, so every later call throws as
    // well.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("The cryptography library could not start.");
    }
}

SecretBytes::SecretBytes(std::size_t capacity) : size_(capacity), capacity_(capacity) {
    RequireSodium();
    // One byte at least, so that an empty secret is still a valid pointer.
    data_ = static_cast<std::uint8_t*>(sodium_malloc(std::max<std::size_t>(capacity, 1)));
    if (data_ == nullptr) {
        throw std::bad_alloc();
    }
    sodium_memzero(data_, std::max<std::size_t>(capacity, 1));
}

SecretBytes::~SecretBytes() {
    // sodium_free wipes the bytes before giving them back.
    sodium_free(data_);
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        sodium_free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void SecretBytes::resize(std::size_t size) {
    // Clamped to the capacity: with capacity 32, resize(40) keeps 32 and resize(16) wipes bytes 16
    // to 31.
    size_ = std::min(size, capacity_);
    if (size_ < capacity_) {
        sodium_memzero(data_ + size_, capacity_ - size_);
    }
}

bool SecretBytes::sameAs(const SecretBytes& other) const {
    // Lengths are compared openly; two empty secrets match without a compare.
    return size_ == other.size_ && (size_ == 0 || sodium_memcmp(data_, other.data_, size_) == 0);
}

} // namespace tallivant::privacy
