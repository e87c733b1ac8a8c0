#pragma once

#include "common/logic/JsonFile.h"
#include "core/FileLoadResult.h"
#include "core/FileSaveResult.h"
#include "core/LogFile.h"
#include "core/Namespaces.h"
#include "plan/logic/PlanSettings.h"

#include <string>

namespace tallivant::plan {

// creditor-plan.json beside creditor.sav: the terms of the debt plan. It is
// kept as safely as the logs (common/logic/JsonFile): saved atomically, a file
// that cannot be read as a plan kept aside as creditor-plan.json.damaged-N
// before the next save, and a plan beyond the file's bounds never saved.
class CreditorPlanFile {
public:
    // directory empty: the current working directory.
    explicit CreditorPlanFile(std::string directory = {},
                              FileSystem& fs = PosixFileSystem::Instance());

    // Reads the settings. No file: empty settings, loaded false and no error. A
    // file that is no plan: empty settings and the text telling the user so.
    FileLoadResult Load(PlanSettings& settings);
    // Saves the settings, unless the file would be beyond its bounds (it could
    // not be read again): then the file keeps what it had and the error says why.
    FileSaveResult Save(const PlanSettings& settings);

    const LogFile& file() const { return file_.file(); }

private:
    JsonFile file_;
};

} // namespace tallivant::plan
