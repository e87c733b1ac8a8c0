#include "app/logic/FolderFiles.h"

#include "common/logic/SettingsFile.h"
#include "creditors/logic/BalanceHistory.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "creditors/logic/PlanSettings.h"
#include "disputes/logic/DisputeFileFormat.h"
#include "monitor/logic/ScoreFileFormat.h"

std::vector<std::string> FolderFileNames() {
    return {ScoreFile::kFileName,    CreditorFile::kFileName, kPlanFileName,
            kBalanceHistoryFileName, kDisputeFileName,        kSettingsFileName};
}
