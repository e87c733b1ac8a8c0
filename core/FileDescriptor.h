#pragma once

namespace tallivant::core {

class FileSystem;

// An open file descriptor that is closed when it goes out of scope, so that no
// path out of a function, a thrown error included, leaves it open. A negative
// value (a failed open's negated errno) is held as it is and closes nothing.
class FileDescriptor {
public:
    FileDescriptor(FileSystem& fs, int fd = -1);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Gives the descriptor up without closing it: the caller closes it and
    // wants to see the result.
    int Release();
    // Closes what is held and holds fd instead.
    void Reset(int fd = -1);

private:
    FileSystem& fs_;
    int fd_;
};

} // namespace tallivant::core
