#pragma once

#include <exception>
#include <string>

namespace tallivant::core {

// A failure while opening, reading or writing a data file, carrying the text the
// user sees. Errors found while decoding bytes name no file ("an unnamed file")
// until the log that read them names itself; errors of the file system name
// the file they happened on.
class FileError : public std::exception {
public:
    enum class Cause {
        Generic,
        EndOfFile,
        InvalidArgument,
        NotFound,
        BadPath,
        TooManyOpenFiles,
        AccessDenied,
        SharingViolation,
        LockViolation,
        DiskFull,
        HardIO,
        // The program's own: a file beyond the size a log may have (LogLimits.h),
        // a file of more records than its size allows memory for, such a file
        // where it can only be kept by copying, and a file that did not fit in
        // the memory left; and a log that would be beyond those bounds if saved.
        TooLarge,
        TooDense,
        TooLargeToCopy,
        OutOfMemory,
        TooLargeToSave,
        // A log whose records end before its bytes do.
        DataAfterLastEntry,
        // A symbolic link in a log's place that another user made, which could
        // point the save at any file this user may write.
        LinkOfAnotherUser,
        // A file of a protected folder that does not open whole under the
        // folder's key (changed, cut short, swapped with another file, or sealed
        // in another folder), or that is not sealed at all; and a sealed file
        // in a folder that has no key.
        SealBroken,
        NotSealed,
        SealedWithoutKey,
    };

    // fileName empty: the error belongs to no named file.
    FileError(Cause cause, std::string fileName = {}, int osError = 0);

    // Picks the cause that fits an errno value.
    static FileError FromErrno(int osError, std::string fileName);

    Cause GetCause() const { return cause; }
    const std::string& FileName() const { return fileName; }
    int OsError() const { return osError; }

    // The message box text, e.g. "Access to monitor.sav was denied."
    const std::u16string& Message() const { return message; }
    const char* what() const noexcept override { return utf8Message.c_str(); }

private:
    Cause cause;
    std::string fileName;
    int osError;
    std::u16string message;
    std::string utf8Message;
};

} // namespace tallivant::core
