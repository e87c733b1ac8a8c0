#include "common/logic/SettingsFile.h"

#include "core/FileError.h"
#include "core/TextConversion.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace {
// Deeper than any setting needs; a deeper file is taken as damaged, so that
// writing it back never recurses without bound.
constexpr int kMaxDepth = 16;

struct TooDeep {};

std::optional<nlohmann::json>
ParsedValue(const std::map<std::string, std::string, std::less<>>& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(found->second, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}
} // namespace

SettingsFile::SettingsFile(std::string directory, FileSystem& fs)
    : file_(kSettingsFileName, std::move(directory), fs) {}

FileLoadResult SettingsFile::Load() {
    std::map<std::string, std::string, std::less<>> read;
    bool tooLarge = false;
    FileLoadResult result = file_.Load([&read, &tooLarge](ArchiveReader& reader) {
        if (reader.Remaining() > kMaxSettingsFileBytes) {
            tooLarge = true;
            throw FileError(FileError::Cause::Generic);
        }
        std::string text(reader.Remaining(), '\0');
        for (char& c : text) {
            c = static_cast<char>(reader.ReadU8());
        }
        nlohmann::json json;
        try {
            // The reader takes a zero byte for the end of its input, so
            // whatever followed one would be dropped unseen.
            if (text.find('\0') != std::string::npos) {
                throw FileError(FileError::Cause::Generic);
            }
            json = nlohmann::json::parse(
                text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                    if (depth > kMaxDepth) {
                        throw TooDeep{};
                    }
                    return true;
                });
        } catch (const nlohmann::json::exception&) {
            throw FileError(FileError::Cause::Generic);
        } catch (const TooDeep&) {
            throw FileError(FileError::Cause::Generic);
        }
        if (!json.is_object()) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        for (const auto& [key, value] : json.items()) {
            read[key] = value.dump();
        }
    });
    values_ = result.loaded ? std::move(read) : decltype(read){};
    const std::u16string name = Utf8ToUtf16(file_.FileName());
    if (tooLarge) {
        result.error = name + u" is larger than the settings can be (over 64 KB) and was not read, "
                              u"so the settings start empty. The old file will be kept beside it "
                              u"when the settings are next saved.";
    } else if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        result.error = name + u" could not be read, so the settings start empty. The old file "
                              u"will be kept beside it when the settings are next saved.";
    }
    return result;
}

FileSaveResult SettingsFile::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = nlohmann::json::parse(value, nullptr, false);
    }
    const std::string text = json.dump(2) + "\n";
    return file_.Save(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<std::int64_t> SettingsFile::integer(std::string_view key) const {
    const std::optional<nlohmann::json> value = ParsedValue(values_, key);
    if (!value || !value->is_number_integer()) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

void SettingsFile::setInteger(std::string_view key, std::int64_t value) {
    values_[std::string(key)] = nlohmann::json(value).dump();
}

std::optional<std::u16string> SettingsFile::text(std::string_view key) const {
    const std::optional<nlohmann::json> value = ParsedValue(values_, key);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return Utf8ToUtf16(value->get<std::string>());
}

void SettingsFile::setText(std::string_view key, std::u16string_view value) {
    values_[std::string(key)] = nlohmann::json(Utf16ToUtf8(value)).dump();
}

void SettingsFile::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}
