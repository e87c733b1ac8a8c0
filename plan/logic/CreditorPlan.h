#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/FileSaveResult.h"
#include "core/Namespaces.h"
#include "plan/logic/CreditorPlanFile.h"
#include "plan/logic/PlanSettings.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tallivant::plan {

// The plan's terms as the running program keeps them: the one reader and
// writer of creditor-plan.json, owned by the Creditor Log page. The plan
// window, Utilization and Progress read the terms here and the plan window
// saves through it, and the log's edits and deletes carry the terms along
// here, so that no two copies of the file are ever saved over each other.
// The file is read when it is first needed and then kept as the logs are
// (CreditorPlanFile): a version another program saved in the meantime is kept
// beside it as creditor-plan.json.conflict-N at the next save.
class CreditorPlan {
public:
    // directory empty: the current working directory.
    explicit CreditorPlan(std::string directory = {}, FileSystem& fs = PosixFileSystem::Instance());

    // Reads the file if it was not read yet. What the user is to be told of a
    // file that is no plan, at that first read only; empty otherwise.
    std::u16string Read();
    // The terms read and changed since; empty before Read.
    const PlanSettings& settings() const { return settings_; }
    // Keeps settings as the plan's terms and saves them.
    FileSaveResult Save(PlanSettings settings);

    // After Read: the log's record at row was edited from was (log as it is
    // after), or was deleted from row (log as it is after): its terms go with
    // it (see PlanMatching) and are saved. Nothing when no terms moved; else
    // what the save did.
    std::optional<FileSaveResult> CreditorEdited(const CreditorCollection& log, std::size_t row,
                                                 const CreditorRecord& was);
    std::optional<FileSaveResult> CreditorDeleted(const CreditorCollection& log, std::size_t row,
                                                  const CreditorRecord& removed);

    const LogFile& file() const { return file_.file(); }

private:
    CreditorPlanFile file_;
    PlanSettings settings_;
    bool read_ = false;
};

} // namespace tallivant::plan
