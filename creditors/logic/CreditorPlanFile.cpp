/*
 * Loads and saves the debt plan's terms as JSON through a LogFile, turning a file that cannot be
 * read as a plan into empty settings and a message for the user.
 */
#include "creditors/logic/CreditorPlanFile.h"

#include "core/TextConversion.h"

#include <utility>

CreditorPlanFile::CreditorPlanFile(std::string directory, FileSystem& fs)
    : file_(kPlanFileName, std::move(directory), fs) {}

FileLoadResult CreditorPlanFile::Load(PlanSettings& settings) {
    PlanSettingsRead read;
    // read keeps the parser's problem text even when parsing fails, so the message can name it.
    FileLoadResult result = file_.LoadBytes([&read](const std::vector<std::uint8_t>& bytes) {
        read = ReadPlanSettings(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!read.settings) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
    });
    settings = result.loaded ? std::move(*read.settings) : PlanSettings{};
    // A message is given only when the unread file will be kept aside; without a problem text it
    // says the file could not be read.
    if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        const std::u16string problem =
            read.problem.empty() ? u"it could not be read" : read.problem;
        result.error = Utf8ToUtf16(file_.FileName()) + u": " + problem +
                       u". The plan starts empty; the old file will be kept beside it when the "
                       u"plan is next saved.";
    }
    return result;
}

FileSaveResult CreditorPlanFile::Save(const PlanSettings& settings) {
    const std::string json = PlanSettingsJson(settings);
    return file_.Save(std::vector<std::uint8_t>(json.begin(), json.end()));
}
