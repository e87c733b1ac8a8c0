/*
 * Runs the privacy and backups window. It shows whether the folder is protected and offers to
 * protect it, change or remove the passphrase, write a backup copy, or restore one. Each action
 * asks for what it needs through modal dialogs and builds a FolderProtection or FolderBackups over
 * the same folder and file names. The work runs under a wait cursor, and the result is reported in
 * a message box. Protection changes then refresh the shown state. A restore that changed files
 * sets restored_ and closes the window as accepted.
 */
#include "privacy/CPrivacyDialog.h"

#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "privacy/CPassphraseDialog.h"
#include "privacy/CRestoreDialog.h"
#include "privacy/logic/BackupWatch.h"
#include "privacy/logic/FolderProtection.h"

#include <QDate>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace tallivant::privacy {

namespace {

// The passphrase typed in a dialog of kind, or none when it was cancelled.
std::optional<SecretBytes> AskPassphrase(CPassphraseDialog::Kind kind, const QString& explanation,
                                         QWidget* parent) {
    // Returns a passphrase only when the dialog was accepted. Its accept() allows that only for a
    // non-empty passphrase, typed twice alike for New.
    CPassphraseDialog ask(kind, explanation, parent);
    if (ask.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ask.takePassphrase();
}

// Pushes a wait cursor for the length of change() and pops it once change() returns, then passes
// the outcome on.
template <typename Change> ProtectionOutcome WhileBusy(Change change) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProtectionOutcome outcome = change();
    QApplication::restoreOverrideCursor();
    return outcome;
}

} // namespace

