#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/FolderKey.h"
#include "privacy/logic/SecretBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tallivant::privacy {

// How hard a passphrase is worked to make the key that wraps the folder's key
// (Argon2id): kept in the key file, so a later program may ask for more.
struct KeyDerivationLimits {
    std::uint64_t operations = 0;
    std::uint64_t memoryBytes = 0;
};
// About a fifth of a second on a small laptop of 2026: well under a second at
// each start, and costly for whoever tries passphrases by the million.
inline constexpr KeyDerivationLimits kPassphraseLimits{3, 64ull * 1024 * 1024};
// What a key file may ask for at most: a file that asked for more could make
// every start take minutes or all the memory there is.
inline constexpr KeyDerivationLimits kMostPassphraseLimits{10, 1024ull * 1024 * 1024};

// The key file (tallivant.key): the folder's key wrapped by a key derived from
// the passphrase, with what the derivation needs. Its bytes, little-endian:
//   8  magic "\x89TVKEY\0\x01"
//   16 the folder's identity
//   4  the derivation's algorithm (2: Argon2id 1.3)
//   8  its operations, 8 its memory in bytes
//   16 the salt
//   24 the nonce of the wrapping
//   48 the folder's key wrapped (XChaCha20-Poly1305), bound to all of the above
// A passphrase change writes a new salt, nonce and wrapping of the same key.
class KeyFile {
public:
    static constexpr std::size_t kBytes = 132;
    // The most bytes a passphrase may have.
    static constexpr std::size_t kMaxPassphraseBytes = 1024;

    // The key file's fields from bytes; none when they are no key file of this
    // program or ask for more than kMostPassphraseLimits.
    static std::optional<KeyFile> Parse(const std::vector<std::uint8_t>& bytes);
    // key wrapped by passphrase, with a fresh salt. Throws std::bad_alloc when
    // the derivation finds too little memory.
    static KeyFile Wrap(const FolderKey& key, const SecretBytes& passphrase,
                        const KeyDerivationLimits& limits);
    // The folder's key, or null when passphrase is not the one it was wrapped
    // with (or the file was changed).
    std::shared_ptr<FolderKey> Unwrap(const SecretBytes& passphrase) const;

    std::vector<std::uint8_t> Bytes() const;
    const KeyDerivationLimits& limits() const { return limits_; }
    const FolderKey::FolderId& folderId() const { return folderId_; }

private:
    KeyFile() = default;
    // The key that passphrase gives with this file's salt and limits.
    SecretBytes DerivedKey(const SecretBytes& passphrase) const;
    // The bytes before the wrapped key, which the wrapping is bound to.
    std::vector<std::uint8_t> Heading() const;

    FolderKey::FolderId folderId_{};
    KeyDerivationLimits limits_;
    std::array<std::uint8_t, 16> salt_{};
    std::array<std::uint8_t, 24> nonce_{};
    std::array<std::uint8_t, 48> wrapped_{};
};

} // namespace tallivant::privacy
