// Feeds arbitrary text to the settings file's reader. Settings it takes must
// write and read again the same (when the text written is within the file's
// bounds, which a save checks), and each value must be read again as the
// settings read it (the sanitizers stop at any fault).
#include "common/logic/JsonText.h"
#include "common/logic/SettingsFile.h"

#include <cstdlib>
#include <string_view>

using namespace tallivant::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SettingsFile::Values> values = SettingsFile::ParseText(text);
    if (!values) {
        return 0;
    }
    for (const auto& [key, value] : *values) {
        if (!ReadJsonText(value, kJsonTextWritten).json) {
            std::abort();
        }
    }
    const std::string written = SettingsFile::TextOf(*values);
    if (JsonTextShape(written, kSettingsFileBounds) == JsonTextProblem::None &&
        SettingsFile::ParseText(written) != values) {
        std::abort();
    }
    return 0;
}