// All three protection buttons are created here. showState() then shows either Protect alone or
// Change and Remove, according to the folder.
CPrivacyDialog::CPrivacyDialog(std::string folder, std::vector<std::string> fileNames,
                               BackupCounter count, std::function<bool()> mayReplaceFiles,
                               QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), fileNames_(std::move(fileNames)),
      count_(std::move(count)), mayReplaceFiles_(std::move(mayReplaceFiles)) {
    setWindowTitle(QStringLiteral("Privacy and Backups"));
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setWordWrap(true);
    layout->addWidget(state_);
    protect_ = new QPushButton(QStringLiteral("Protect with a passphrase..."), this);
    change_ = new QPushButton(QStringLiteral("Change the passphrase..."), this);
    unprotect_ = new QPushButton(QStringLiteral("Remove the protection..."), this);
    for (QPushButton* button : {protect_, change_, unprotect_}) {
        // With auto-default off, giving one of these buttons focus does not make it the one that
        // Enter presses.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(protect_, &QPushButton::clicked, this, &CPrivacyDialog::OnProtect);
    connect(change_, &QPushButton::clicked, this, &CPrivacyDialog::OnChangePassphrase);
    connect(unprotect_, &QPushButton::clicked, this, &CPrivacyDialog::OnUnprotect);
    auto* backupsText = new QLabel(
        QStringLiteral("Tallivant backs up the logs in the folder backups before each import, "
                       "before each change of its protection and at the first change of each day, "
                       "and keeps the newest 10 and one a month for a year."),
        this);
    backupsText->setWordWrap(true);
    backupsText->setAccessibleName(backupsText->text());
    layout->addWidget(backupsText);
    auto* backUpNow = new QPushButton(QStringLiteral("&Back up now..."), this);
    auto* restore = new QPushButton(QStringLiteral("&Restore..."), this);
    for (QPushButton* button : {backUpNow, restore}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(backUpNow, &QPushButton::clicked, this, &CPrivacyDialog::OnBackUpNow);
    connect(restore, &QPushButton::clicked, this, &CPrivacyDialog::OnRestore);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Only Close is offered, and it rejects. The dialog is accepted only by a restore that changed
    // files.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Runs last, because it sets the visibility and focus of buttons that must already exist.
    showState();
}

void CPrivacyDialog::showState() {
    // A fresh FolderProtection is asked each time, so the text and buttons follow the result of
    // the action just taken.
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
    // Exactly one set is visible: Protect when the folder is unprotected, Change and Remove when
    // it is protected. Focus goes to Change or Protect accordingly.
    protect_->setVisible(!protectedNow);
    change_->setVisible(protectedNow);
    unprotect_->setVisible(protectedNow);
    (protectedNow ? change_ : protect_)->setFocus();
}

// Shows the outcome's message only on failure; on success the refreshed state text speaks for it.
// Returns done(), which the callers here ignore.
bool CPrivacyDialog::told(const ProtectionOutcome& outcome) {
    if (!outcome.done()) {
        MessageBoxes::show(this, outcome.message, u"Privacy and Backups");
    }
    showState();
    return outcome.done();
}

// Kind New makes the user type the passphrase twice alike. The protection is given the pre-change
// backup before Protect runs.
void CPrivacyDialog::OnProtect() {
    const auto passphrase = AskPassphrase(CPassphraseDialog::Kind::New, {}, this);
    if (passphrase) {
        FolderProtection protection(folder_, fileNames_);
        protection.setBeforeChange(BackupBeforeProtectionChange(folder_, fileNames_));
        told(WhileBusy([&] { return protection.Protect(*passphrase); }));
    }
}

void CPrivacyDialog::OnChangePassphrase() {
    // Two prompts in turn: the current passphrase, then the new one typed twice. Cancelling either
    // changes nothing. The current one is not checked here; any failure from ChangePassphrase
    // reaches the user through told().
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
        protection.setBeforeChange(BackupBeforeProtectionChange(folder_, fileNames_));
        told(WhileBusy([&] { return protection.ChangePassphrase(*passphrase, *newPassphrase); }));
    }
}

void CPrivacyDialog::OnUnprotect() {
    // The explanation warns that files become unencrypted. Cancelling the prompt leaves the folder
    // as it is.
    const auto passphrase = AskPassphrase(
        CPassphraseDialog::Kind::Current,
        QStringLiteral("Remove the protection: the files in this folder are kept unencrypted "
                       "again. Type the folder's passphrase to go on."),
        this);
    if (passphrase) {
        FolderProtection protection(folder_, fileNames_);
        protection.setBeforeChange(BackupBeforeProtectionChange(folder_, fileNames_));
        told(WhileBusy([&] { return protection.Unprotect(*passphrase); }));
    }
}

void CPrivacyDialog::OnBackUpNow() {
    // Suggests a file name carrying today's date in ISO form (year-month-day).
    const std::u16string suggested = u"Tallivant backup " +
                                     QDate::currentDate().toString(Qt::ISODate).toStdU16String() +
                                     u".tvbackup";
    const auto path = FileChooser::choose(
        this, {true, u"Back Up Now", suggested, u"Tallivant backups (*.tvbackup)"});
    if (!path) {
        return;
    }
    FolderBackups backups(folder_, fileNames_);
    // Converts the chosen UTF-16 path to a std::string through QString; toStdString yields UTF-8.
    const std::string target = QString::fromStdU16String(*path).toStdString();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty optional means the copy was written; otherwise it holds the text shown to the user.
    const std::optional<std::u16string> problem = backups.WriteCopy(target);
    QApplication::restoreOverrideCursor();
    std::u16string text = problem ? *problem : u"The logs were backed up to " + *path + u".";
    // For a protected folder, the success message adds that the copy is encrypted and needs the
    // passphrase the folder has at this time.
    if (!problem && FolderProtection(folder_, fileNames_).Protected()) {
        text += u" The backup is encrypted: it opens with this folder's passphrase as it is now.";
    }
    MessageBoxes::show(this, text, u"Privacy and Backups");
}

void CPrivacyDialog::OnRestore() {
    // The backup is read and checked before anything is asked. An unreadable one is reported with
    // nothing changed.
    FolderBackups backups(folder_, fileNames_);
    CRestoreDialog choose(backups, count_, this);
    if (choose.exec() != QDialog::Accepted) {
        return;
    }
    std::u16string problem;
    const std::optional<BackupArchive> archive = backups.Read(choose.chosen(), problem);
    if (!archive) {
        MessageBoxes::show(this,
                           u"The backup cannot be restored: " + problem + u" Nothing was changed.",
                           u"Privacy and Backups");
        return;
    }
    // Even after the user says Yes, the optional mayReplaceFiles_ hook can still stop the restore;
    // an empty hook lets it go on.
    const int answer = MessageBoxes::show(
        this, {u"Put this backup in place of the logs as they are now? They are backed up first.",
               u"Privacy and Backups", MessageIcon::Question, MessageButtons::YesNo});
    if (answer != MessageBoxes::IDYES || (mayReplaceFiles_ && !mayReplaceFiles_())) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The first attempt has no passphrase. While the outcome asks for one or reports a wrong one,
    // its message becomes the next prompt's explanation. The loop ends on any other outcome, or
    // when the user cancels, which leaves restored_ unchanged and shows nothing.
    RestoreOutcome outcome = backups.Restore(*archive, nullptr);
    QApplication::restoreOverrideCursor();
    while (outcome.kind == RestoreOutcome::Kind::NeedsPassphrase ||
           outcome.kind == RestoreOutcome::Kind::WrongPassphrase) {
        const auto passphrase = AskPassphrase(CPassphraseDialog::Kind::Current,
                                              QString::fromStdU16String(outcome.message), this);
        if (!passphrase) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        outcome = backups.Restore(*archive, &*passphrase);
        QApplication::restoreOverrideCursor();
    }
    // restored_ follows filesChanged rather than done(). A restore that changed files but did not
    // finish still shows its message and closes the window as accepted.
    restored_ = outcome.filesChanged;
    MessageBoxes::show(this,
                       outcome.done() ? u"The backup was restored. Tallivant opens its pages "
                                        u"again to show what it holds."
                                      : outcome.message,
                       u"Privacy and Backups");
    if (restored_) {
        accept();
    }
}

} // namespace tallivant::privacy
