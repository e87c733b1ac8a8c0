/*
 * Pairs a CreditorPlanFile with the settings held in memory and a read-once flag. Read loads the
 * file at most once, and Save replaces the settings and writes them. The two creditor hooks move
 * terms along through PlanMatching and write only when something moved.
 */
#include "plan/logic/CreditorPlan.h"

#include "plan/logic/PlanMatching.h"

#include <utility>

namespace tallivant::plan {

CreditorPlan::CreditorPlan(std::string directory, FileSystem& fs)
    : file_(std::move(directory), fs) {}

std::u16string CreditorPlan::Read() {
    // Later calls return empty, so a load problem is reported once only.
    if (read_) {
        return {};
    }
    read_ = true;
    return file_.Load(settings_).error;
}

FileSaveResult CreditorPlan::Save(PlanSettings settings) {
    // Marking the plan read here stops a later Read from loading the file over the settings just
    // saved.
    read_ = true;
    settings_ = std::move(settings);
    return file_.Save(settings_);
}

std::optional<FileSaveResult> CreditorPlan::CreditorEdited(const CreditorCollection& log,
                                                           std::size_t row,
                                                           const CreditorRecord& was) {
    // When no terms moved, nothing is written and the caller gets no result.
    if (!MovePlanTerms(settings_, log, row, was)) {
        return std::nullopt;
    }
    return file_.Save(settings_);
}

std::optional<FileSaveResult> CreditorPlan::CreditorDeleted(const CreditorCollection& log,
                                                            std::size_t row,
                                                            const CreditorRecord& removed) {
    if (!RemovePlanTerms(settings_, log, row, removed)) {
        return std::nullopt;
    }
    return file_.Save(settings_);
}

} // namespace tallivant::plan
