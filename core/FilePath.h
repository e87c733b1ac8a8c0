#pragma once

#include <string>

namespace tallivant::core {

class FileSystem;

// The folder part of path ("." for a bare file name).
std::string DirectoryOf(const std::string& path);
// What follows the last slash of path: the file's own name.
std::string BaseNameOf(const std::string& path);
// name inside directory; directory empty: the current working directory.
std::string JoinPath(const std::string& directory, const std::string& name);

// The path of the file that path finally names through symbolic links, each
// link's text taken relative to the folder of the link; path itself when it is
// no link or does not exist. Returns 0 or the negated errno (-ELOOP for a chain
// that does not end, -EPERM for a link on the way that another user owns).
int FinalTargetOf(FileSystem& fs, const std::string& path, std::string& target);

} // namespace tallivant::core
