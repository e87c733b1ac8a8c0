#pragma once

#include "common/LogCsvFlow.h"
#include "common/ShowSaveResult.h"
#include "common/logic/LogChange.h"
#include "common/logic/LogDescription.h"
#include "core/FileLoadResult.h"
#include "core/TextConversion.h"
#include "platform/MessageBoxes.h"

#include <functional>
#include <string>
#include <utility>

class QWidget;

// A log kept in its file for a window that shows it: the records, the file,
// whether the latest save failed, the hook that hears each change whole, and
// Export... and Import... It knows nothing of how the window shows the log,
// so a page built from a template and a window laid out by Qt layouts keep a
// log alike. File is the log's file (a RecordFile, or any with what
// LogCsvFlow.h asks and Load, Save and file()).
template <class File> class KeptLog {
public:
    using Record = typename File::Record;
    using Collection = typename File::Collection;
    // Hears every change after it is made and saved, described whole.
    using ChangeHook = std::function<void(const LogChange<Record>& change)>;

    KeptLog(const LogDescription<Record>& description, File file)
        : description_(description), file_(std::move(file)) {}

    const LogDescription<Record>& description() const { return description_; }
    const LogTable<Record>& table() const { return description_.table; }
    Collection& records() { return records_; }
    const Collection& records() const { return records_; }
    const File& file() const { return file_; }

    FileLoadResult Load() { return file_.Load(records_); }

    // Saves the whole log, shows over window what the save has to tell (a
    // kept copy of an unreadable earlier file, a failure), and remembers a
    // failure. True when the log is on disk.
    bool Save(QWidget* window) {
        unsaved_ = !ShowSaveResult(window, file_.Save(records_), MessageBoxes::applicationName());
        return !unsaved_;
    }
    // The file's name as the user reads it while its latest save failed;
    // empty while the log is on disk.
    std::u16string unsavedFile() const {
        return unsaved_ ? Utf8ToUtf16(file_.file().FileName()) : std::u16string();
    }

    void setChangeHook(ChangeHook hook) { changeHook_ = std::move(hook); }
    void tell(const LogChange<Record>& change) const {
        if (changeHook_) {
            changeHook_(change);
        }
    }

    // Offers to write csv, the log as the window shows it.
    void Export(QWidget* window, std::string csv) const {
        ExportLog(window, table(), std::move(csv));
    }
    // Import... into the log: appended, then appended() shows and saves it.
    void Import(QWidget* window, const std::function<void()>& appended) {
        ImportIntoLog<File>(window, description_, records_, appended);
    }

private:
    const LogDescription<Record>& description_;
    File file_;
    Collection records_;
    bool unsaved_ = false;
    ChangeHook changeHook_;
};
