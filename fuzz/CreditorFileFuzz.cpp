// Feeds arbitrary bytes to the creditor.sav reader. Whatever it reads completely
// must write back and read again to the same records.
#include "core/FileError.h"
#include "creditors/logic/CreditorFileFormat.h"

#include <cstdlib>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CreditorCollection creditors;
    ArchiveReader reader(data, size);
    try {
        CreditorFile::ReadAll(reader, creditors);
    } catch (const FileError&) {
        // The records read before the error stay; they must still round-trip.
    }
    const std::vector<std::uint8_t> bytes = CreditorFile::Bytes(creditors);
    CreditorCollection again;
    ArchiveReader second(bytes.data(), bytes.size());
    CreditorFile::ReadAll(second, again);
    if (again != creditors || second.Remaining() != 0) {
        std::abort();
    }
    return 0;
}
