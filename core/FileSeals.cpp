/*
 * Keeps two tables for the whole process behind FileSeals' static methods: the seal each folder's
 * files go through, and the content-preserving rewrites this program made, per path. Use sets or
 * clears a folder's seal and For looks it up; Rewritten records what a known version of a file
 * became and RewriteOf finds it again. Both tables live in one function-local static, built on the
 * first call to any of them.
 */
#include "core/FileSeals.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tallivant::core {

namespace {

struct SealTables {
    // Keyed by the folder text exactly as given, so "data" and "data/" are two folders.
    std::map<std::string, std::shared_ptr<const FileSeal>> seals;
    // Per path, each version rewritten and what it became; a later rewrite of
    // the same version replaces the earlier.
    std::map<std::string,
             std::map<std::pair<dev_t, ino_t>, std::pair<FileIdentity, FileSeals::Rewrite>>>
        rewrites;
};

SealTables& Tables() {
    static SealTables tables;
    return tables;
}

} // namespace

void FileSeals::Use(const std::string& directory, std::shared_ptr<const FileSeal> seal) {
    if (seal) {
        Tables().seals[directory] = std::move(seal);
    } else {
        Tables().seals.erase(directory);
    }
}

const FileSeal* FileSeals::For(const std::string& directory) {
    const auto& seals = Tables().seals;
    const auto found = seals.find(directory);
    return found == seals.end() ? nullptr : found->second.get();
}

bool FileSeals::LooksSealed(const std::uint8_t* bytes, std::size_t size) {
    // The size test comes first, so fewer bytes than the magic are never read.
    return size >= kSealedFileMagic.size() &&
           std::equal(kSealedFileMagic.begin(), kSealedFileMagic.end(), bytes);
}

void FileSeals::Rewritten(const std::string& path, const FileIdentity& from, const FileIdentity& to,
                          std::uint64_t toHash, std::int64_t seenAt) {
    // Keyed by device and inode alone, so a second rewrite of the same file replaces the first
    // even when its size or times differ.
    Tables().rewrites[path][{from.device, from.inode}] = {from, Rewrite{to, toHash, seenAt}};
}

const FileSeals::Rewrite* FileSeals::RewriteOf(const std::string& path, const FileIdentity& from) {
    const auto& rewrites = Tables().rewrites;
    const auto file = rewrites.find(path);
    if (file == rewrites.end()) {
        return nullptr;
    }
    const auto version = file->second.find({from.device, from.inode});
    // Same inode but another size or time (a file grown since) is another version, so no match.
    if (version == file->second.end() || !(version->second.first == from)) {
        return nullptr;
    }
    return &version->second.second;
}

} // namespace tallivant::core
