#pragma once

#include "common/logic/JsonFile.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallivant::common {

inline constexpr char kSettingsFileName[] = "settings.json";
// Settings are a few short values; a larger file is not read. Nesting deeper
// than any setting needs is taken as damage, so that writing a kept value
// back never recurses without bound.
inline constexpr JsonBounds kSettingsFileBounds{64 * 1024, 16, 64 * 1024};
inline constexpr std::size_t kMaxSettingsFileBytes = kSettingsFileBounds.maxBytes;

// settings.json beside the logs: what the user chose that belongs to no log,
// as one JSON object of named values. Values this version does not know are
// kept as they were read and written back with every save, so an older
// program never drops what a newer one keeps there. The file is kept as
// safely as the logs (common/logic/JsonFile): whole saves, a file that is no
// settings object (or is larger than its bound) kept aside as
// settings.json.damaged-N before the next save replaces it, and no save of
// settings larger than the bound.
class SettingsFile {
public:
    // directory empty: the current working directory.
    explicit SettingsFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Reads the file. No file: no values, loaded false and no error. A file
    // that is no settings object: no values and the text telling the user so.
    FileLoadResult Load();
    // Writes every value, known or not, in one whole save; settings beyond
    // the bounds are not saved (the error says so).
    FileSaveResult Save();

    // A whole number; nothing when the value is missing or is not one.
    std::optional<std::int64_t> integer(std::string_view key) const;
    void setInteger(std::string_view key, std::int64_t value);
    // A text; nothing when the value is missing or is not one.
    std::optional<std::u16string> text(std::string_view key) const;
    void setText(std::string_view key, std::u16string_view value);
    void remove(std::string_view key);

    // Whether the settings with these texts set could be saved (and read
    // again): for a window to refuse a text where it is typed.
    bool fitsWithTexts(const std::vector<std::pair<std::string, std::u16string>>& texts) const;

    const LogFile& file() const { return file_.file(); }

    // Each value as its JSON text, by name.
    using Values = std::map<std::string, std::string, std::less<>>;
    // The values of a file's text; nothing when it is no settings object
    // within the bounds.
    static std::optional<Values> ParseText(std::string_view text);
    // The file's text for the values.
    static std::string TextOf(const Values& values);

private:
    JsonFile file_;
    Values values_;
};

} // namespace tallivant::common
