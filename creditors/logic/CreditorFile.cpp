#include "creditors/logic/CreditorFile.h"

#include "core/FileError.h"
#include "creditors/logic/CreditorFileFormat.h"

#include <utility>

CreditorFile::CreditorFile(std::string directory, FileSystem& fs)
    : file_(kFileName, std::move(directory), fs) {}

FileLoadResult CreditorFile::LoadCreditorFile(CreditorCollection& creditors) {
    // A log refused part-way opens empty; the collection is empty before the
    // load, and a fresh one gives its memory back.
    return file_.Load([&](ArchiveReader& reader) { ReadCreditors(reader, creditors); },
                      [&] { creditors = CreditorCollection(); });
}

FileSaveResult CreditorFile::SaveCreditorFile(const CreditorCollection& creditors) {
    saveBuffer_ = CreditorFileBytes(creditors, std::move(saveBuffer_));
    if (!CreditorFileWithinBounds(saveBuffer_)) {
        return {false, FileError(FileError::Cause::TooLargeToSave, kFileName).Message(), {}};
    }
    return file_.Save(saveBuffer_);
}
