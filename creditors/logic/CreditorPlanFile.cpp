#include "creditors/logic/CreditorPlanFile.h"

#include "core/TextConversion.h"

#include <utility>

CreditorPlanFile::CreditorPlanFile(std::string directory, FileSystem& fs)
    : file_(kPlanFileName, std::move(directory), fs) {}

FileLoadResult CreditorPlanFile::Load(PlanSettings& settings) {
    PlanSettings read;
    bool tooLarge = false;
    FileLoadResult result = file_.Load([&read, &tooLarge](ArchiveReader& reader) {
        if (reader.Remaining() > kMaxPlanFileBytes) {
            tooLarge = true;
            throw FileError(FileError::Cause::Generic);
        }
        std::string text(reader.Remaining(), '\0');
        for (char& c : text) {
            c = static_cast<char>(reader.ReadU8());
        }
        // The JSON reader takes a zero byte for the end of its input, so
        // whatever follows one would be dropped unseen; no plan holds one.
        std::optional<PlanSettings> parsed =
            text.find('\0') == std::string::npos ? ParsePlanSettings(text) : std::nullopt;
        if (!parsed) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*parsed);
    });
    settings = result.loaded ? std::move(read) : PlanSettings{};
    if (tooLarge) {
        result.error = Utf8ToUtf16(file_.FileName()) +
                       u" is larger than a plan can be (over 4 MB) and was not read, so the plan "
                       u"starts empty. The old file will be kept beside it when the plan is next "
                       u"saved.";
    } else if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        result.error = Utf8ToUtf16(file_.FileName()) +
                       u" could not be read, so the plan starts empty. The old file will be "
                       u"kept beside it when the plan is next saved.";
    }
    return result;
}

FileSaveResult CreditorPlanFile::Save(const PlanSettings& settings) {
    const std::string json = PlanSettingsJson(settings);
    return file_.Save(std::vector<std::uint8_t>(json.begin(), json.end()));
}
