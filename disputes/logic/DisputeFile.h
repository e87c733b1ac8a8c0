#pragma once

#include "common/logic/JsonFile.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeFileFormat.h"

#include <cstddef>
#include <string>

namespace tallivant::disputes {

// disputes.json beside the other logs, read once at start and written whole
// after every change through common/logic/JsonFile, so it is kept as they are: a file
// that cannot be read as a dispute log, or is beyond its bounds, is kept aside
// as disputes.json.damaged-N before the next save, one changed by another
// program as disputes.json.conflict-N, and one unreadable for the moment is
// not replaced during the run.
class DisputeFile {
public:
    using Record = DisputeRecord;
    using Collection = DisputeCollection;
    // What the file keeps besides the disputes goes with them.
    using Document = DisputeLog;
    static Collection& RecordsOf(DisputeLog& log) { return log.disputes; }
    static const Collection& RecordsOf(const DisputeLog& log) { return log.disputes; }
    // The most disputes the file may hold.
    static constexpr std::size_t kMaxEntries = kMaxDisputes;

    // directory empty: the current working directory.
    explicit DisputeFile(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Reads the log. No file: an empty log, loaded false and no error. A file
    // that is no dispute log or beyond the bounds: an empty log and the text
    // telling the user so.
    FileLoadResult Load(DisputeLog& log);
    // Saves the log, unless it is beyond the bounds (it could not be read
    // again): then the file keeps what it had and the error says why.
    FileSaveResult Save(const DisputeLog& log);

    const LogFile& file() const { return file_.file(); }

    // The file's text for the disputes of log followed by those of added, and
    // whether a file of that text could be read again (as Save checks).
    static std::string Bytes(const Collection& log, const Collection& added = {});
    static bool WithinBounds(const std::string& bytes);
    // A dispute as the file writes it, which tells disputes apart as exactly
    // as the file does.
    static std::string Key(const DisputeRecord& dispute);

private:
    JsonFile file_;
};

} // namespace tallivant::disputes
