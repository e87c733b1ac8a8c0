#include "core/FileIdentity.h"

FileIdentity FileIdentity::Of(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

bool FileIdentity::SameFileAs(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
}
