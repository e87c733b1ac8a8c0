/*
 * Collects the file name that each data format keeps its contents under into one list, so callers
 * need not name them one by one.
 */
#include "app/logic/FolderFiles.h"

#include "common/logic/SettingsFile.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"
#include "plan/logic/PlanSettings.h"
#include "progress/logic/BalanceHistory.h"

namespace tallivant::app {

std::vector<std::string> FolderFileNames() {
    // Six names, one per format; a new kind of data file stays out of this list until it is named
    // here.
    return {ScoreFile::kFileName,    CreditorFile::kFileName, kPlanFileName,
            kBalanceHistoryFileName, kDisputeFileName,        kSettingsFileName};
}

} // namespace tallivant::app
