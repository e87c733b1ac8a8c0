#include "disputes/logic/DisputeFile.h"

#include "core/TextConversion.h"

#include <utility>

DisputeFile::DisputeFile(std::string directory, FileSystem& fs)
    : file_(kDisputeFileName, std::move(directory), fs) {}

FileLoadResult DisputeFile::Load(DisputeLog& log) {
    DisputeLog read;
    DisputeLogProblem problem = DisputeLogProblem::None;
    FileLoadResult result = file_.Load([&read, &problem](ArchiveReader& reader) {
        if (reader.Remaining() > kMaxDisputeFileBytes) {
            problem = DisputeLogProblem::TooLarge;
            throw FileError(FileError::Cause::Generic);
        }
        std::string text(reader.Remaining(), '\0');
        for (char& c : text) {
            c = static_cast<char>(reader.ReadU8());
        }
        std::optional<DisputeLog> parsed = ParseDisputeLog(text, problem);
        if (!parsed) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*parsed);
    });
    log = result.loaded ? std::move(read) : DisputeLog{};
    const std::u16string name = Utf8ToUtf16(file_.FileName());
    const std::u16string kept = u" The old file will be kept beside it when the log is next saved.";
    if (problem == DisputeLogProblem::TooLarge) {
        result.error = name +
                       u" is larger than a dispute log can be (over 4 MB) and was not "
                       u"read, so the dispute log starts empty." +
                       kept;
    } else if (problem == DisputeLogProblem::TooMany) {
        result.error = name +
                       u" holds more than 10,000 disputes and was not read, so the "
                       u"dispute log starts empty." +
                       kept;
    } else if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        result.error = name + u" could not be read, so the dispute log starts empty." + kept;
    }
    return result;
}

std::string DisputeFile::Bytes(const Collection& log, const Collection& added) {
    DisputeLog whole;
    whole.disputes.reserve(log.size() + added.size());
    whole.disputes.insert(whole.disputes.end(), log.begin(), log.end());
    whole.disputes.insert(whole.disputes.end(), added.begin(), added.end());
    return DisputeLogJson(whole);
}

bool DisputeFile::WithinBounds(const std::string& bytes) {
    return bytes.size() <= kMaxDisputeFileBytes;
}

FileSaveResult DisputeFile::Save(const DisputeLog& log) {
    const std::string json = DisputeLogJson(log);
    if (log.disputes.size() > kMaxDisputes || !WithinBounds(json)) {
        return {false,
                Utf8ToUtf16(file_.FileName()) +
                    u" was not saved: with more than 10,000 disputes or 4 MB it could not be "
                    u"opened again. Delete some disputes and the log is saved with the next "
                    u"change.",
                {}};
    }
    return file_.Save(std::vector<std::uint8_t>(json.begin(), json.end()));
}
