/*
 * Keeps the history of amounts owed in memory beside its file: Load reads it, Record adds the
 * balance changes of a log edit while the history stays within its entry and byte limits, and Save
 * writes it all back as JSON. bytes_ holds the JSON's size, exact after Load and Save and
 * estimated by Record, so the byte limit is checked without building the text on each change.
 */
#include "creditors/logic/BalanceHistoryFile.h"

#include "core/TextConversion.h"

#include <utility>

BalanceHistoryFile::BalanceHistoryFile(std::string directory, FileSystem& fs)
    : file_(kBalanceHistoryFileName, std::move(directory), fs) {}

FileLoadResult BalanceHistoryFile::Load() {
    BalanceHistory read;
    BalanceHistoryProblem problem = BalanceHistoryProblem::None;
    FileLoadResult result = file_.LoadBytes([&read,
                                             &problem](const std::vector<std::uint8_t>& bytes) {
        std::optional<BalanceHistory> parsed = ParseBalanceHistory(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problem);
        if (!parsed) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*parsed);
    });
    // A file not read, for whatever reason, leaves an empty history, so Record and Save start from
    // nothing.
    history_ = result.loaded ? std::move(read) : BalanceHistory{};
    bytes_ = BalanceHistoryJson(history_).size();
    const std::u16string name = Utf8ToUtf16(file_.FileName());
    const std::u16string kept =
        u" The old file will be kept beside it when the history is next saved.";
    // A size or count problem found while parsing gets its own message; other failures are told
    // only when the file will be kept aside, so a load with nothing kept adds no error.
    if (problem == BalanceHistoryProblem::TooLarge) {
        result.error = name +
                       u" is larger than the history of amounts owed can be (over 8 MB) and was "
                       u"not read, so a new history starts." +
                       kept;
    } else if (problem == BalanceHistoryProblem::TooMany) {
        result.error = name +
                       u" holds more than 100,000 amounts and was not read, so a new history "
                       u"starts." +
                       kept;
    } else if (!result.loaded && file_.KeepsFileBeforeNextSave()) {
        result.error =
            name + u" could not be read, so a new history of amounts owed starts." + kept;
    }
    return result;
}

std::u16string BalanceHistoryFile::Record(const CreditorCollection& log,
                                          const std::vector<BalanceKey>& touched,
                                          const CalendarDate& today) {
    // Cleared first, so a refused or empty change leaves recorded_ false.
    recorded_ = false;
    std::vector<BalanceChange> changes = BalanceChanges(history_, log, touched, today);
    std::size_t entries = history_.entries.size();
    std::size_t bytes = bytes_;
    // Every change is tallied before any is applied, so an edit enters the history whole or not at
    // all; with 100 bytes so far, one new 40-byte entry counts 148, and a change that replaces an
    // entry adds bytes but no entry.
    for (const BalanceChange& change : changes) {
        // A line, its indent, its comma and the list's closing line.
        bytes += BalanceEntryJson(change.entry).size() + 8;
        entries += change.replaces ? 0 : 1;
    }
    if (entries > kMaxBalanceHistoryEntries || bytes > kMaxBalanceHistoryBytes) {
        // The full history is told of once per object; later refused changes return no text.
        if (toldFull_) {
            return {};
        }
        toldFull_ = true;
        return Utf8ToUtf16(file_.FileName()) +
               u" holds as much history as it can (100,000 amounts or 8 MB), so changes are no "
               u"longer added to it. The Creditor Log itself is still saved.";
    }
    // A replaced line's old length is not taken off: the count stays over,
    // and is made exact again by the next save.
    recorded_ = !changes.empty();
    ApplyBalanceChanges(history_, std::move(changes));
    bytes_ = bytes;
    return {};
}

// Measuring the saved JSON drops the overcount Record leaves for replaced entries.
FileSaveResult BalanceHistoryFile::Save() {
    const std::string json = BalanceHistoryJson(history_);
    bytes_ = json.size();
    return file_.Save(std::vector<std::uint8_t>(json.begin(), json.end()));
}
