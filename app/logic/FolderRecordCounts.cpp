/*
 * Counts the records in a backup's files by reading each one with the same readers the program
 * uses for its own data. Score and creditor files go through their archive readers, and the
 * dispute log goes through its text parser. Any file that fails to read gives no counts at all.
 */
#include "app/logic/FolderRecordCounts.h"

#include "core/ArchiveReader.h"
#include "core/FileError.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"

#include <new>
#include <string_view>

namespace tallivant::app {

namespace {

// Reads the whole archive into a scratch collection only to take its size, so a count costs a full
// parse.
template <class File> std::size_t CountedRecords(const std::vector<std::uint8_t>& bytes) {
    typename File::Collection records;
    ArchiveReader reader(bytes.data(), bytes.size());
    File::ReadAll(reader, records);
    return records.size();
}

} // namespace

std::optional<BackupCounts> CountFolderRecords(const std::vector<BackupArchive::File>& files) {
    BackupCounts counts;
    try {
        // Files with other names are passed over, and a kind with no file keeps the count
        // BackupCounts starts with. When a name appears twice, the later file's count replaces the
        // earlier.
        for (const BackupArchive::File& file : files) {
            if (file.name == ScoreFile::kFileName) {
                counts.scores = CountedRecords<ScoreFile>(file.bytes);
            } else if (file.name == CreditorFile::kFileName) {
                counts.creditors = CountedRecords<CreditorFile>(file.bytes);
            } else if (file.name == kDisputeFileName) {
                DisputeLogProblem problem = DisputeLogProblem::None;
                const auto log = ParseDisputeLog(
                    std::string_view(reinterpret_cast<const char*>(file.bytes.data()),
                                     file.bytes.size()),
                    problem);
                // A dispute log that does not parse fails the whole count, as a thrown read error
                // does; the kind of problem is not passed on.
                if (!log) {
                    return std::nullopt;
                }
                counts.disputes = log->disputes.size();
            }
        }
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return counts;
}

} // namespace tallivant::app
