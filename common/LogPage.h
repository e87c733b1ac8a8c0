#pragma once

#include "common/ChildPage.h"
#include "core/FileLoadResult.h"
#include "core/Namespaces.h"

#include <string>

namespace tallivant::common {

// A page that keeps a log in a file of its own, its commands bound by control
// id (RecordLogPage.h is the page over a log's records). Every change is saved
// at once and Back saves before it returns to the menu. A save that failed is
// reported and remembered, so that the host asks before the program closes
// over changes that exist only in memory, and Back stays on the page.
class LogPage : public ChildPage {
    Q_OBJECT
public:
    using ChildPage::ChildPage;

    bool SaveAgain() override;

protected:
    // Saves the log, shows what the save has to tell (a kept copy of an
    // unreadable earlier file, a failure), and remembers a failure for
    // unsavedFile. True when the log is on disk.
    virtual bool SaveLog() = 0;
    // Shows why a load stopped part-way; a file that could not be opened says nothing.
    void ReportLoad(const FileLoadResult& result);
    // Saves, then returns to the menu; stays on the page when the save failed.
    void OnBack() override;

    // The Delete key on the log's list does what the Delete button does.
    void bindDeleteKey(int listId, int deleteId);

    // The controls every log page has.
    struct LogControls {
        int back = -1;
        int add = -1;
        int edit = -1;
        int remove = -1;
        int print = -1;
        int exportButton = -1;
        int importButton = -1;
        int list = -1;
        // Where the page has room for them; the keys work without.
        int undo = -1;
        int redo = -1;
    };
    // Binds Back (as bindStandardCommands does), the buttons to their
    // handlers below, a double click on the list to Edit, the Delete key
    // on the list to Delete, and Ctrl+Z to Undo and Ctrl+Shift+Z and Ctrl+Y
    // to Redo anywhere on the page.
    void bindLogCommands(const LogControls& controls);
    virtual void OnAdd() = 0;
    virtual void OnEdit() = 0;
    virtual void OnDelete() = 0;
    virtual void OnPrint() = 0;
    virtual void OnExport() = 0;
    virtual void OnImport() = 0;
    virtual void OnUndo() = 0;
    virtual void OnRedo() = 0;

    // A list print-out's check: "No items to print" for an empty list.
    bool HasItemsToPrint(int rowCount);
};

} // namespace tallivant::common
