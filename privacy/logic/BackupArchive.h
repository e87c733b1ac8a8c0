#pragma once

#include "core/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::privacy {

// Why a backup was made.
enum class BackupReason : std::uint8_t {
    // Back up now..., written where the user chose.
    Copy = 0,
    Import = 1,
    ProtectionChange = 2,
    FirstChangeOfDay = 3,
    BeforeRestore = 4,
};

// One backup of a data folder in a single file: the folder's files as they
// were on disk (sealed ones as they are), each under its name. Its bytes,
// little-endian:
//   8  magic "\x89TVBACK\x01"
//   8  when it was made, seconds since 1970 UTC
//   1  the reason (BackupReason)
//   4  the number of files, at most kMaxFiles
//   per file: 2 the name's length (1 to kMaxNameBytes), the name (no '/', no
//             NUL, not "." or ".."; no name twice), 8 the size (at most
//             kMaxFileBytes), the bytes
//   32 BLAKE2b-256 of every byte before it
// The check at the end finds a file changed or cut short anywhere; nothing
// follows it.
struct BackupArchive {
    static constexpr std::size_t kMaxFiles = 16;
    static constexpr std::size_t kMaxNameBytes = 255;
    // A log sealed at its largest (core/LogLimits.h).
    static const std::uint64_t kMaxFileBytes;
    // The two logs at their largest and the rest with room to spare.
    static const std::uint64_t kMaxBytes;

    struct File {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    std::int64_t created = 0;
    BackupReason reason = BackupReason::Copy;
    std::vector<File> files;

    // The file of that name, or null.
    const File* find(const std::string& name) const;

    // The archive's bytes; throws FileError(TooLargeToSave) beyond the bounds
    // above.
    std::vector<std::uint8_t> Bytes() const;
    // The archive that bytes hold, or none when they are no archive of this
    // kind whole and within its bounds (problem says which). No more memory is
    // taken than the bytes hold.
    static std::optional<BackupArchive> Parse(const std::vector<std::uint8_t>& bytes,
                                              std::u16string& problem);
    // Whether name may be a file's name in an archive.
    static bool ValidName(const std::string& name);
};

} // namespace tallivant::privacy
