// Feeds arbitrary bytes to the backup reader. The first byte chooses the case:
// even, the rest is read as it is; odd, the rest is given its check at the end
// first, so that what follows the check (the counts, names and sizes) is
// reached. A backup read must be written back to the very same bytes, and
// none may take more memory than its bytes (the sanitizers stop at any fault).
#include "privacy/logic/BackupArchive.h"
#include "privacy/logic/SecretBytes.h"

#include <sodium.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] % 2 == 1) {
        RequireSodium();
        std::uint8_t check[32];
        crypto_generichash(check, sizeof check, bytes.data(), bytes.size(), nullptr, 0);
        bytes.insert(bytes.end(), check, check + sizeof check);
    }
    std::u16string problem;
    const auto archive = BackupArchive::Parse(bytes, problem);
    if (archive ? archive->Bytes() != bytes : problem.empty()) {
        std::abort();
    }
    return 0;
}
