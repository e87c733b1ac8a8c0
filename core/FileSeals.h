#pragma once

#include "core/FileIdentity.h"
#include "core/FileSeal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tallivant::core {

// Which folders' files are sealed in this run, and under which seal: every
// LogFile of a folder reads and saves through the seal given here, so that the
// files' own code knows nothing of protection. Folders are named as the files
// are given them (empty: the current working directory).
class FileSeals {
public:
    // Seals the files of directory from now on; null: they are kept plain.
    static void Use(const std::string& directory, std::shared_ptr<const FileSeal> seal);
    // The seal of directory's files, or null.
    static const FileSeal* For(const std::string& directory);

    // Whether bytes begin as a sealed file does.
    static bool LooksSealed(const std::uint8_t* bytes, std::size_t size);

    // This program rewrote the file at path from the version from to the
    // version to (whose bytes hash to toHash, seen at seenAt) without changing
    // what it holds, as sealing or opening the folder does: a LogFile that
    // knew from takes to as its own, and one that knew anything else sees
    // another program's change.
    static void Rewritten(const std::string& path, const FileIdentity& from, const FileIdentity& to,
                          std::uint64_t toHash, std::int64_t seenAt);
    struct Rewrite {
        FileIdentity to;
        std::uint64_t toHash = 0;
        std::int64_t seenAt = 0;
    };
    // The rewrite of path from the version from, if this program made one.
    static const Rewrite* RewriteOf(const std::string& path, const FileIdentity& from);
};

} // namespace tallivant::core
