/*
 * Wraps the dispute log's JSON file so that loading turns parse failures into user-facing
 * messages, and saving refuses logs that could not be read back. Load hands the file text to
 * ParseDisputeLog through file_, then picks the message from the parse problem and file_'s state.
 * Bytes, Key and WithinBounds let callers build or compare file text without touching the file.
 */
#include "disputes/logic/DisputeFile.h"

#include "common/logic/JsonText.h"
#include "core/TextConversion.h"

#include <utility>

namespace tallivant::disputes {

DisputeFile::DisputeFile(std::string directory, FileSystem& fs)
    : file_(kDisputeFileName, kDisputeFileBounds, std::move(directory), fs) {}

FileLoadResult DisputeFile::Load(DisputeLog& log) {
    DisputeLog read;
    DisputeLogProblem problem = DisputeLogProblem::None;
    // A parse failure is thrown as FileError from inside the reader, since the callback's only way
    // to report failure to file_ is an exception; problem is captured by reference so the reason
    // survives the throw.
    FileLoadResult result = file_.Load([&read, &problem](std::string_view text) {
        std::optional<DisputeLog> parsed = ParseDisputeLog(text, problem);
        if (!parsed) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*parsed);
    });
    // read is only assigned after a successful parse, so any failed or skipped load leaves the
    // caller with an empty log.
    log = result.loaded ? std::move(read) : DisputeLog{};
    // The file's size state overrides whatever the parser reported.
    if (file_.tooLarge()) {
        problem = DisputeLogProblem::TooLarge;
    }
    const std::u16string name = Utf8ToUtf16(file().FileName());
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
    } else if (!result.loaded && file().KeepsFileBeforeNextSave()) {
        result.error = name + u" could not be read, so the dispute log starts empty." + kept;
    }
    return result;
}

// The added disputes come after the log's, and the top-level unknown keys are left empty.
std::string DisputeFile::Bytes(const Collection& log, const Collection& added) {
    DisputeLog whole;
    whole.disputes.reserve(log.size() + added.size());
    whole.disputes.insert(whole.disputes.end(), log.begin(), log.end());
    whole.disputes.insert(whole.disputes.end(), added.begin(), added.end());
    return DisputeLogJson(whole);
}

// Two disputes give equal keys only when every written field, and their kept unknown keys, match.
std::string DisputeFile::Key(const DisputeRecord& dispute) {
    return DisputeLogJson(DisputeLog{{dispute}, {}});
}

bool DisputeFile::WithinBounds(const std::string& bytes) {
    return JsonTextShape(bytes, kDisputeFileBounds) == JsonTextProblem::None;
}

FileSaveResult DisputeFile::Save(const DisputeLog& log) {
    const std::u16string refusal =
        Utf8ToUtf16(file().FileName()) +
        u" was not saved: with more than 10,000 disputes or 4 MB it could not be opened again. "
        u"Delete some disputes and the log is saved with the next change.";
    // The count is checked here because many small disputes can fit within the byte bounds;
    // refusal is also handed to file_.Save.
    if (log.disputes.size() > kMaxDisputes) {
        return {false, refusal, {}};
    }
    return file_.Save(DisputeLogJson(log), refusal);
}

} // namespace tallivant::disputes
