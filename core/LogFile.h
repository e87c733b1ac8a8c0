#pragma once

#include "core/ArchiveReader.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/FileSystem.h"
#include "core/PosixFileSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One data file of a log, read once at start and written whole after every change.
// It remembers whether the file on disk could not be read in full (or not at all,
// although it exists): the next save then first keeps that file beside it, as
// name.damaged-1, -2 and so on, never replacing an earlier kept copy, so a save
// never silently destroys data the program could not read.
class LogFile {
public:
    // directory empty: the file lies in the current working directory.
    explicit LogFile(std::string fileName, std::string directory = {},
                     FileSystem& fs = PosixFileSystem::Instance());

    // Opens and reads the whole file, then hands its bytes to read. A file that
    // cannot be opened gives loaded false and no error; a FileError thrown while
    // reading ends the load with its text.
    FileLoadResult Load(const std::function<void(ArchiveReader&)>& read);

    // Keeps an unreadable earlier file if there is one, then saves atomically.
    FileSaveResult Save(const std::vector<std::uint8_t>& bytes);

    bool KeepsFileBeforeNextSave() const { return keepBeforeSave; }
    const std::string& FileName() const { return fileName; }
    std::string Path() const;

private:
    std::vector<std::uint8_t> ReadAll(int fd);
    std::optional<std::string> KeepUnreadableFile();

    std::string fileName;
    std::string directory;
    FileSystem& fs;
    bool keepBeforeSave = false;
};
