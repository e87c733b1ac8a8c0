#include "creditors/logic/CreditorFile.h"

#include "creditors/logic/CreditorFileFormat.h"

CreditorFile::CreditorFile(std::string directory, FileSystem& fs)
    : file(kFileName, std::move(directory), fs) {}

FileLoadResult CreditorFile::LoadCreditorFile(CreditorCollection& creditors) {
    return file.Load([&](ArchiveReader& reader) { ReadCreditors(reader, creditors); });
}

FileSaveResult CreditorFile::SaveCreditorFile(const CreditorCollection& creditors) {
    return file.Save(CreditorFileBytes(creditors));
}
