#pragma once

#include "common/LogCsvFlow.h"
#include "common/ShowSaveResult.h"
#include "common/logic/LogChange.h"
#include "common/logic/LogDescription.h"
#include "common/logic/LogHistory.h"
#include "common/logic/ReplayByRecords.h"
#include "core/FileLoadResult.h"
#include "core/Namespaces.h"
#include "core/TextConversion.h"
#include "platform/MessageBoxes.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace tallivant::common {

// What a log's file reads and writes whole: its records, or, for a file that
// keeps more than its records (File::Document), that document, whose records
// File::RecordsOf gives.
template <class File> struct KeptDocument {
    using Type = typename File::Collection;
    static typename File::Collection& records(Type& whole) { return whole; }
    static const typename File::Collection& records(const Type& whole) { return whole; }
};
template <class File>
requires requires {
    typename File::Document;
}
struct KeptDocument<File> {
    using Type = typename File::Document;
    static typename File::Collection& records(Type& whole) { return File::RecordsOf(whole); }
    static const typename File::Collection& records(const Type& whole) {
        return File::RecordsOf(whole);
    }
};

// A log kept in its file for a window that shows it: the records, the file,
// whether the latest save failed, the hook that hears each change whole, and
// Export... and Import... It knows nothing of how the window shows the log,
// so a page built from a template and a window laid out by Qt layouts keep a
// log alike. File is the log's file (a RecordFile, or any with what
// LogCsvFlow.h asks, Load, Save, file() and Key, a record's text that tells
// records apart as exactly as the file does).
//
// It also keeps the log's changes for undo and redo: every change told is
// heard, and undo() and redo() make the replay on the records for the window
// to show, save and tell as any change.
template <class File> class KeptLog {
public:
    using Record = typename File::Record;
    using Collection = typename File::Collection;
    using Document = typename KeptDocument<File>::Type;
    using Change = LogChange<Record>;
    // Hears every change after it is made and saved, described whole.
    using ChangeHook = std::function<void(const LogChange<Record>& change)>;

    KeptLog(const LogDescription<Record>& description, File file)
        : description_(description), file_(std::move(file)) {}

    const LogDescription<Record>& description() const { return description_; }
    const LogTable<Record>& table() const { return description_.table; }
    Collection& records() { return KeptDocument<File>::records(document_); }
    const Collection& records() const { return KeptDocument<File>::records(document_); }
    // The whole of what the file keeps, records included.
    const Document& document() const { return document_; }
    const File& file() const { return file_; }

    FileLoadResult Load() { return file_.Load(document_); }

    // Saves the whole log, shows over window what the save has to tell (a
    // kept copy of an unreadable earlier file, a failure), and remembers a
    // failure. True when the log is on disk.
    bool Save(QWidget* window) {
        unsaved_ = !ShowSaveResult(window, file_.Save(document_), MessageBoxes::applicationName());
        return !unsaved_;
    }
    // The file's name as the user reads it while its latest save failed;
    // empty while the log is on disk.
    std::u16string unsavedFile() const {
        return unsaved_ ? Utf8ToUtf16(file_.file().FileName()) : std::u16string();
    }

    void setChangeHook(ChangeHook hook) { changeHook_ = std::move(hook); }
    // Tells a change made and saved to the history and the change hook.
    void tell(Change change) {
        if (changeHook_) {
            changeHook_(change);
        }
        history_.heard(std::move(change));
    }

    // An undo or redo made on the records, for the window to show, save and tell.
    struct Replayed {
        Change change;
        // False when the log was ordered anew since the change: the records
        // it put back were appended, for the window to order the log again.
        bool inPlace = true;
    };
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // beforeMaking hears the replay before it is made, as a window's own
    // steps before a change do.
    using BeforeMaking = std::function<void(const Change&)>;
    std::optional<Replayed> undo(const BeforeMaking& beforeMaking = {}) {
        return replay(history_.undo(), beforeMaking);
    }
    std::optional<Replayed> redo(const BeforeMaking& beforeMaking = {}) {
        return replay(history_.redo(), beforeMaking);
    }
    // The window ordered the log anew outside a change: the changes made
    // before are replayed by their records from now on.
    void reordered() { history_.reordered(); }

    // Offers to write csv, the log as the window shows it.
    void Export(QWidget* window, std::string csv) const {
        ExportLog(window, table(), std::move(csv));
    }
    // Import... into the log: appended, then appended() shows and saves it.
    void Import(QWidget* window, const std::function<void()>& appended) {
        ImportIntoLog<File>(window, description_, records(), appended);
    }

private:
    std::optional<Replayed> replay(std::optional<typename LogHistory<Record>::Replay> made,
                                   const BeforeMaking& beforeMaking) {
        if (!made) {
            return std::nullopt;
        }
        if (beforeMaking) {
            beforeMaking(made->change);
        }
        // Places are checked against the records they name before any is
        // trusted, so a replay never takes out a record it did not put in.
        const bool inPlace =
            made->inPlace && MakeSplicesWhereTheyFit(records(), made->change.splices);
        if (!inPlace) {
            ReplayByRecords(records(), made->change.splices, &File::Key);
            history_.reordered();
        }
        return Replayed{std::move(made->change), inPlace};
    }

    const LogDescription<Record>& description_;
    File file_;
    Document document_;
    bool unsaved_ = false;
    ChangeHook changeHook_;
    LogHistory<Record> history_;
};

} // namespace tallivant::common
