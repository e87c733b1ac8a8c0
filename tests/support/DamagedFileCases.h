#pragma once

#include "core/Namespaces.h"
#include "tests/support/FaultyFileSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::core {
class FileSystem;
} // namespace tallivant::core

namespace tallivant::test_support {

// A file the program keeps as the logs are (damaged or later-version files
// kept aside, unreadable ones left alone), put to one case: the bytes in place
// before the load (none: no file), the step the file system fails at once,
// and what the load and the save after it must give.
struct DamagedFileCase {
    const char* what;
    std::optional<std::vector<std::uint8_t>> file;
    FaultyFileSystem::Step failing;
    std::u16string loadError;
    bool saved;
    std::vector<std::string> namesAfterSave;
};

// One kind of file, opened anew for each case on the case's folder and file
// system: load checks what was read and gives the load's message, save saves
// the test's contents and tells whether they were saved.
struct DamagedFileSteps {
    std::function<std::u16string()> load;
    std::function<bool()> save;
};
using DamagedFileOpener = std::function<DamagedFileSteps(
    const DamagedFileCase& c, const std::string& folder, FileSystem& fs)>;

// Runs each case: the message the load gives, whether the save saved, the
// names in the folder after it, the old file kept aside (or left as it was
// when nothing was saved), and the saved file holding savedBytes.
void RunDamagedFileCases(std::string_view fileName, const std::vector<DamagedFileCase>& cases,
                         const std::vector<std::uint8_t>& savedBytes,
                         const DamagedFileOpener& open);

} // namespace tallivant::test_support
