/*
 * Lists a folder's backups for Restore... and hands back the one the user picks. The constructor
 * asks FolderBackups for each backup's path and its Describe listing, and keeps the listings in
 * listings_ in the same order as the list's rows, so a row's index is also its listing's index.
 * OnSelectionChanged shows the current row's problem and enables Restore only for a readable row.
 * OnRestore and OnOpenFile set chosen_ and then accept; Cancel rejects and leaves chosen_ empty.
 */
#include "privacy/CRestoreDialog.h"

#include "platform/FileChooser.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallivant::privacy {

namespace {

// The words the Why column shows for each reason a backup records.
QString ReasonText(BackupReason reason) {
    switch (reason) {
    case BackupReason::Copy:
        return QStringLiteral("Back up now");
    case BackupReason::Import:
        return QStringLiteral("Before an import");
    case BackupReason::ProtectionChange:
        return QStringLiteral("Before a change of protection");
    case BackupReason::FirstChangeOfDay:
        return QStringLiteral("Before the day's first change");
    case BackupReason::BeforeRestore:
        return QStringLiteral("Before a restore");
    }
    // Reached only for a value outside the enumeration, which shows as an empty cell.
    return {};
}

} // namespace

QStringList CRestoreDialog::RowTexts(const BackupListing& listing) {
    // A backup that could not be read has no time or reason to show, so its row gives the path, an
    // empty Why and the problem instead.
    if (!listing.readable) {
        return {QString::fromStdString(listing.path), QString(),
                QString::fromStdU16String(listing.problem)};
    }
    // created is in seconds since 1970 UTC; the row shows it on the user's clock, in the locale's
    // short form.
    const QString made = QLocale().toString(
        QDateTime::fromSecsSinceEpoch(listing.created).toLocalTime(), QLocale::ShortFormat);
    QString holds;
    // counts is set only when Describe could open and count every file; otherwise the row says
    // whether another passphrase or the counting itself stood in the way.
    if (listing.counts) {
        holds = QStringLiteral("%1 scores, %2 creditors, %3 disputes")
                    .arg(listing.counts->scores)
                    .arg(listing.counts->creditors)
                    .arg(listing.counts->disputes);
    } else if (listing.otherKey) {
        holds = QStringLiteral("Encrypted with another passphrase");
    } else {
        holds = QStringLiteral("Could not be counted");
    }
    return {made, ReasonText(listing.reason), holds};
}

CRestoreDialog::CRestoreDialog(const FolderBackups& backups, const BackupCounter& count,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Restore a Backup"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Choose a backup to put in place of the logs as they are now. They are "
                       "backed up first, so a restore can be undone by restoring that backup."),
        this);
    intro->setWordWrap(true);
    intro->setAccessibleName(intro->text());
    layout->addWidget(intro);
    list_ = new QTreeWidget(this);
    list_->setAccessibleName(QStringLiteral("Backups"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels(
        {QStringLiteral("Made"), QStringLiteral("Why"), QStringLiteral("What it holds")});
    // Backups() gives the paths newest first. Each listing is pushed and its row is added in the
    // same step, which keeps listings_ and the rows in step.
    for (const std::string& path : backups.Backups()) {
        listings_.push_back(backups.Describe(path, count));
        new QTreeWidgetItem(list_, RowTexts(listings_.back()));
    }
    // Wide enough for every row whole: a text is never cut.
    for (int column = 0; column < list_->columnCount(); ++column) {
        list_->resizeColumnToContents(column);
    }
    // The list is at least 520 pixels wide, or else the header's whole length plus the frame on
    // both sides plus a vertical scroll bar's width, so no column is cut once a scroll bar shows.
    list_->setMinimumWidth(std::max(520, list_->header()->length() + 2 * list_->frameWidth() +
                                             list_->verticalScrollBar()->sizeHint().width()));
    layout->addWidget(list_);
    detail_ = new QLabel(this);
    detail_->setWordWrap(true);
    layout->addWidget(detail_);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    QPushButton* open =
        buttons->addButton(QStringLiteral("&Open a file..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Restore does not close the box through AcceptRole; OnRestore accepts only after it has set
    // chosen_.
    connect(restore_, &QPushButton::clicked, this, &CRestoreDialog::OnRestore);
    connect(open, &QPushButton::clicked, this, &CRestoreDialog::OnOpenFile);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This is connected before the first row is made current, so making that row current already
    // runs OnSelectionChanged.
    connect(list_, &QTreeWidget::currentItemChanged, this, &CRestoreDialog::OnSelectionChanged);
    layout->addWidget(buttons);
    if (list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    // Run again for the case of no rows, where no currentItemChanged arrives. It then says there
    // are no backups and disables Restore.
    OnSelectionChanged();
    list_->setFocus();
}

void CRestoreDialog::OnSelectionChanged() {
    // This is -1 when no row is current; otherwise it is the row's index, which is also the index
    // of its listing.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    QString text;
    bool restorable = false;
    if (row < 0) {
        // When there are backups but none is chosen, nothing is said.
        text = listings_.empty() ? QStringLiteral("There are no backups in this folder yet.")
                                 : QString();
    } else {
        const BackupListing& listing = listings_[static_cast<std::size_t>(row)];
        restorable = listing.readable;
        text = listing.readable ? QString() : QString::fromStdU16String(listing.problem);
    }
    detail_->setText(text);
    detail_->setAccessibleName(text);
    // The label takes room only when it has something to say, so a readable row hides it.
    detail_->setVisible(!text.isEmpty());
    restore_->setEnabled(restorable);
}

void CRestoreDialog::OnRestore() {
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    // Checked again here because the button's state alone does not settle it; an unreadable row,
    // or no row, does nothing.
    if (row < 0 || !listings_[static_cast<std::size_t>(row)].readable) {
        return;
    }
    chosen_ = listings_[static_cast<std::size_t>(row)].path;
    accept();
}

void CRestoreDialog::OnOpenFile() {
    const auto path = FileChooser::choose(
        this, {false, u"Open a Backup", {}, u"Tallivant backups (*.tvbackup);;All files (*)"});
    if (path) {
        // Nothing here reads or checks the chosen file; it is passed on through chosen() as a
        // UTF-8 path.
        chosen_ = QString::fromStdU16String(*path).toStdString();
        accept();
    }
}

} // namespace tallivant::privacy
