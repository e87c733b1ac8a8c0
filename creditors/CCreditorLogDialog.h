#pragma once

#include "common/LogPage.h"

#include "creditors/logic/CreditorFileFormat.h"
#include "creditors/logic/CreditorRecord.h"

class ReportList;

// Page 7: the log of creditors and what is owed to each. The list is a view of
// creditors: Add, Edit and Delete tell it the row they changed, an import
// refills it; every change is saved at once.
class CCreditorLogDialog : public LogPage {
    Q_OBJECT
public:
    explicit CCreditorLogDialog(QWidget* parent = nullptr);
    // The log kept in another file than creditor.sav in the working folder.
    explicit CCreditorLogDialog(CreditorFile file, QWidget* parent = nullptr);

    const CreditorCollection& creditors() const { return creditors_; }

protected:
    void OnInitDialog() override;
    FileSaveResult WriteLogFile() override;
    std::u16string logFileName() const override;

private:
    void OnAdd() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnPrint() override;
    void OnPlan();
    void OnUtilization();
    void OnExport() override;
    void OnImport() override;

    void SaveCreditorFile();
    // The selection, total and file after Add, Edit or Delete.
    void afterChange();
    void SetUpColumns();
    void SortCreditors();
    void FillCreditorList();
    void UpdateTotal();

    // The row Edit and Delete act on, or -1.
    int selectionMark() const;
    ReportList& list() const;

    CreditorCollection creditors_;
    // Whether the list reads creditors_: not before the first fill.
    bool listed_ = false;
    CreditorFile file_;
};
