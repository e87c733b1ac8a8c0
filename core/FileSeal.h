#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::core {

// The name of the file that holds a protected folder's key, wrapped by its
// passphrase; its presence is what makes the folder protected.
inline constexpr char kFolderKeyFileName[] = "tallivant.key";

// The first bytes of every sealed file: no log or JSON text begins so.
inline constexpr std::array<std::uint8_t, 8> kSealedFileMagic = {0x89, 'T', 'V', 'S',
                                                                 'E',  'A', 'L', 0x01};

// How the files of a protected data folder are kept on disk: each file's bytes
// sealed whole under the folder's key and bound to the file's name, so that a
// file changed, cut short, put in another's place or sealed in another folder
// does not open at all. The bytes inside are the file's usual format, unchanged.
class FileSeal {
public:
    virtual ~FileSeal() = default;

    // The sealed form of size bytes kept under fileName.
    virtual std::vector<std::uint8_t> Seal(const std::string& fileName, const std::uint8_t* bytes,
                                           std::size_t size) const = 0;
    // The bytes that sealed holds for fileName, checked whole before any is
    // given; throws FileError(SealBroken) when they do not open, NotSealed when
    // sealed is no sealed file at all, and never allocates more than sealed
    // holds.
    virtual std::vector<std::uint8_t> Open(const std::string& fileName,
                                           const std::vector<std::uint8_t>& sealed) const = 0;
    // The most bytes a file of at most plainBytes takes once sealed.
    virtual std::uint64_t SealedBound(std::uint64_t plainBytes) const = 0;
};

} // namespace tallivant::core
