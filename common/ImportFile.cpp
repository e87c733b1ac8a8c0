/*
 * Lets the user pick a table and reads it whole, turning any failure into a message box and an
 * empty result. Before an import changes a log, it also backs up the data folder and, when that
 * fails, asks whether to go on. ReadWhole throws FileError so that ImportFile catches every
 * failure in one place and can word a too-large file its own way.
 */
#include "common/ImportFile.h"

#include "common/logic/ImportSummary.h"
#include "core/FileError.h"
#include "core/FilePath.h"
#include "core/FolderChanges.h"
#include "core/PosixFileSystem.h"
#include "core/ReadDescriptor.h"
#include "core/TextConversion.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"

#include <new>

namespace tallivant::common {

namespace {
// Reads the whole file or throws the error the user is shown.
std::string ReadWhole(FileSystem& fs, const std::string& path, const std::string& name) {
    // A table typed or exported by hand is far below the bound; anything
    // larger is no such table and would only take the memory and the time.
    const RegularFileContent content =
        ReadRegularFile(fs, path, kMaxCsvImportBytes, name, FileError::Cause::BadPath);
    // ReadRegularFile reports a file over kMaxCsvImportBytes through tooLarge rather than by
    // failing. It becomes a TooLarge error here, which ImportFile then shows in its own words.
    if (content.tooLarge) {
        throw FileError(FileError::Cause::TooLarge, name);
    }
    return std::string(content.bytes.begin(), content.bytes.end());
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
    const std::string name = BaseNameOf(path);
    try {
        return ReadWhole(PosixFileSystem::Instance(), path, name);
    } catch (const FileError& error) {
        MessageBoxes::framework(parent, error.GetCause() == FileError::Cause::TooLarge
                                            ? ImportFileTooLargeText(Utf8ToUtf16(name))
                                            : error.Message());
    } catch (const std::bad_alloc&) {
        // Running out of memory while reading is shown as an out-of-memory error naming the file,
        // and the import gets nothing.
        MessageBoxes::framework(parent, FileError(FileError::Cause::OutOfMemory, name).Message());
    }
    return std::nullopt;
}

bool BackedUpBeforeImport(QWidget* parent) {
    const std::optional<std::u16string> problem =
        FolderChanges::Before(std::string(), FolderChanges::Change::Import);
    if (!problem) {
        return true;
    }
    // Only a Yes answer lets the import go on; No, or closing the box, stops it.
    return MessageBoxes::show(parent,
                              {*problem + u" Import all the same?", MessageBoxes::applicationName(),
                               MessageIcon::Warning, MessageButtons::YesNo}) == MessageBoxes::IDYES;
}

} // namespace tallivant::common
