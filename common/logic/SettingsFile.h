#pragma once

#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char kSettingsFileName[] = "settings.json";
// Settings are a few short values; a larger file is not read.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// settings.json beside the logs: what the user chose that belongs to no log,
// as one JSON object of named values. Values this version does not know are
// kept as they were read and written back with every save, so an older
// program never drops what a newer one keeps there. The file is kept as
// safely as the logs: whole saves, and a file that is no settings object (or
// is larger than its bound) is kept aside as settings.json.damaged-N before
// the next save replaces it.
class SettingsFile {
public:
    // directory empty: the current working directory.
    explicit SettingsFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Reads the file. No file: no values, loaded false and no error. A file
    // that is no settings object: no values and the text telling the user so.
    FileLoadResult Load();
    // Writes every value, known or not, in one whole save.
    FileSaveResult Save();

    // A whole number; nothing when the value is missing or is not one.
    std::optional<std::int64_t> integer(std::string_view key) const;
    void setInteger(std::string_view key, std::int64_t value);
    // A text; nothing when the value is missing or is not one.
    std::optional<std::u16string> text(std::string_view key) const;
    void setText(std::string_view key, std::u16string_view value);
    void remove(std::string_view key);

    const LogFile& file() const { return file_; }

private:
    LogFile file_;
    // Each value as its JSON text, by name.
    std::map<std::string, std::string, std::less<>> values_;
};
