/*
 * Message-box helpers around saving a file. ShowSaveResult can show both a note and an error for
 * one result, note first, and returns whether it saved. MayCloseUnsaved keeps asking while
 * unsavedFile names a file, and a successful retry ends the loop at once.
 */
#include "common/ShowSaveResult.h"

#include "platform/MessageBoxes.h"

namespace tallivant::common {

bool ShowSaveResult(QWidget* parent, const FileSaveResult& result, const std::u16string& caption) {
    // The note shows even when the save succeeded.
    if (!result.note.empty()) {
        MessageBoxes::show(parent, MessageRequest{result.note, caption, MessageIcon::Information,
                                                  MessageButtons::Ok});
    }
    if (!result.saved) {
        MessageBoxes::show(
            parent, MessageRequest{result.error, caption, MessageIcon::Error, MessageButtons::Ok});
    }
    return result.saved;
}

bool MayCloseUnsaved(QWidget* parent, const std::function<std::u16string()>& unsavedFile,
                     const std::function<bool()>& saveAgain) {
    // unsavedFile is read again on each pass, so a failed retry that left no file named ends the
    // loop with true. An empty name at the start asks nothing.
    for (std::u16string file = unsavedFile(); !file.empty(); file = unsavedFile()) {
        const MessageRequest question{
            u"Your latest changes could not be saved in " + file +
                u".\n\nDo you want to try saving them again? Choose No to close without "
                u"them, or Cancel to go back to the program.",
            MessageBoxes::applicationName(), MessageIcon::Warning, MessageButtons::YesNoCancel};
        const int answer = MessageBoxes::show(parent, question);
        if (answer == MessageBoxes::IDNO) {
            return true;
        }
        // Any answer but Yes or No keeps the window open.
        if (answer != MessageBoxes::IDYES) {
            return false;
        }
        if (saveAgain()) {
            return true;
        }
    }
    return true;
}

} // namespace tallivant::common
