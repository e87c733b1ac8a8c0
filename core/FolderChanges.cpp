/*
 * Keeps one watcher per folder name for the whole process: Watch sets or removes it, and Before
 * runs it and passes on its sentence, or nothing for an unwatched folder.
 */
#include "core/FolderChanges.h"

#include <map>
#include <utility>

namespace tallivant::core {

namespace {
std::map<std::string, FolderChanges::Watcher>& FolderWatchers() {
    static std::map<std::string, FolderChanges::Watcher> watchers;
    return watchers;
}
} // namespace

void FolderChanges::Watch(const std::string& directory, Watcher watcher) {
    if (watcher) {
        FolderWatchers()[directory] = std::move(watcher);
    } else {
        FolderWatchers().erase(directory);
    }
}

std::optional<std::u16string> FolderChanges::Before(const std::string& directory, Change change) {
    const auto& watchers = FolderWatchers();
    const auto found = watchers.find(directory);
    // Names must match exactly as given, so "" and "." are watched apart.
    if (found == watchers.end()) {
        return std::nullopt;
    }
    // A copy: the watcher may stop watching while it runs.
    const Watcher watcher = found->second;
    return watcher(change);
}

} // namespace tallivant::core
