#pragma once

#include "core/FileSeal.h"
#include "core/Namespaces.h"
#include "privacy/logic/SecretBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallivant::privacy {

// A protected folder's key: 32 random bytes in locked memory, with the folder's
// identity (16 random bytes kept in the key file), which every sealed file is
// bound to together with its name.
class FolderKey : public FileSeal {
public:
    static constexpr std::size_t kKeyBytes = 32;
    using FolderId = std::array<std::uint8_t, 16>;

    // A new random key of a new folder.
    static std::shared_ptr<FolderKey> Create();
    // key holds kKeyBytes.
    FolderKey(SecretBytes key, const FolderId& folderId);

    const SecretBytes& key() const { return key_; }
    const FolderId& folderId() const { return folderId_; }

    std::vector<std::uint8_t> Seal(const std::string& fileName, const std::uint8_t* bytes,
                                   std::size_t size) const override;
    std::vector<std::uint8_t> Open(const std::string& fileName,
                                   const std::vector<std::uint8_t>& sealed) const override;
    std::uint64_t SealedBound(std::uint64_t plainBytes) const override;
    // Whether sealed opens whole as fileName's under this key.
    bool Opens(const std::string& fileName, const std::vector<std::uint8_t>& sealed) const;

private:
    // What a file is bound to: the folder and the file's name.
    std::vector<std::uint8_t> BoundTo(const std::string& fileName) const;

    SecretBytes key_;
    FolderId folderId_;
};

} // namespace tallivant::privacy
