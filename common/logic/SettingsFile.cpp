/*
 * Keeps the settings as a map from each name to that value's JSON text, read and written whole
 * through a JsonFile. Load hands the file's text to ParseText, which keeps every top-level member,
 * including ones no accessor asks for. The typed getters parse one stored text when asked, and the
 * setters store the value's dumped JSON. Save and fitsWithTexts both build the file's text with
 * TextOf, so a check and a save measure the same text.
 */
#include "common/logic/SettingsFile.h"

#include "common/logic/JsonText.h"
#include "core/FileError.h"
#include "core/TextConversion.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace tallivant::common {

namespace {
std::optional<nlohmann::json>
SettingValue(const std::map<std::string, std::string, std::less<>>& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    // A stored text that does not parse within these bounds gives nothing, so the getters treat it
    // as a missing value.
    return ReadJsonText(found->second, kJsonTextWritten).json;
}
} // namespace

SettingsFile::SettingsFile(std::string directory, FileSystem& fs)
    : file_(kSettingsFileName, kSettingsFileBounds, std::move(directory), fs) {}

FileLoadResult SettingsFile::Load() {
    Values read;
    FileLoadResult result = file_.Load([&read](std::string_view text) {
        std::optional<Values> values = ParseText(text);
        if (!values) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*values);
    });
    // Values from an earlier Load are dropped even when this one fails, so the settings never mix
    // two files.
    values_ = result.loaded ? std::move(read) : Values{};
    const std::u16string name = Utf8ToUtf16(file_.file().FileName());
    // Checked first, so an oversized file gets its own message rather than the general one for an
    // unreadable file.
    if (file_.tooLarge()) {
        result.error = name + u" is larger than the settings can be (over 64 KB) and was not read, "
                              u"so the settings start empty. The old file will be kept beside it "
                              u"when the settings are next saved.";
    } else if (!result.loaded && file_.file().KeepsFileBeforeNextSave()) {
        result.error = name + u" could not be read, so the settings start empty. The old file "
                              u"will be kept beside it when the settings are next saved.";
    }
    return result;
}

std::optional<SettingsFile::Values> SettingsFile::ParseText(std::string_view text) {
    JsonTextRead json = ReadJsonText(text, kSettingsFileBounds);
    if (!json.json || !json.json->is_object()) {
        return std::nullopt;
    }
    Values values;
    // Each member is dumped again, so the file's own spacing is not kept, only its values.
    for (const auto& [key, value] : json.json->items()) {
        values[key] = JsonText(value);
    }
    return values;
}

std::string SettingsFile::TextOf(const Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // A stored text that does not parse is left out of the written file rather than failing
        // the save.
        if (std::optional<nlohmann::json> parsed = ReadJsonText(value, kJsonTextWritten).json) {
            json[key] = std::move(*parsed);
        }
    }
    return JsonText(json, 2) + "\n";
}

FileSaveResult SettingsFile::Save() {
    return file_.Save(TextOf(values_),
                      Utf8ToUtf16(file_.file().FileName()) +
                          u" was not saved: the settings would be larger than 64 KB and could "
                          u"not be read again. Shorten what was typed last.");
}

bool SettingsFile::fitsWithTexts(
    const std::vector<std::pair<std::string, std::u16string>>& texts) const {
    // A copy, so the check leaves the stored settings unchanged while measuring them against the
    // bounds the file is read with.
    Values values = values_;
    for (const auto& [key, text] : texts) {
        values[key] = nlohmann::json(Utf16ToUtf8(text)).dump();
    }
    return JsonTextShape(TextOf(values), kSettingsFileBounds) == JsonTextProblem::None;
}

std::optional<std::int64_t> SettingsFile::integer(std::string_view key) const {
    const std::optional<nlohmann::json> value = SettingValue(values_, key);
    // An unsigned value above INT64_MAX, such as 9223372036854775808, gives nothing instead of
    // wrapping to a negative number.
    if (!value || !value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX)) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

void SettingsFile::setInteger(std::string_view key, std::int64_t value) {
    values_[std::string(key)] = nlohmann::json(value).dump();
}

std::optional<std::u16string> SettingsFile::text(std::string_view key) const {
    const std::optional<nlohmann::json> value = SettingValue(values_, key);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return Utf8ToUtf16(value->get<std::string>());
}

void SettingsFile::setText(std::string_view key, std::u16string_view value) {
    // Stored as JSON text, so the text is quoted and escaped: setText with a gives "a" with its
    // quotes.
    values_[std::string(key)] = nlohmann::json(Utf16ToUtf8(value)).dump();
}

void SettingsFile::remove(std::string_view key) {
    // A key that is not there is left alone, and nothing is reported.
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

} // namespace tallivant::common
