#include "common/logic/SettingsFile.h"

#include "core/FileError.h"
#include "core/TextConversion.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {
using Json = nlohmann::json;

// Whether the text nests no deeper than a settings file may, looked at before
// the reader builds a tree of it.
bool WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxSettingsFileDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
} // namespace

SettingsFile::SettingsFile(std::string directory, FileSystem& fs)
    : file_(kSettingsFileName, std::move(directory), fs) {}

FileLoadResult SettingsFile::Load() {
    std::string read;
    bool tooLarge = false;
    FileLoadResult result = file_.LoadBytes([&](const std::vector<std::uint8_t>& bytes) {
        if (bytes.size() > kMaxSettingsFileBytes) {
            tooLarge = true;
            throw FileError(FileError::Cause::Generic);
        }
        const std::string text(bytes.begin(), bytes.end());
        if (text.find('\0') != std::string::npos || !WithinDepth(text)) {
            throw FileError(FileError::Cause::Generic);
        }
        const Json json = Json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            throw FileError(FileError::Cause::Generic);
        }
        read = json.dump();
    });
    json_ = result.loaded ? std::move(read) : std::string("{}");
    if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        result.error = Utf8ToUtf16(file_.FileName()) +
                       (tooLarge ? u" is larger than a settings file can be (over 64 KB)"
                                 : u" could not be read") +
                       u", so your details start empty. The old file will be kept beside it "
                       u"when they are next saved.";
    }
    return result;
}

FileSaveResult SettingsFile::Save() {
    const std::string text = Json::parse(json_).dump(2) + "\n";
    if (text.size() > kMaxSettingsFileBytes) {
        return {false,
                Utf8ToUtf16(file_.FileName()) +
                    u" was not saved: it would be larger than 64 KB and could not be read again.",
                {}};
    }
    return file_.Save(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::u16string SettingsFile::text(std::string_view key) const {
    const Json json = Json::parse(json_);
    const auto found = json.find(key);
    return found != json.end() && found->is_string()
               ? Utf8ToUtf16(found->get_ref<const std::string&>())
               : std::u16string();
}

void SettingsFile::setText(std::string_view key, std::u16string_view value) {
    Json json = Json::parse(json_);
    json[std::string(key)] = Utf16ToUtf8(value);
    json_ = json.dump();
}
