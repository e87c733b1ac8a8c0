/*
 * Puts JSON bounds in front of a LogFile. The constructor gives LogFile maxBytes as its size
 * limit, Load passes the loaded bytes to the caller's reader as text, and Save checks the text's
 * shape before anything is written.
 */
#include "common/logic/JsonFile.h"

#include "common/logic/JsonText.h"
#include <utility>
#include <vector>

namespace tallivant::common {

JsonFile::JsonFile(std::string fileName, const JsonBounds& bounds, std::string directory,
                   FileSystem& fs)
    : bounds_(bounds), file_(std::move(fileName), std::move(directory), fs, bounds.maxBytes) {}

FileLoadResult JsonFile::Load(const std::function<void(std::string_view)>& read) {
    return file_.LoadBytes([&read](const std::vector<std::uint8_t>& bytes) {
        read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

FileSaveResult JsonFile::Save(const std::string& text, const std::u16string& refusal) {
    if (JsonTextShape(text, bounds_) != JsonTextProblem::None) {
        // Returned before file_.Save, so a refused text leaves the file on disk untouched.
        return {false, refusal, {}};
    }
    return file_.Save(std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace tallivant::common
