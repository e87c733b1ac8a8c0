#include "common/ImportFile.h"

#include "common/logic/ImportSummary.h"
#include "core/FileError.h"
#include "core/PosixFileSystem.h"
#include "core/ReadDescriptor.h"
#include "core/TextConversion.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace {
// Reads the whole file or throws the error the user is shown.
std::string ReadWhole(FileSystem& fs, const std::string& path, const std::string& name) {
    // Not blocking, so that a named pipe chosen by mistake is refused below
    // instead of waiting for a writer.
    const int fd = fs.Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        throw FileError::FromErrno(-fd, name);
    }
    struct Closer {
        FileSystem& fs;
        int fd;
        ~Closer() { fs.Close(fd); }
    } closer{fs, fd};
    struct stat info {};
    const int statted = fs.Fstat(fd, info);
    if (statted < 0) {
        throw FileError::FromErrno(-statted, name);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError(FileError::Cause::BadPath, name);
    }
    // A table typed or exported by hand is far below this; anything larger is
    // no such table and would only take the memory and the time.
    if (static_cast<std::uint64_t>(info.st_size) > kMaxCsvImportBytes) {
        throw FileError(FileError::Cause::TooLarge, name);
    }
    const std::vector<std::uint8_t> bytes =
        ReadDescriptor(fs, fd, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), name);
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

std::optional<std::string> ImportFile(QWidget* parent, const std::u16string& caption) {
    const std::optional<std::u16string> chosen = FileChooser::choose(
        parent, FileChooser::Request{
                    false, caption, {}, u"CSV files (*.csv);;Text files (*.txt);;All files (*)"});
    if (!chosen) {
        return std::nullopt;
    }
    const std::string path = Utf16ToUtf8(*chosen);
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    try {
        return ReadWhole(PosixFileSystem::Instance(), path, name);
    } catch (const FileError& error) {
        MessageBoxes::framework(parent, error.GetCause() == FileError::Cause::TooLarge
                                            ? ImportFileTooLargeText(Utf8ToUtf16(name))
                                            : error.Message());
    } catch (const std::bad_alloc&) {
        MessageBoxes::framework(parent, FileError(FileError::Cause::OutOfMemory, name).Message());
    }
    return std::nullopt;
}
