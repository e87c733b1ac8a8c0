#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tallivant::core {

// What runs before the files of a data folder change, so that the program can
// keep a copy of them first (its backups): a save of any file kept there, and
// an import into a log. Folders are named as the files are given them (empty:
// the current working directory); a folder nobody watches changes as it is.
class FolderChanges {
public:
    enum class Change { Save, Import };
    // Runs before a change; gives the sentence to tell the user when the copy
    // could not be made, or none.
    using Watcher = std::function<std::optional<std::u16string>(Change)>;

    // Watches directory from now on; an empty watcher stops watching it.
    static void Watch(const std::string& directory, Watcher watcher);
    // Tells directory's watcher, if any, that change is about to be made.
    static std::optional<std::u16string> Before(const std::string& directory, Change change);
};

} // namespace tallivant::core
