#include "core/FileIdentity.h"

namespace tallivant::core {

FileIdentity FileIdentity::Of(const struct stat& info) {
    return {info.st_dev,          info.st_ino,         info.st_size,        info.st_mtim.tv_sec,
            info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

bool FileIdentity::SameFileAs(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
}

bool FileIdentity::SameSizeAndModificationAs(const FileIdentity& other) const {
    return SameFileAs(other) && size == other.size && modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds;
}

bool FileIdentity::TimesCanHideAChange(std::int64_t seenAt) const {
    if (modifiedNanoseconds == 0 && changedNanoseconds == 0) {
        return true;
    }
    // The file system takes its times from a clock that moves in ticks of a
    // few milliseconds, and on some in whole seconds; a change time less than
    // a second old (or ahead of the clock) may be shared by the next write.
    constexpr std::int64_t kSecond = 1'000'000'000;
    return seenAt - changedSeconds * kSecond - changedNanoseconds < kSecond;
}

} // namespace tallivant::core
