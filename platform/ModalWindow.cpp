/*
 * Closing this QDialog or pressing Escape does not close it: reject sends the dialog IDCANCEL as a
 * click, and the dialog decides whether it ends.
 */
#include "platform/ModalWindow.h"

#include "platform/Dialog.h"

namespace tallivant::platform {

ModalWindow::ModalWindow(QWidget* parent, Dialog& dialog)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialog_(dialog) {}

void ModalWindow::reject() {
    dialog_.sendCommand(IDCANCEL, Notification::Clicked);
}

} // namespace tallivant::platform
