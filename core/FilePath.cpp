#include "core/FilePath.h"

#include "core/FileSystem.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tallivant::core {

namespace {
// Linux gives up on a chain of symbolic links after this many.
constexpr int kMaxLinksFollowed = 40;
} // namespace

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

std::string BaseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int FinalTargetOf(FileSystem& fs, const std::string& path, std::string& target) {
    target = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        std::string text;
        const int r = fs.ReadLink(target, text);
        // Not a link, or nothing there yet: the file goes here.
        if (r == -EINVAL || r == -ENOENT) {
            return 0;
        }
        if (r < 0) {
            return r;
        }
        // Another user's link in a folder others may write could aim the save
        // at any file this user may write; the kernel refuses such links in
        // sticky shared folders, and a log is refused them everywhere.
        struct stat link {};
        if (const int l = fs.Lstat(target, link); l < 0) {
            return l;
        }
        if (link.st_uid != ::geteuid()) {
            return -EPERM;
        }
        if (text.empty() || text.front() == '/') {
            target = text;
        } else {
            const std::string directory = DirectoryOf(target);
            target = (directory == "/" ? directory : directory + "/") + text;
        }
    }
    return -ELOOP;
}

} // namespace tallivant::core
