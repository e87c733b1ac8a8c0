#pragma once

#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "creditors/logic/PlanSettings.h"

#include <string>

// creditor-plan.json beside creditor.sav: the terms of the debt plan. It is
// kept as safely as the logs: saved atomically, and a file that cannot be read
// as a plan is kept aside as creditor-plan.json.damaged-N before the next save.
class CreditorPlanFile {
public:
    // directory empty: the current working directory.
    explicit CreditorPlanFile(std::string directory = {},
                              FileSystem& fs = PosixFileSystem::Instance());

    // Reads the settings. No file: empty settings, loaded false and no error. A
    // file that is no plan: empty settings and the text telling the user so.
    FileLoadResult Load(PlanSettings& settings);
    FileSaveResult Save(const PlanSettings& settings);

    const LogFile& file() const { return file_; }

private:
    LogFile file_;
};
