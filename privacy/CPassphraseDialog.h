#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/SecretBytes.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tallivant::privacy {

// Asks for a passphrase: the folder's at start (once), or a new one typed
// twice, with the plain warning that a lost passphrase cannot be recovered.
// A refusal (a wrong passphrase, two that differ) is shown as a sentence in
// the window, and the dialog asks again.
class CPassphraseDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Open, New, Current };

    // explanation empty: the kind's own (at start; protecting the folder).
    explicit CPassphraseDialog(Kind kind, QString explanation = {}, QWidget* parent = nullptr);

    // What was typed (in UTF-8), taken out of the boxes, which are emptied.
    SecretBytes takePassphrase();
    // Shows why the last passphrase was refused, and asks again.
    void refuse(const QString& reason);

    void accept() override;

private:
    // Copies a box's text into locked memory and empties the box.
    static SecretBytes takeText(QLineEdit* box);

    Kind kind_;
    QLineEdit* passphrase_ = nullptr;
    QLineEdit* again_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace tallivant::privacy
