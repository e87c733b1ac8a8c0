/*
 * Builds and runs a modal passphrase prompt. The constructor lays out the explanation, a warning
 * and a second box for New, a hidden problem label, and the buttons. The overridden accept()
 * checks the boxes before closing, and calls refuse() to show a reason and keep the dialog open.
 * After exec() returns Accepted, the caller takes the text with takePassphrase(). Open relabels
 * the buttons Open and Quit, while Current shows one box with OK and Cancel.
 */
#include "privacy/CPassphraseDialog.h"

#include "privacy/logic/KeyFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace tallivant::privacy {

namespace {

QLineEdit* PassphraseBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    box->setAccessibleName(name);
    // QLineEdit counts UTF-16 code units, and each becomes at most four UTF-8 bytes. Capping the
    // box at a quarter of kMaxPassphraseBytes therefore keeps the UTF-8 copy within that byte
    // limit.
    box->setMaxLength(static_cast<int>(KeyFile::kMaxPassphraseBytes / 4));
    box->setMinimumWidth(280);
    return box;
}

QLabel* PassphraseText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

} // namespace

CPassphraseDialog::CPassphraseDialog(Kind kind, QString explanation, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    // An empty explanation picks a default. Open gets the start-up text, and every other kind,
    // Current included, gets the text about protecting the folder.
    if (explanation.isEmpty() && kind == Kind::Open) {
        explanation = QStringLiteral("The logs in this folder are protected with a passphrase. "
                                     "Type it to open them.");
    } else if (explanation.isEmpty()) {
        explanation =
            QStringLiteral("Protect the logs in this folder with a passphrase: everything "
                           "Tallivant keeps here is encrypted, and the passphrase is asked for at "
                           "each start.");
    }
    setWindowTitle(QStringLiteral("Tallivant"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PassphraseText(explanation, this));
    if (kind == Kind::New) {
        layout->addWidget(PassphraseText(
            QStringLiteral("Keep the passphrase safe: if it is lost, nobody can recover the logs, "
                           "not even with Tallivant's help."),
            this));
    }
    auto* form = new QFormLayout();
    const QString first =
        kind == Kind::New ? QStringLiteral("New passphrase") : QStringLiteral("Passphrase");
    // The second box exists only for New; otherwise again_ stays null. accept() and
    // takePassphrase() rely on that null to skip the confirmation.
    passphrase_ = PassphraseBox(first, this);
    form->addRow(first + QStringLiteral(":"), passphrase_);
    if (kind == Kind::New) {
        const QString second = QStringLiteral("Type it again");
        again_ = PassphraseBox(second, this);
        form->addRow(second + QStringLiteral(":"), again_);
    }
    layout->addLayout(form);
    // Created empty and hidden. Only refuse() fills and shows it.
    problem_ = PassphraseText({}, this);
    problem_->setObjectName(QStringLiteral("passphraseProblem"));
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(kind == Kind::Open ? QStringLiteral("Open") : QStringLiteral("OK"));
    if (kind == Kind::Open) {
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Quit"));
    }
    // QDialog::accept is virtual, so this connection reaches the override below, which may refuse
    // and keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    passphrase_->setFocus();
}

// Uses the reason as the label's accessible name too. Focus returns to the first box so the user
// can retype at once.
void CPassphraseDialog::refuse(const QString& reason) {
    problem_->setText(reason);
    problem_->setAccessibleName(reason);
    problem_->show();
    passphrase_->setFocus();
}

void CPassphraseDialog::accept() {
    // An empty first box is refused before anything else. For New, a mismatch clears only the
    // confirmation box, so the first entry stays and only the second must be typed again.
    if (passphrase_->text().isEmpty()) {
        refuse(QStringLiteral("Type the passphrase first."));
        return;
    }
    if (again_ != nullptr && again_->text() != passphrase_->text()) {
        again_->clear();
        refuse(QStringLiteral("The two passphrases differ. Type the new one twice alike."));
        return;
    }
    QDialog::accept();
}

// Copies the UTF-8 bytes into a SecretBytes of the same size. It then zero-fills the temporary
// array before it goes out of scope and empties the box.
SecretBytes CPassphraseDialog::takeText(QLineEdit* box) {
    QByteArray utf8 = box->text().toUtf8();
    SecretBytes secret(static_cast<std::size_t>(utf8.size()));
    std::memcpy(secret.data(), utf8.constData(), secret.size());
    utf8.fill('\0');
    box->clear();
    return secret;
}

// Call only after the dialog was accepted. Only the first box's text is returned; the confirmation
// box is just cleared, because accept() already required both to match.
SecretBytes CPassphraseDialog::takePassphrase() {
    SecretBytes passphrase = takeText(passphrase_);
    if (again_ != nullptr) {
        again_->clear();
    }
    return passphrase;
}

} // namespace tallivant::privacy
