#pragma once

#include "common/RecordLogPage.h"
#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"
#include "creditors/CAddCreditorDialog.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "plan/logic/CreditorPlan.h"
#include "progress/logic/BalanceHistoryFile.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tallivant::creditors {

// Page 7: the log of creditors and what is owed to each. The list shows the
// log sorted by name at start, a creditor added after the rows shown; every
// change is saved at once. The page also owns what is kept beside the log
// about its creditors, the plan's terms and the history of amounts owed, so
// that an edit carries both along in the same change and the plan,
// Utilization and Progress windows read one copy of the terms.
class CCreditorLogDialog : public RecordLogPage<CreditorFileFormat, CAddCreditorDialog> {
    Q_OBJECT
public:
    explicit CCreditorLogDialog(QWidget* parent = nullptr);
    // The log kept in another file than creditor.sav in the working folder.
    explicit CCreditorLogDialog(CreditorFile file, QWidget* parent = nullptr);

    const CreditorCollection& creditors() const { return records(); }

protected:
    void OnInitLog() override;
    void sortLoaded() override;
    // The total under the list.
    void showBesideList() override;
    // The plan's terms are read before a change that may carry them along.
    void beforeChange(const Change& change) override;
    // The history of amounts owed and the plan's terms follow the change, an
    // undo or redo too; only a Delete made by the user takes terms away.
    void afterChange(const Change& change) override;
    PrintLayout printLayout(std::size_t rows, const RuledCellText& cell,
                            PrintDevice& device) override;

private:
    void OnPlan();
    void OnUtilization();
    void OnProgress();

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

    // Beside the log; read when it is first needed, so a start does not wait
    // for it.
    BalanceHistoryFile history_;
    bool historyRead_ = false;
    // Beside the log as well, read when first needed.
    CreditorPlan plan_;
};

} // namespace tallivant::creditors
