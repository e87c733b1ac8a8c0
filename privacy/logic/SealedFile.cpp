/*
 * Seals a buffer with a 32-byte folder key using libsodium's secretstream, and opens it again. A
 * sealed buffer is the magic, the stream header, then pieces of at most kSealPieceBytes each, with
 * kSealPieceOverhead added per piece; only the last piece carries the FINAL tag. Every piece is
 * bound to boundTo, so opening needs the same bound bytes as sealing. The piece sizes follow from
 * the length alone, which lets OpenSealedBytes split a file from its size before it decrypts
 * anything. A missing magic is reported as NotSealed; any other failure is SealBroken.
 */
#include "privacy/logic/SealedFile.h"

#include "core/FileError.h"
#include "core/FileSeal.h"
#include "privacy/logic/SecretBytes.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace tallivant::privacy {

namespace {

using Stream = crypto_secretstream_xchacha20poly1305_state;

// Keep the format's constants equal to libsodium's header and tag sizes.
static_assert(kSealHeaderBytes ==
              kSealedFileMagic.size() + crypto_secretstream_xchacha20poly1305_HEADERBYTES);
static_assert(kSealPieceOverhead == crypto_secretstream_xchacha20poly1305_ABYTES);

// A whole piece as it is stored: its bytes plus the tag and authentication overhead.
constexpr std::size_t kSealedPieceBytes = kSealPieceBytes + kSealPieceOverhead;

std::uint64_t SealPieceCount(std::uint64_t size) {
    // With P = kSealPieceBytes: size 0 gives 1 piece (an empty final one, so even an empty buffer
    // has an authenticated end), P gives 1, P + 1 gives 2.
    return size == 0 ? 1 : (size + kSealPieceBytes - 1) / kSealPieceBytes;
}

void CheckSealKey(std::span<const std::uint8_t> key) {
    // libsodium reads exactly that many key bytes, so a key of another length is refused before it
    // is passed on.
    if (key.size() != crypto_secretstream_xchacha20poly1305_KEYBYTES) {
        throw std::invalid_argument("a folder key has 32 bytes");
    }
}

} // namespace

std::uint64_t SealedSize(std::uint64_t size) {
    return kSealHeaderBytes + size + kSealPieceOverhead * SealPieceCount(size);
}

std::vector<std::uint8_t> SealBytes(std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> boundTo,
                                    std::span<const std::uint8_t> bytes) {
    RequireSodium();
    CheckSealKey(key);
    std::vector<std::uint8_t> sealed(SealedSize(bytes.size()));
    std::copy(kSealedFileMagic.begin(), kSealedFileMagic.end(), sealed.begin());
    Stream state;
    // The stream header is written straight after the magic, filling the rest of kSealHeaderBytes.
    crypto_secretstream_xchacha20poly1305_init_push(&state, sealed.data() + kSealedFileMagic.size(),
                                                    key.data());
    const std::uint64_t pieces = SealPieceCount(bytes.size());
    std::uint8_t* out = sealed.data() + kSealHeaderBytes;
    for (std::uint64_t piece = 0; piece < pieces; ++piece) {
        const std::size_t from = static_cast<std::size_t>(piece) * kSealPieceBytes;
        const std::size_t length = std::min(kSealPieceBytes, bytes.size() - from);
        // Only the last piece is FINAL, so a file cut short at a piece boundary fails to open.
        const unsigned char tag = piece + 1 == pieces
                                      ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                                      : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE;
        unsigned long long written = 0;
        crypto_secretstream_xchacha20poly1305_push(&state, out, &written, bytes.data() + from,
                                                   length, boundTo.data(), boundTo.size(), tag);
        out += written;
    }
    // The stream state holds key material and is wiped before returning.
    sodium_memzero(&state, sizeof state);
    return sealed;
}

std::vector<std::uint8_t> OpenSealedBytes(std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> boundTo,
                                          std::span<const std::uint8_t> sealed) {
    RequireSodium();
    CheckSealKey(key);
    // No magic means the bytes were never sealed, which is told apart from a sealed file that is
    // damaged.
    if (sealed.size() < kSealedFileMagic.size() ||
        !std::equal(kSealedFileMagic.begin(), kSealedFileMagic.end(), sealed.begin())) {
        throw FileError(FileError::Cause::NotSealed);
    }
    // The pieces' sizes follow from the file's size alone, so the bytes inside
    // are measured before anything is made for them.
    if (sealed.size() < kSealHeaderBytes + kSealPieceOverhead) {
        throw FileError(FileError::Cause::SealBroken);
    }
    // With S = kSealedPieceBytes and body = 2S + 5, pieces is 3 and last is 5; a body of exactly S
    // gives one piece of length S. The check above keeps body at least kSealPieceOverhead, so
    // pieces is at least 1.
    const std::size_t body = sealed.size() - kSealHeaderBytes;
    const std::size_t pieces = (body + kSealedPieceBytes - 1) / kSealedPieceBytes;
    const std::size_t last = body - (pieces - 1) * kSealedPieceBytes;
    // A last piece shorter than its overhead cannot be a sealed piece; refusing it also keeps the
    // size on the next line from going below zero.
    if (last < kSealPieceOverhead) {
        throw FileError(FileError::Cause::SealBroken);
    }
    std::vector<std::uint8_t> bytes(body - pieces * kSealPieceOverhead);

    Stream state;
    // The partly opened bytes and the stream state are wiped before the error is thrown, so
    // nothing opened from a broken file stays in memory.
    auto broken = [&] {
        sodium_memzero(&state, sizeof state);
        sodium_memzero(bytes.data(), bytes.size());
        throw FileError(FileError::Cause::SealBroken);
    };
    if (crypto_secretstream_xchacha20poly1305_init_pull(
            &state, sealed.data() + kSealedFileMagic.size(), key.data()) != 0) {
        broken();
    }
    const std::uint8_t* in = sealed.data() + kSealHeaderBytes;
    std::uint8_t* out = bytes.data();
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const bool final = piece + 1 == pieces;
        const std::size_t length = final ? last : kSealedPieceBytes;
        unsigned long long opened = 0;
        unsigned char tag = 0;
        // Each piece must authenticate, give its full length less the overhead, and carry FINAL
        // only if it is the last, so pieces that are cut off, added or reordered are refused.
        if (crypto_secretstream_xchacha20poly1305_pull(&state, out, &opened, &tag, in, length,
                                                       boundTo.data(), boundTo.size()) != 0 ||
            opened != length - kSealPieceOverhead ||
            tag != (final ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                          : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE)) {
            broken();
        }
        in += length;
        out += opened;
    }
    sodium_memzero(&state, sizeof state);
    return bytes;
}

} // namespace tallivant::privacy
