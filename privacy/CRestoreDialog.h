#pragma once

#include "core/Namespaces.h"
#include "privacy/logic/FolderBackups.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tallivant::privacy {

// Restore...: the folder's backups, newest first, each with when it was made,
// why, and what it holds; Restore puts the chosen one back, Open a file...
// reads one written by Back up now. The choice is given by chosen().
class CRestoreDialog : public QDialog {
    Q_OBJECT
public:
    CRestoreDialog(const FolderBackups& backups, const BackupCounter& count,
                   QWidget* parent = nullptr);

    // The backup to restore, once the dialog was accepted.
    const std::string& chosen() const { return chosen_; }

    // A backup's row as the list shows it: when, why, what it holds.
    static QStringList RowTexts(const BackupListing& listing);

private:
    void OnRestore();
    void OnOpenFile();
    // Shows the chosen row's state, and offers Restore only for one that can be.
    void OnSelectionChanged();

    std::vector<BackupListing> listings_;
    QTreeWidget* list_ = nullptr;
    QLabel* detail_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::string chosen_;
};

} // namespace tallivant::privacy
