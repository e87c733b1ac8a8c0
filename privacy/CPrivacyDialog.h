#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/FolderBackups.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace tallivant::privacy {

struct ProtectionOutcome;

// Privacy and Backups: whether the folder is protected with a passphrase, and
// the ways to protect it, change the passphrase or remove the protection (each
// made after a backup of the folder); Back up now... and Restore....
class CPrivacyDialog : public QDialog {
    Q_OBJECT
public:
    // folder empty: the current working directory; fileNames: the files the
    // program keeps there.
    // count: what a backup holds; mayReplaceFiles: asked before a restore
    // replaces the files (the program's pages may hold a change not saved),
    // false to stay.
    CPrivacyDialog(std::string folder, std::vector<std::string> fileNames, BackupCounter count,
                   std::function<bool()> mayReplaceFiles = {}, QWidget* parent = nullptr);

    // Whether a restore replaced the folder's files: what the program's pages
    // hold of them is out of date.
    bool restored() const { return restored_; }

private:
    void OnProtect();
    void OnChangePassphrase();
    void OnUnprotect();
    void OnBackUpNow();
    void OnRestore();
    // Shows the folder's state and offers what fits it.
    void showState();
    // Tells outcome's message when the change was not made; whether it was.
    bool told(const ProtectionOutcome& outcome);

    std::string folder_;
    std::vector<std::string> fileNames_;
    BackupCounter count_;
    std::function<bool()> mayReplaceFiles_;
    bool restored_ = false;
    QLabel* state_ = nullptr;
    QPushButton* protect_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* unprotect_ = nullptr;
};

} // namespace tallivant::privacy
