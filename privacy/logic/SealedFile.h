#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tallivant::privacy {

// The sealed file format: the 8 bytes of kSealedFileMagic (core/FileSeal.h),
// the 24-byte header of an XChaCha20-Poly1305 secret stream, then the file's
// bytes in pieces of kSealPieceBytes (the last one shorter, possibly empty),
// each followed by its 17 bytes of tag and authentication, the last marked as
// the end. Every piece is bound to boundTo (the folder and the file's name), so
// a file put in another's place, cut at a piece's edge or sealed under another
// key does not open.
inline constexpr std::size_t kSealPieceBytes = 64 * 1024;
inline constexpr std::size_t kSealHeaderBytes = 8 + 24;
inline constexpr std::size_t kSealPieceOverhead = 17;

// The size that size bytes take once sealed.
std::uint64_t SealedSize(std::uint64_t size);

// Seals bytes under the 32-byte key.
std::vector<std::uint8_t> SealBytes(std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> boundTo,
                                    std::span<const std::uint8_t> bytes);

// The bytes that sealed holds, all of them checked before they are given.
// Throws FileError(NotSealed) for bytes that are no sealed file and
// FileError(SealBroken) for one that does not open whole; the only memory it
// takes is that of the bytes inside, which the sealed size bounds.
std::vector<std::uint8_t> OpenSealedBytes(std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> boundTo,
                                          std::span<const std::uint8_t> sealed);

} // namespace tallivant::privacy
