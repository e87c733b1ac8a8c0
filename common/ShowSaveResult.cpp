#include "common/ShowSaveResult.h"

#include "platform/MessageBoxes.h"

bool ShowSaveResult(QWidget* parent, const FileSaveResult& result, const std::u16string& caption) {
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
