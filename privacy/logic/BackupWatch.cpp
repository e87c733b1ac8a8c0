/*
 * Ties backups to a folder's changes. Start builds one WatchedFolder held by a shared_ptr that the
 * FolderChanges callback captures, so the FolderBackups and the last backup day live as long as
 * the watch does. Each call of the callback returns a problem to report, or none. Stop replaces
 * the callback with an empty one.
 */
#include "privacy/logic/BackupWatch.h"

#include "core/FolderChanges.h"
#include "privacy/logic/BackupRotation.h"

#include <chrono>
#include <memory>
#include <utility>

namespace tallivant::privacy {

namespace {

struct WatchedFolder {
    FolderBackups backups;
    FolderBackups::Clock clock;
    // An instant of the last day whose backup is made, or was tried.
    std::optional<std::int64_t> dayDone;
};

// A clock passed in takes precedence, so the day can be set from outside; otherwise the system
// time is used, in seconds.
std::int64_t WatchNow(const FolderBackups::Clock& clock) {
    if (clock) {
        return clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void BackupWatch::Start(const std::string& folder, std::vector<std::string> fileNames,
                        FileSystem& fs, FolderBackups::Clock clock) {
    auto watched = std::make_shared<WatchedFolder>(
        WatchedFolder{FolderBackups(folder, std::move(fileNames), fs, clock), clock, {}});
    FolderChanges::Watch(folder, [watched](FolderChanges::Change change) {
        const std::int64_t now = WatchNow(watched->clock);
        // An import always gets its own backup. A successful one also counts as the day's backup,
        // so a later change that day makes no further one.
        if (change == FolderChanges::Change::Import) {
            auto problem = watched->backups.Make(BackupReason::Import);
            if (!problem) {
                watched->dayDone = now;
            }
            return problem;
        }
        // Remembering the day in memory spares a directory listing on every later change made the
        // same day.
        if (watched->dayDone && SameLocalDay(*watched->dayDone, now)) {
            return std::optional<std::u16string>();
        }
        // Set before the attempt, so a failed day's backup is reported once and is not tried again
        // until the next local day. MakeFirstOfDay also makes none when a backup of any reason is
        // already on disk for today.
        watched->dayDone = now;
        return watched->backups.MakeFirstOfDay();
    });
}

void BackupWatch::Stop(const std::string& folder) {
    FolderChanges::Watch(folder, {});
}

FolderProtection::BeforeChange BackupBeforeProtectionChange(const std::string& folder,
                                                            std::vector<std::string> fileNames) {
    // mutable because Make changes the FolderBackups; it is built once and lives inside the
    // closure.
    return [backups = FolderBackups(folder, std::move(fileNames))]() mutable {
        return backups.Make(BackupReason::ProtectionChange);
    };
}

} // namespace tallivant::privacy
