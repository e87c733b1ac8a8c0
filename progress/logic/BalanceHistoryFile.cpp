/*
 * Keeps the history of amounts owed in memory together with the text of each entry's line and the
 * size of the whole text. With these, a change can be weighed against the bounds on entries and
 * bytes without writing the file. Load fills history_, lines_ and bytes_ from the file through
 * JsonFile, then turns any problem found into text for the user. Record and Rename change entries
 * and lines together and keep bytes_ in step with them. Save writes the lines and sets bytes_ to
 * the size written. lines_ holds one line per entry of history_, in the same order, and Record and
 * Rename rely on that when they index lines_ by an entry's position.
 */
#include "progress/logic/BalanceHistoryFile.h"

#include "core/TextConversion.h"

#include <utility>

namespace tallivant::progress {

BalanceHistoryFile::BalanceHistoryFile(std::string directory, FileSystem& fs)
    : file_(kBalanceHistoryFileName, kBalanceHistoryBounds, std::move(directory), fs) {}

FileLoadResult BalanceHistoryFile::Load() {
    BalanceHistory read;
    BalanceHistoryProblem problem = BalanceHistoryProblem::None;
    // The parse runs inside JsonFile's load, which hands over the text. ParseBalanceHistory sets
    // problem, and problem is read after the load whether or not the text parsed.
    FileLoadResult result = file_.Load([&read, &problem](std::string_view text) {
        std::optional<BalanceHistory> parsed = ParseBalanceHistory(text, problem);
        if (!parsed) {
            // Marks the file as damaged, so that it is kept before it is replaced.
            throw FileError(FileError::Cause::Generic);
        }
        read = std::move(*parsed);
    });
    // Anything but a loaded file starts an empty history, so entries never come from a text that
    // failed to parse.
    history_ = result.loaded ? std::move(read) : BalanceHistory{};
    // Rebuilding lines_ from the entries restores the one-line-per-entry order that Record and
    // Rename index into.
    lines_.clear();
    lines_.reserve(history_.entries.size());
    for (const BalanceEntry& entry : history_.entries) {
        lines_.push_back(BalanceEntryJson(entry));
    }
    // bytes_ is measured from the text the lines would make, not from the file's size, so it
    // matches what Save would write.
    bytes_ = BalanceHistoryText(lines_, history_.otherKeys).size();
    // The file's own size check overrides whatever the parser reported.
    if (file_.tooLarge()) {
        problem = BalanceHistoryProblem::TooLarge;
    }
    const std::u16string name = Utf8ToUtf16(file().FileName());
    const std::u16string kept =
        u" The old file will be kept beside it when the history is next saved.";
    // TooLarge is checked first, then TooMany. A plain failure is reported only when the file will
    // be kept aside before the next save; otherwise the error stays as the load set it.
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
    } else if (!result.loaded && file().KeepsFileBeforeNextSave()) {
        result.error =
            name + u" could not be read, so a new history of amounts owed starts." + kept;
    }
    return result;
}

std::u16string BalanceHistoryFile::Record(const CreditorCollection& log,
                                          const std::vector<BalanceKey>& touched,
                                          const CalendarDate& today) {
    // Cleared first, so that a full history leaves recorded() false.
    recorded_ = false;
    std::vector<BalanceChange> changes = BalanceChanges(history_, log, touched, today);
    // A replacing change keeps the count and a new one adds to it. With 10 entries, one replacing
    // change and two new ones give 12.
    std::size_t entries = history_.entries.size();
    for (const BalanceChange& change : changes) {
        entries += change.replaces ? 0 : 1;
    }
    // Lines are written only for a change within the bound on entries: a
    // whole log beyond it would take as long as a save.
    std::vector<std::string> lines;
    std::size_t bytes = bytes_;
    // When the count is already past the bound, the loop writes nothing and the check below
    // rejects the change.
    for (std::size_t i = 0; i < changes.size() && entries <= kMaxBalanceHistoryEntries; ++i) {
        lines.push_back(BalanceEntryJson(changes[i].entry));
        // The line with its indent and comma, in place of the one it replaces.
        bytes += lines.back().size() + 6;
        if (changes[i].replaces) {
            // Subtracting after adding keeps the unsigned sum from dropping below zero in between.
            bytes -= lines_[*changes[i].replaces].size() + 6;
        }
    }
    if (lines_.empty() && !lines.empty()) {
        // The first line opens the list onto lines of its own.
        bytes += 2;
    }
    // On rejection, history_, lines_ and bytes_ stay as they were. toldFull_ is never cleared by
    // any method here, so later rejections return empty text.
    if (entries > kMaxBalanceHistoryEntries || bytes > kMaxBalanceHistoryBytes) {
        if (toldFull_) {
            return {};
        }
        toldFull_ = true;
        return Utf8ToUtf16(file().FileName()) +
               u" holds as much history as it can (100,000 amounts or 8 MB), so changes are no "
               u"longer added to it. The Creditor Log itself is still saved.";
    }
    // lines[i] belongs to changes[i], because the loop above ran to the end whenever this point is
    // reached.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].replaces) {
            lines_[*changes[i].replaces] = std::move(lines[i]);
        } else {
            lines_.push_back(std::move(lines[i]));
        }
    }
    // Recorded only when there was a change, so an empty change list reports false.
    recorded_ = !changes.empty();
    // changes is moved only now, after its lines were built from it.
    ApplyBalanceChanges(history_, std::move(changes));
    bytes_ = bytes;
    return {};
}

bool BalanceHistoryFile::Rename(const BalanceKey& from, const BalanceKey& to) {
    // A rename to the same key changes nothing.
    if (from == to) {
        return false;
    }
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < history_.entries.size(); ++i) {
        const BalanceEntry& entry = history_.entries[i];
        // Any entry already under to refuses the whole rename, even after matches of from were
        // found.
        if (entry.name == to.first && entry.accountNumber == to.second) {
            return false;
        }
        if (entry.name == from.first && entry.accountNumber == from.second) {
            moved.push_back(i);
        }
    }
    if (moved.empty()) {
        return false;
    }
    std::vector<std::string> lines;
    lines.reserve(moved.size());
    std::size_t bytes = bytes_;
    for (const std::size_t i : moved) {
        BalanceEntry entry = history_.entries[i];
        entry.name = to.first;
        entry.accountNumber = to.second;
        lines.push_back(BalanceEntryJson(entry));
        // Adding before subtracting keeps the unsigned sum from wrapping. For example, two moved
        // lines that each grow from 40 to 43 bytes add 6.
        bytes = bytes + lines.back().size() - lines_[i].size();
    }
    // Checked before anything is changed, so a refusal leaves the history untouched.
    if (bytes > kMaxBalanceHistoryBytes) {
        return false;
    }
    for (std::size_t k = 0; k < moved.size(); ++k) {
        BalanceEntry& entry = history_.entries[moved[k]];
        entry.name = to.first;
        entry.accountNumber = to.second;
        lines_[moved[k]] = std::move(lines[k]);
    }
    bytes_ = bytes;
    return true;
}

FileSaveResult BalanceHistoryFile::Save() {
    const std::string json = BalanceHistoryText(lines_, history_.otherKeys);
    // Resetting bytes_ to the written size clears any drift left by the estimates of Record and
    // Rename.
    bytes_ = json.size();
    return file_.Save(json, Utf8ToUtf16(file().FileName()) +
                                u" was not saved: it would be larger than the history can be "
                                u"(8 MB) and could not be read again.");
}

} // namespace tallivant::progress
