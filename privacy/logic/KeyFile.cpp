/*
 * Writes and reads the key file's fixed 132-byte layout, and wraps or unwraps the folder's key
 * under a passphrase. Wrap draws a fresh salt and nonce, derives a key from the passphrase with
 * Argon2id at the given limits, and encrypts the folder's key with XChaCha20-Poly1305, binding it
 * to the heading (every byte before the wrapped key). Unwrap derives again from the stored salt
 * and limits and decrypts under the same heading, so a changed byte anywhere makes it fail. A
 * KeyFile is made only by Parse or Wrap, and Parse refuses limits above kMostPassphraseLimits, so
 * a file read from disk cannot ask for more work than that.
 */
#include "privacy/logic/KeyFile.h"

#include <sodium.h>

#include <algorithm>
#include <new>

namespace tallivant::privacy {

namespace {

constexpr std::array<std::uint8_t, 8> kKeyFileMagic = {0x89, 'T', 'V', 'K', 'E', 'Y', 0, 0x01};
constexpr std::uint32_t kArgon2id = crypto_pwhash_ALG_ARGON2ID13;

// These tie libsodium's sizes to the fixed salt_, nonce_ and wrapped_ arrays, so the layout stays
// 132 bytes.
static_assert(crypto_pwhash_SALTBYTES == 16);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == 24);
static_assert(FolderKey::kKeyBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES == 48);

// Lowest byte first: value 0x0102 with bytes 4 appends 02 01 00 00.
void PutKeyFileNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Advances in past what it reads; the caller must have checked that the bytes are there, as Parse
// does with its size check.
std::uint64_t TakeKeyFileNumber(const std::uint8_t*& in, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(*in++) << (8 * i);
    }
    return value;
}

template <std::size_t N>
void TakeKeyFileBytes(const std::uint8_t*& in, std::array<std::uint8_t, N>& to) {
    std::copy(in, in + N, to.begin());
    in += N;
}

} // namespace

// The exact size check comes first, so every read below stays inside bytes. The fields are read at
// offsets 8 (identity), 24 (algorithm), 28 (operations), 36 (memory), 44 (salt), 60 (nonce) and 84
// (wrapped key, up to 132).
std::optional<KeyFile> KeyFile::Parse(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() != kBytes ||
        !std::equal(kKeyFileMagic.begin(), kKeyFileMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    KeyFile file;
    const std::uint8_t* in = bytes.data() + kKeyFileMagic.size();
    TakeKeyFileBytes(in, file.folderId_);
    const std::uint64_t algorithm = TakeKeyFileNumber(in, 4);
    file.limits_.operations = TakeKeyFileNumber(in, 8);
    file.limits_.memoryBytes = TakeKeyFileNumber(in, 8);
    TakeKeyFileBytes(in, file.salt_);
    TakeKeyFileBytes(in, file.nonce_);
    TakeKeyFileBytes(in, file.wrapped_);
    const KeyDerivationLimits& limits = file.limits_;
    // A file asking for too little work or for too much is refused here, before any derivation is
    // run with its limits.
    if (algorithm != kArgon2id || limits.operations < crypto_pwhash_OPSLIMIT_MIN ||
        limits.operations > kMostPassphraseLimits.operations ||
        limits.memoryBytes < crypto_pwhash_MEMLIMIT_MIN ||
        limits.memoryBytes > kMostPassphraseLimits.memoryBytes) {
        return std::nullopt;
    }
    return file;
}

// The same order and sizes as Parse reads, 84 bytes in all; it always writes kArgon2id, the only
// algorithm Parse accepts.
std::vector<std::uint8_t> KeyFile::Heading() const {
    std::vector<std::uint8_t> out(kKeyFileMagic.begin(), kKeyFileMagic.end());
    out.insert(out.end(), folderId_.begin(), folderId_.end());
    PutKeyFileNumber(out, kArgon2id, 4);
    PutKeyFileNumber(out, limits_.operations, 8);
    PutKeyFileNumber(out, limits_.memoryBytes, 8);
    out.insert(out.end(), salt_.begin(), salt_.end());
    out.insert(out.end(), nonce_.begin(), nonce_.end());
    return out;
}

std::vector<std::uint8_t> KeyFile::Bytes() const {
    std::vector<std::uint8_t> out = Heading();
    out.insert(out.end(), wrapped_.begin(), wrapped_.end());
    return out;
}

SecretBytes KeyFile::DerivedKey(const SecretBytes& passphrase) const {
    SecretBytes derived(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    // Any failure of the derivation is reported as std::bad_alloc.
    if (crypto_pwhash(
            derived.data(), derived.size(), reinterpret_cast<const char*>(passphrase.data()),
            passphrase.size(), salt_.data(), limits_.operations,
            static_cast<std::size_t>(limits_.memoryBytes), static_cast<int>(kArgon2id)) != 0) {
        throw std::bad_alloc();
    }
    return derived;
}

KeyFile KeyFile::Wrap(const FolderKey& key, const SecretBytes& passphrase,
                      const KeyDerivationLimits& limits) {
    RequireSodium();
    KeyFile file;
    file.folderId_ = key.folderId();
    file.limits_ = limits;
    randombytes_buf(file.salt_.data(), file.salt_.size());
    randombytes_buf(file.nonce_.data(), file.nonce_.size());
    const SecretBytes derived = file.DerivedKey(passphrase);
    // Built only after the salt and nonce are drawn, so the wrapping is bound to them as well.
    const std::vector<std::uint8_t> heading = file.Heading();
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(file.wrapped_.data(), &written, key.key().data(),
                                               key.key().size(), heading.data(), heading.size(),
                                               nullptr, file.nonce_.data(), derived.data());
    return file;
}

std::shared_ptr<FolderKey> KeyFile::Unwrap(const SecretBytes& passphrase) const {
    RequireSodium();
    const SecretBytes derived = DerivedKey(passphrase);
    const std::vector<std::uint8_t> heading = Heading();
    SecretBytes key(FolderKey::kKeyBytes);
    unsigned long long opened = 0;
    // A wrong passphrase gives a different derived key, so authentication fails and null is
    // returned, the same as for a file whose heading or wrapping was changed.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(key.data(), &opened, nullptr, wrapped_.data(),
                                                   wrapped_.size(), heading.data(), heading.size(),
                                                   nonce_.data(), derived.data()) != 0 ||
        opened != FolderKey::kKeyBytes) {
        return nullptr;
    }
    return std::make_shared<FolderKey>(std::move(key), folderId_);
}

} // namespace tallivant::privacy
