// Feeds arbitrary bytes to the monitor.sav reader. Whatever it reads completely
// must write back and read again to the same entries.
#include "core/FileError.h"
#include "monitor/logic/ScoreFileFormat.h"

#include <cstdlib>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScoreCollection scores;
    ArchiveReader reader(data, size);
    try {
        ScoreFile::ReadAll(reader, scores);
    } catch (const FileError&) {
        // The entries read before the error stay; they must still round-trip.
    }
    const std::vector<std::uint8_t> bytes = ScoreFile::Bytes(scores);
    ScoreCollection again;
    ArchiveReader second(bytes.data(), bytes.size());
    ScoreFile::ReadAll(second, again);
    if (again != scores || second.Remaining() != 0) {
        std::abort();
    }
    return 0;
}
