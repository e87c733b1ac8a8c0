/*
 * Builds the user's message once, at construction: the cause picks a fixed English template, the
 * file name (or "an unnamed file") replaces %1, and both a UTF-16 and a UTF-8 copy are kept, so
 * Message and what() return stored text. FromErrno sorts errno values into causes and keeps the
 * raw errno in osError whichever cause it picks.
 */
#include "core/FileError.h"

#include "core/FileSeal.h"
#include "core/TextConversion.h"

#include <cerrno>

namespace tallivant::core {

namespace {

// The standard texts of file errors, one per cause; %1 is the file name.
std::u16string Template(FileError::Cause cause) {
    using C = FileError::Cause;
    // Generic, and any value outside the enumeration, fall out of the switch to the unknown-error
    // text.
    switch (cause) {
    case C::EndOfFile:
        return u"An attempt was made to access %1 past its end.";
    case C::InvalidArgument:
        // This text has no %1, so the constructor replaces nothing and the file name is not shown.
        return u"Encountered an improper argument.";
    case C::NotFound:
        return u"%1 was not found.";
    case C::BadPath:
        return u"%1 contains an invalid path.";
    case C::TooManyOpenFiles:
        return u"Could not open %1 because there are too many open files.";
    case C::AccessDenied:
        return u"Access to %1 was denied.";
    case C::SharingViolation:
        return u"A sharing violation occurred while accessing %1.";
    case C::LockViolation:
        return u"A locking violation occurred while accessing %1.";
    case C::DiskFull:
        return u"Disk full while accessing %1.";
    case C::HardIO:
        return u"A hardware I/O error was reported while accessing %1.";
    case C::TooLarge:
        return u"%1 is too large to be a log (over 256 MB or 1,000,000 entries) and was not read.";
    case C::TooDense:
        return u"%1 holds too many entries for its size to be a log and was not read.";
    case C::TooLargeToCopy:
        return u"%1 is too large to be copied aside, so it was left as it is.";
    case C::OutOfMemory:
        return u"There is not enough memory to read %1.";
    case C::TooLargeToSave:
        return u"%1 was not saved: with this many entries it could not be opened again. Delete "
               u"some entries and the log is saved with the next change.";
    case C::DataAfterLastEntry:
        return u"%1 has data after its last entry that could not be read.";
    case C::LinkOfAnotherUser:
        return u"%1 is a link made by another user; Tallivant neither reads nor writes a log "
               u"through it. Remove the link, or replace it with a link of your own.";
    case C::SealBroken:
        return u"%1 does not open with this folder's passphrase: it was changed, cut short or "
               u"swapped with another file, or it belongs to another folder. Nothing of it was "
               u"read, and it is kept aside before the next save.";
    case C::NotSealed:
        return u"%1 is not protected with this folder's passphrase, although the folder is. It "
               u"was not read, and it is kept aside before the next save.";
    // The key file's name is put in here, converted from its UTF-8 constant, not through %1.
    case C::SealedWithoutKey:
        return u"%1 is protected with a passphrase, but this folder has no key file (" +
               Utf8ToUtf16(kFolderKeyFileName) +
               u"), so it cannot be opened. It was not read, and it is kept aside before the "
               u"next save.";
    case C::Generic:
        break;
    }
    return u"An unknown error occurred while accessing %1.";
}

} // namespace

FileError::FileError(Cause cause, std::string fileName, int osError)
    : cause(cause), fileName(std::move(fileName)), osError(osError) {
    // this->fileName is needed because the parameter of the same name was already moved into the
    // member by the initialiser list.
    const std::u16string name =
        this->fileName.empty() ? std::u16string(u"an unnamed file") : Utf8ToUtf16(this->fileName);
    message = Template(cause);
    // Only the first %1 is replaced; no template holds more than one.
    if (const auto at = message.find(u"%1"); at != std::u16string::npos) {
        message.replace(at, 2, name);
    }
    // what() returns a pointer into this member, which stays valid as long as the error lives.
    utf8Message = Utf16ToUtf8(message);
}

FileError FileError::FromErrno(int osError, std::string fileName) {
    Cause cause = Cause::Generic;
    switch (osError) {
    // A read-only file system, and a folder where a file was expected, also count as access
    // denied.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        cause = Cause::AccessDenied;
        break;
    // A lock held elsewhere, reported by a lock attempt that does not wait (EWOULDBLOCK), and a
    // busy file are both shown as sharing violations.
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY:
        cause = Cause::SharingViolation;
        break;
    case ENOLCK:
        cause = Cause::LockViolation;
        break;
    case ENOMEM:
        cause = Cause::OutOfMemory;
        break;
    // A file past its size limit and an exhausted quota are both shown as a full disk.
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        cause = Cause::DiskFull;
        break;
    case EIO:
        cause = Cause::HardIO;
        break;
    case ENOENT:
        cause = Cause::NotFound;
        break;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        cause = Cause::BadPath;
        break;
    case EMFILE:
    case ENFILE:
        cause = Cause::TooManyOpenFiles;
        break;
    // Any other errno stays Generic; the number is still kept in osError.
    default:
        break;
    }
    return FileError(cause, std::move(fileName), osError);
}

} // namespace tallivant::core
