/*
 * Makes and uses a folder key. Create draws a random key and a random folder identity. Seal, Open
 * and Opens hand that key to the shared sealed-file routines, each time with a binding made of a
 * fixed label, the folder identity and the file's name. So every seal and open of a file is tied
 * to this folder and to that name.
 */
#include "privacy/logic/FolderKey.h"

#include "core/FileError.h"
#include "privacy/logic/SealedFile.h"

#include <sodium.h>

#include <stdexcept>
#include <utility>

namespace tallivant::privacy {

namespace {
constexpr char kBindingLabel[] = "tallivant sealed file 1";
} // namespace

std::shared_ptr<FolderKey> FolderKey::Create() {
    SecretBytes key(kKeyBytes);
    crypto_secretstream_xchacha20poly1305_keygen(key.data());
    FolderId id{};
    randombytes_buf(id.data(), id.size());
    return std::make_shared<FolderKey>(std::move(key), id);
}

FolderKey::FolderKey(SecretBytes key, const FolderId& folderId)
    : key_(std::move(key)), folderId_(folderId) {
    // Other sizes are refused here, so key_ always holds kKeyBytes.
    if (key_.size() != kKeyBytes) {
        throw std::invalid_argument("a folder key has 32 bytes");
    }
}

std::vector<std::uint8_t> FolderKey::BoundTo(const std::string& fileName) const {
    // std::end of the char array points past its terminating NUL, so the NUL is copied too and
    // separates the label from the identity bytes.
    std::vector<std::uint8_t> bound(std::begin(kBindingLabel), std::end(kBindingLabel));
    bound.insert(bound.end(), folderId_.begin(), folderId_.end());
    bound.insert(bound.end(), fileName.begin(), fileName.end());
    return bound;
}

std::vector<std::uint8_t> FolderKey::Seal(const std::string& fileName, const std::uint8_t* bytes,
                                          std::size_t size) const {
    return SealBytes({key_.data(), key_.size()}, BoundTo(fileName), {bytes, size});
}

std::vector<std::uint8_t> FolderKey::Open(const std::string& fileName,
                                          const std::vector<std::uint8_t>& sealed) const {
    return OpenSealedBytes({key_.data(), key_.size()}, BoundTo(fileName), sealed);
}

std::uint64_t FolderKey::SealedBound(std::uint64_t plainBytes) const {
    return SealedSize(plainBytes);
}

// Only a FileError from Open counts as not opening; any other exception, such as running out of
// memory, passes to the caller.
bool FolderKey::Opens(const std::string& fileName, const std::vector<std::uint8_t>& sealed) const {
    try {
        Open(fileName, sealed);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace tallivant::privacy
