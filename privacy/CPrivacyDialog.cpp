#include "privacy/CPrivacyDialog.h"

#include "platform/MessageBoxes.h"
#include "privacy/CPassphraseDialog.h"
#include "privacy/logic/FolderProtection.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// The passphrase typed in a dialog of kind, or none when it was cancelled.
std::optional<SecretBytes> AskPassphrase(CPassphraseDialog::Kind kind, const QString& explanation,
                                         QWidget* parent) {
    CPassphraseDialog ask(kind, explanation, parent);
    if (ask.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ask.takePassphrase();
}

template <typename Change> ProtectionOutcome WhileBusy(Change change) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProtectionOutcome outcome = change();
    QApplication::restoreOverrideCursor();
    return outcome;
}

} // namespace

CPrivacyDialog::CPrivacyDialog(std::string folder, std::vector<std::string> fileNames,
                               QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), fileNames_(std::move(fileNames)) {
    setWindowTitle(QStringLiteral("Privacy and Backups"));
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setWordWrap(true);
    layout->addWidget(state_);
    protect_ = new QPushButton(QStringLiteral("Protect with a passphrase..."), this);
    change_ = new QPushButton(QStringLiteral("Change the passphrase..."), this);
    unprotect_ = new QPushButton(QStringLiteral("Remove the protection..."), this);
    for (QPushButton* button : {protect_, change_, unprotect_}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(protect_, &QPushButton::clicked, this, &CPrivacyDialog::OnProtect);
    connect(change_, &QPushButton::clicked, this, &CPrivacyDialog::OnChangePassphrase);
    connect(unprotect_, &QPushButton::clicked, this, &CPrivacyDialog::OnUnprotect);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showState();
}

void CPrivacyDialog::showState() {
    const bool protectedNow = FolderProtection(folder_, fileNames_).Protected();
    const QString text =
        protectedNow
            ? QStringLiteral("The logs in this folder are protected with a passphrase: every file "
                             "Tallivant keeps here is encrypted, and the passphrase is asked for "
                             "at each start.")
            : QStringLiteral("The logs in this folder are not protected: anyone who can read the "
                             "folder, or a copy of it, can read them.");
    state_->setText(text);
    state_->setAccessibleName(text);
    protect_->setVisible(!protectedNow);
    change_->setVisible(protectedNow);
    unprotect_->setVisible(protectedNow);
    (protectedNow ? change_ : protect_)->setFocus();
}

bool CPrivacyDialog::told(const ProtectionOutcome& outcome) {
    if (!outcome.done()) {
        MessageBoxes::show(this, outcome.message, u"Privacy and Backups");
    }
    showState();
    return outcome.done();
}

void CPrivacyDialog::OnProtect() {
    const auto passphrase = AskPassphrase(CPassphraseDialog::Kind::New, {}, this);
    if (passphrase) {
        FolderProtection protection(folder_, fileNames_);
        told(WhileBusy([&] { return protection.Protect(*passphrase); }));
    }
}

void CPrivacyDialog::OnChangePassphrase() {
    const auto passphrase =
        AskPassphrase(CPassphraseDialog::Kind::Current,
                      QStringLiteral("Type the passphrase this folder has now."), this);
    if (!passphrase) {
        return;
    }
    const auto newPassphrase = AskPassphrase(CPassphraseDialog::Kind::New,
                                             QStringLiteral("Choose the new passphrase."), this);
    if (newPassphrase) {
        FolderProtection protection(folder_, fileNames_);
        told(WhileBusy([&] { return protection.ChangePassphrase(*passphrase, *newPassphrase); }));
    }
}

void CPrivacyDialog::OnUnprotect() {
    const auto passphrase = AskPassphrase(
        CPassphraseDialog::Kind::Current,
        QStringLiteral("Remove the protection: the files in this folder are kept unencrypted "
                       "again. Type the folder's passphrase to go on."),
        this);
    if (passphrase) {
        FolderProtection protection(folder_, fileNames_);
        told(WhileBusy([&] { return protection.Unprotect(*passphrase); }));
    }
}
