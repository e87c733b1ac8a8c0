#pragma once

#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"

#include <cstddef>
#include <string>
#include <string_view>

// settings.json beside the logs: a JSON object of texts the user types once
// (the name and address letters are signed with). It is read and written
// whole through core/LogFile, so it is kept as the logs are: a file that is no
// settings file, or larger than one can be, is kept aside as
// settings.json.damaged-N before the next save, one changed by another program
// as settings.json.conflict-N. Keys this program does not know are written
// back as they were read.
class SettingsFile {
public:
    // directory empty: the current working directory.
    explicit SettingsFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // No file: no settings, loaded false and no error.
    FileLoadResult Load();
    FileSaveResult Save();

    // The text kept under key; empty when there is none.
    std::u16string text(std::string_view key) const;
    void setText(std::string_view key, std::u16string_view value);

private:
    LogFile file_;
    // The object as JSON text, so that the reader stays out of this header.
    std::string json_ = "{}";
};

inline constexpr char kSettingsFileName[] = "settings.json";
// A name and an address are a few hundred bytes; this leaves room for many
// more settings while a damaged or foreign file is never read into memory whole.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;
inline constexpr int kMaxSettingsFileDepth = 16;
