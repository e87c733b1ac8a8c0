// Feeds arbitrary bytes to the sealed-file reader under a fixed key. The first
// byte chooses the case: even, the rest is read as a sealed file, which must be
// refused with a FileError or give no more bytes than it holds; odd, the rest
// is sealed and must open to itself, and the sealed bytes cut or changed where
// the input says must be refused (the sanitizers stop at any fault).
#include "core/FileError.h"
#include "privacy/logic/FolderKey.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace tallivant::app;

namespace {

const FolderKey& FuzzFolderKey() {
    static const FolderKey key = [] {
        SecretBytes bytes(FolderKey::kKeyBytes);
        std::fill(bytes.data(), bytes.data() + bytes.size(), 0x5A);
        return FolderKey(std::move(bytes), FolderKey::FolderId{1, 2, 3});
    }();
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const FolderKey& key = FuzzFolderKey();
    const std::vector<std::uint8_t> rest(data + 1, data + size);
    if (data[0] % 2 == 0) {
        try {
            if (key.Open("monitor.sav", rest).size() > rest.size()) {
                std::abort();
            }
        } catch (const FileError&) {
        }
        return 0;
    }
    std::vector<std::uint8_t> sealed = key.Seal("monitor.sav", rest.data(), rest.size());
    if (key.Open("monitor.sav", sealed) != rest || key.Opens("creditor.sav", sealed)) {
        std::abort();
    }
    const std::size_t at = (data[0] / 2u) * 131u % sealed.size();
    std::vector<std::uint8_t> cut(sealed.begin(), sealed.begin() + static_cast<std::ptrdiff_t>(at));
    sealed[at] ^= static_cast<std::uint8_t>(1u + data[size - 1] % 255u);
    if (key.Opens("monitor.sav", cut) || key.Opens("monitor.sav", sealed)) {
        std::abort();
    }
    return 0;
}
