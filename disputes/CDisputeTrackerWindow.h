#pragma once

#include "common/KeptLog.h"
#include "core/Namespaces.h"
#include "disputes/logic/DisputeFile.h"
#include "disputes/logic/DisputeRecord.h"

#include <QDialog>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tallivant::common {
class CDialogObserver;
} // namespace tallivant::common
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tallivant::disputes {

// The dispute log in a window of its own: the disputes in a table that sorts
// by any column and filters by status, how many wait past their due date, the
// reporting rule of the selected item, and the buttons that change, print and
// export the log. The log is kept as every log is (KeptLog): read from
// disputes.json in the working folder when the window opens, written whole
// after every change, and each change can be undone and redone. The user's
// details for letters are kept in settings.json and the creditors come from
// the creditor log, both asked of the host when needed.
class CDisputeTrackerWindow : public QDialog {
    Q_OBJECT
public:
    // host: gives the creditors and the settings; outlives the window.
    explicit CDisputeTrackerWindow(CDialogObserver& host, QWidget* parent = nullptr,
                                   FileSystem& fs = PosixFileSystem::Instance());

    const DisputeLog& log() const { return log_.document(); }
    // The day deadlines are counted to; today unless a test fixes it.
    void setToday(const CalendarDate& today);

    QTableWidget* table() const { return table_; }
    QComboBox* statusFilter() const { return filter_; }
    QLabel* overdueLine() const { return overdue_; }
    QLabel* ruleLine() const { return rule_; }
    QPushButton* button(const QString& accessibleName) const;
    // The log's index of each row shown, top to bottom.
    const std::vector<std::size_t>& shownRows() const { return rows_; }

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnPrint();
    // The rows shown as a CSV table, in their order.
    void OnExport();
    // Disputes from a CSV table, after a preview of what is taken and refused.
    void OnImport();
    // Takes back the latest change not undone, and makes again the latest undone.
    void OnUndo();
    void OnRedo();
    void OnExportCalendar();
    // A letter for the disputes selected, or why none can be written.
    void OnLetter();
    // The name and address letters are signed with, kept in settings.json.
    void OnYourDetails();

    // The file whose latest change could not be saved, or empty.
    std::u16string unsavedFile() const;
    // Saves the log again; true when it was saved.
    bool SaveAgain();

signals:
    // The log changed and was saved (or its save failed).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing with a change not saved asks first, as closing the program does.
    void done(int result) override;

private:
    void Fill();
    // The status the filter shows, none for all.
    std::optional<DisputeStatus> shownStatus() const;
    // The last column takes the room left, never less than its texts need:
    // the table scrolls instead of cutting them.
    void fitLastColumn();
    void ShowRule();
    // The letter button says why no letter can be written for the selection.
    void ShowWhyNoLetter();
    void OnHeaderClicked(int column);
    void Save();
    using Change = LogChange<DisputeRecord>;
    // Saves a change made, and keeps it for undo.
    void madeChange(Change described);
    // Adds disputes after the log's last, as one change of kind.
    void append(std::vector<DisputeRecord> added, Change::Kind kind);
    void replay(std::optional<KeptLog<DisputeFile>::Replayed> made);
    // Undo and Redo can be pressed while there is something to replay.
    void showUndoState();
    // The log's indices of the rows selected, top to bottom.
    std::vector<std::size_t> selectedDisputes() const;
    // The creditor log's names as it is now, for the entry window.
    std::vector<std::u16string> creditorNames() const;

    CDialogObserver& host_;
    KeptLog<DisputeFile> log_;
    CalendarDate today_;
    std::size_t sortColumn_ = 0;
    bool ascending_ = true;
    std::vector<std::size_t> rows_;
    int lastColumnWidth_ = 0;
    QComboBox* filter_;
    QTableWidget* table_;
    QLabel* overdue_;
    QLabel* rule_;
    std::vector<QPushButton*> buttons_;
};

} // namespace tallivant::disputes
