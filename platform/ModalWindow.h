#pragma once

#include "core/Namespaces.h"

#include <QDialog>

namespace tallivant::platform {

class Dialog;

// The window around a dialog run modally. Closing it is the dialog's Cancel
// command, which decides whether the dialog ends.
class ModalWindow : public QDialog {
public:
    ModalWindow(QWidget* parent, Dialog& dialog);

    void reject() override;

private:
    Dialog& dialog_;
};

} // namespace tallivant::platform
