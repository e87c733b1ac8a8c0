/*
 * Binds the plan's settings to a LogFile named kPlanFileName within kPlanFileBounds. Load turns
 * the file's JSON into PlanSettings, and Save writes them back as JSON.
 */
#include "plan/logic/CreditorPlanFile.h"

#include "core/TextConversion.h"

#include <utility>

namespace tallivant::plan {

CreditorPlanFile::CreditorPlanFile(std::string directory, FileSystem& fs)
    : file_(kPlanFileName, kPlanFileBounds, std::move(directory), fs) {}

FileLoadResult CreditorPlanFile::Load(PlanSettings& settings) {
    PlanSettingsRead read;
    // The lambda is given the file's text; read keeps the parse result and any problem text for
    // the message below.
    FileLoadResult result = file_.Load([&read](std::string_view text) {
        read = ReadPlanSettings(text);
        if (!read.settings) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
    });
    // A failed load always yields empty settings. When loaded is true the lambda did not throw, so
    // read.settings holds a value.
    settings = result.loaded ? std::move(*read.settings) : PlanSettings{};
    // The message is built only when the old file will be kept; otherwise result.error stays as
    // LogFile set it.
    if (!result.loaded && file().KeepsFileBeforeNextSave()) {
        // The reason is chosen in this order: too large, then the parser's own problem, then a
        // general one.
        const std::u16string problem = file_.tooLarge()       ? std::u16string(kPlanFileTooLarge)
                                       : read.problem.empty() ? u"it could not be read"
                                                              : read.problem;
        result.error = Utf8ToUtf16(file().FileName()) + u": " + problem +
                       u". The plan starts empty; the old file will be kept beside it when the "
                       u"plan is next saved.";
    }
    return result;
}

FileSaveResult CreditorPlanFile::Save(const PlanSettings& settings) {
    // The message handed to LogFile is prefixed with the file's name, so the user knows which file
    // was not saved.
    return file_.Save(PlanSettingsJson(settings),
                      Utf8ToUtf16(file().FileName()) +
                          u" was not saved: the plan would be larger than 4 MB and could not be "
                          u"read again. The creditors' names and account numbers take most of "
                          u"it; shorten the longest on the Creditor Log.");
}

} // namespace tallivant::plan
