#pragma once

#include "common/LogPage.h"

#include "common/logic/CreditorRecord.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/logic/CreditorPlan.h"
#include "progress/logic/BalanceHistoryFile.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class ReportList;

// Page 7: the log of creditors and what is owed to each. The list is a view of
// creditors: Add, Edit and Delete tell it the row they changed, an import
// refills it; every change is saved at once. The page also owns what is kept
// beside the log about its creditors, the plan's terms and the history of
// amounts owed, so that an edit carries both along in the same change and the
// plan, Utilization and Progress windows read one copy of the terms.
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
    void OnProgress();
    void OnExport() override;
    void OnImport() override;

    void SaveCreditorFile();
    // The selection, total, file and history after Add, Edit or Delete of
    // the rows of the creditors touched; renamed: a creditor whose name or
    // account number an edit changed, as it was and as it is.
    void afterChange(const std::vector<BalanceKey>& touched,
                     const std::optional<std::pair<BalanceKey, BalanceKey>>& renamed = {});
    // Adds the change to the history of amounts owed, which is read at the
    // first change, and saves it; a renamed creditor's history goes with it
    // where it can.
    void recordHistory(const std::vector<BalanceKey>& touched,
                       const std::optional<std::pair<BalanceKey, BalanceKey>>& renamed = {});
    // The plan's terms, read at the first need; a file that is no plan is
    // told of with caption.
    const PlanSettings& readPlan(std::u16string_view caption);
    // Shows what a save of the plan's terms after a change of the log did.
    void showPlanSave(const std::optional<FileSaveResult>& saved);
    // The history as read, read now if it was not yet.
    const BalanceHistory& readHistory();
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
    // Beside the log; read when it is first needed, so a start does not wait
    // for it.
    BalanceHistoryFile history_;
    bool historyRead_ = false;
    // Beside the log as well, read when first needed.
    CreditorPlan plan_;
};
