#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
struct ProtectionOutcome;
class QPushButton;

// Privacy and Backups: whether the folder is protected with a passphrase, and
// the ways to protect it, change the passphrase or remove the protection.
class CPrivacyDialog : public QDialog {
    Q_OBJECT
public:
    // folder empty: the current working directory; fileNames: the files the
    // program keeps there.
    CPrivacyDialog(std::string folder, std::vector<std::string> fileNames,
                   QWidget* parent = nullptr);

private:
    void OnProtect();
    void OnChangePassphrase();
    void OnUnprotect();
    // Shows the folder's state and offers what fits it.
    void showState();
    // Tells outcome's message when the change was not made; whether it was.
    bool told(const ProtectionOutcome& outcome);

    std::string folder_;
    std::vector<std::string> fileNames_;
    QLabel* state_ = nullptr;
    QPushButton* protect_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* unprotect_ = nullptr;
};
