/*
 * Binds a log page's controls and keys to its handlers, and shows load, save and print-check
 * outcomes in message boxes. SaveAgain and OnBack both go through the page's SaveLog, and Back
 * leaves the page only when that returns true. The Delete key is sent through the Delete button's
 * own Clicked notification, so the same handler runs and a disabled button blocks the key too.
 */
#include "common/LogPage.h"

#include "common/UndoKeys.h"
#include "platform/MessageBoxes.h"

namespace tallivant::common {

// A retry uses the same SaveLog as any other save, so it reports and remembers its outcome the
// same way.
bool LogPage::SaveAgain() {
    return SaveLog();
}

void LogPage::bindDeleteKey(int listId, int deleteId) {
    on(listId, Notification::KeyDown, [this, deleteId](int key) {
        const QWidget* button = item(deleteId);
        // Keys other than Delete pass through untouched.
        if (key == Qt::Key_Delete && button != nullptr && button->isEnabled()) {
            sendCommand(deleteId, Notification::Clicked);
        }
    });
}

void LogPage::bindLogCommands(const LogControls& controls) {
    bindStandardCommands(controls.back);
    on(controls.add, Notification::Clicked, &LogPage::OnAdd);
    on(controls.edit, Notification::Clicked, &LogPage::OnEdit);
    on(controls.remove, Notification::Clicked, &LogPage::OnDelete);
    on(controls.print, Notification::Clicked, &LogPage::OnPrint);
    on(controls.exportButton, Notification::Clicked, &LogPage::OnExport);
    on(controls.importButton, Notification::Clicked, &LogPage::OnImport);
    on(controls.list, Notification::DoubleClick, &LogPage::OnEdit);
    bindDeleteKey(controls.list, controls.remove);
    // An id of -1 means the page has no button for it; the keyboard shortcuts below are bound
    // either way.
    if (controls.undo >= 0) {
        on(controls.undo, Notification::Clicked, &LogPage::OnUndo);
    }
    if (controls.redo >= 0) {
        on(controls.redo, Notification::Clicked, &LogPage::OnRedo);
    }
    BindUndoKeys(
        *this, [this] { OnUndo(); }, [this] { OnRedo(); });
}

void LogPage::ReportLoad(const FileLoadResult& result) {
    // An empty error shows nothing.
    if (!result.error.empty()) {
        MessageBoxes::show(this, MessageRequest{result.error, MessageBoxes::applicationName(),
                                                MessageIcon::Error, MessageButtons::Ok});
    }
}

void LogPage::OnBack() {
    // A false SaveLog keeps the user on the page, with the changes still in memory.
    if (SaveLog()) {
        ChildPage::OnBack();
    }
}

bool LogPage::HasItemsToPrint(int rowCount) {
    // A count of zero or less warns and returns false, which stops the print job as a failed
    // check.
    if (rowCount > 0) {
        return true;
    }
    MessageBoxes::show(this, MessageRequest{u"No items to print", u"Tallivant",
                                            MessageIcon::Warning, MessageButtons::Ok});
    return false;
}

} // namespace tallivant::common
