/*
 * Owns one descriptor: Reset and the destructor close it through the FileSystem it was given,
 * while Release hands it out unclosed.
 */
#include "core/FileDescriptor.h"

#include "core/FileSystem.h"

#include <utility>

namespace tallivant::core {

FileDescriptor::FileDescriptor(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}

FileDescriptor::~FileDescriptor() {
    Reset();
}

int FileDescriptor::Release() {
    return std::exchange(fd_, -1);
}

void FileDescriptor::Reset(int fd) {
    if (fd_ >= 0) {
        fs_.Close(fd_);
    }
    fd_ = fd;
}

} // namespace tallivant::core
