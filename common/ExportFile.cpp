#include "common/ExportFile.h"

#include "core/AtomicSave.h"
#include "core/FileError.h"
#include "core/FilePath.h"
#include "core/FileSeals.h"
#include "core/PosixFileSystem.h"
#include "core/TextConversion.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <new>

namespace tallivant::common {

bool ExportFile(QWidget* parent, const ExportRequest& request) {
    // The folder's passphrase covers only its own files: whoever exports from a
    // protected folder is told that the copy goes out unprotected.
    std::u16string caption = request.caption;
    if (FileSeals::For({}) != nullptr) {
        caption += u" (the exported file is not protected by the folder's passphrase)";
    }
    const std::optional<std::u16string> chosen = FileChooser::choose(
        parent, FileChooser::Request{true, caption, request.suggestedName, request.filter});
    if (!chosen) {
        return false;
    }
    return WriteExportFile(parent, *chosen, request.bytes);
}

bool WriteExportFile(QWidget* parent, const std::u16string& chosen, const std::string& bytes) {
    const std::string path = Utf16ToUtf8(chosen);
    const std::string name = BaseNameOf(path);
    // No lock guards an export's folder; a killed export may have left its
    // temporary file there, where the file system could not keep it unnamed.
    RemoveStaleTemporaries(PosixFileSystem::Instance(), DirectoryOf(path));
    try {
        // Unlike the logs, an export is meant to be shared: the user's usual
        // permissions (the umask), not owner-only.
        constexpr mode_t kExportMode = 0666;
        SaveFileAtomically(PosixFileSystem::Instance(), path, name,
                           reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), {},
                           kExportMode);
    } catch (const FileError& error) {
        MessageBoxes::framework(parent, error.Message());
        return false;
    } catch (const std::bad_alloc&) {
        MessageBoxes::framework(parent, FileError(FileError::Cause::Generic, name).Message());
        return false;
    }
    return true;
}

} // namespace tallivant::common
