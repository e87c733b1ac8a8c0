#pragma once

#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "creditors/logic/CreditorRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// creditor.sav, the Creditor Log on disk. The page loads it once at start and
// saves after every change; each call tells the page what to show.
class CreditorFile {
public:
    static constexpr const char* kFileName = "creditor.sav";

    // directory empty: the current working directory.
    explicit CreditorFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Appends the file's records to creditors (called on an empty collection).
    FileLoadResult LoadCreditorFile(CreditorCollection& creditors);
    // Writes creditors in collection order; on failure the file keeps its old content.
    FileSaveResult SaveCreditorFile(const CreditorCollection& creditors);

    const LogFile& file() const { return file_; }

private:
    LogFile file_;
    // The bytes of the last save, kept for the next one: a large log then
    // needs no fresh memory, and no page faults, each time it is saved.
    std::vector<std::uint8_t> saveBuffer_;
};
