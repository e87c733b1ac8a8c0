/*
 * The creditor log page adds to the shared record-log page a running total, three buttons that
 * open the plan, utilization and progress dialogs, and two companion stores: a balance history and
 * the plan's terms, both kept beside the log file. beforeChange rereads the plan's terms ahead of
 * a rename or deletion. afterChange then records the touched creditors' balances under today's
 * date and passes edits and deletions to the plan, showing the outcome of each save. The history
 * is loaded only once, on first need, while the plan is reread each time it is used.
 */
#include "creditors/CCreditorLogDialog.h"

#include "common/ShowSaveResult.h"
#include "core/FilePath.h"
#include "core/PrintDevice.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorCsv.h"
#include "creditors/logic/CreditorList.h"
#include "creditors/logic/CreditorOrder.h"
#include "creditors/logic/CreditorPrintout.h"
#include "creditors/logic/CreditorTable.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/logic/PlanReport.h"
#include "platform/MessageBoxes.h"
#include "progress/CProgressDialog.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/logic/Utilization.h"

#include <QDate>

#include <optional>
#include <utility>

namespace tallivant::creditors {

namespace {
constexpr int kHeadingFontPoints = 12;
} // namespace

CCreditorLogDialog::CCreditorLogDialog(QWidget* parent)
    : CCreditorLogDialog(CreditorFile(), parent) {}

// Members are built after the RecordLogPage base, so log() already holds the file whose directory
// and file system the history and the plan share.
CCreditorLogDialog::CCreditorLogDialog(CreditorFile file, QWidget* parent)
    : RecordLogPage(CreditorLogTemplate(),
                    {CreditorLogId::Back, CreditorLogId::Add, CreditorLogId::Edit,
                     CreditorLogId::Delete, CreditorLogId::Print, CreditorLogId::Export,
                     CreditorLogId::Import, CreditorLogId::List, CreditorLogId::Undo,
                     CreditorLogId::Redo},
                    CreditorLogDescription(), std::move(file), parent),
      history_(DirectoryOf(log().file().file().Path()), log().file().file().fileSystem()),
      plan_(DirectoryOf(log().file().file().Path()), log().file().file().fileSystem()) {}

void CCreditorLogDialog::OnInitLog() {
    // Only these three buttons are bound here; the ten ids listed above are handed to the base.
    on(CreditorLogId::Plan, Notification::Clicked, &CCreditorLogDialog::OnPlan);
    on(CreditorLogId::Utilization, Notification::Clicked, &CCreditorLogDialog::OnUtilization);
    on(CreditorLogId::Progress, Notification::Clicked, &CCreditorLogDialog::OnProgress);

    const QFont& headingFont = MakeHeadingFont(kHeadingFontPoints);
    setItemFont(CreditorLogId::Heading, headingFont);
    setItemFont(CreditorLogId::Total, headingFont);
    // The total's label comes after its box and nothing comes before the list.
    setItemAccessibleName(CreditorLogId::Total, u"Total");
}

void CCreditorLogDialog::sortLoaded() {
    SortCreditors(log().records());
}

void CCreditorLogDialog::showBesideList() {
    // Nothing is told before the log is listed: a log that could not be read
    // keeps the box as it was.
    if (listed()) {
        setItemText(CreditorLogId::Total, UpdateTotal(records()));
    }
}

void CCreditorLogDialog::beforeChange(const Change& change) {
    // An edit counts as a rename when the creditor's balance key changes. Edits carry one record
    // before and one after, so front() is that record.
    const bool renamed = change.kind == Change::Kind::Edit &&
                         BalanceKeyOf(change.before.front()) != BalanceKeyOf(change.after.front());
    if (renamed || change.kind == Change::Kind::Delete) {
        // The terms are read before the change takes effect, so afterChange hands CreditorEdited
        // or CreditorDeleted fresh terms, and any read problem is shown first.
        readPlan(MessageBoxes::applicationName());
    }
}

void CCreditorLogDialog::afterChange(const Change& change) {
    // The keys from before come first, then those from after, so for an edit front() is the old
    // key and back() the new one.
    std::vector<BalanceKey> touched;
    for (const std::vector<CreditorRecord>* part : {&change.before, &change.after}) {
        for (const CreditorRecord& record : *part) {
            touched.push_back(BalanceKeyOf(record));
        }
    }
    switch (change.kind) {
    case Change::Kind::Add:
    case Change::Kind::Import:
        recordHistory(touched);
        return;
    case Change::Kind::Edit:
        // An unchanged key means only balances changed, so the plan is left alone.
        if (touched.front() == touched.back()) {
            recordHistory(touched);
            return;
        }
        // The pair tells recordHistory to move the old key's history to the new key before
        // recording.
        recordHistory(touched, std::make_pair(touched.front(), touched.back()));
        showPlanSave(plan_.CreditorEdited(records(), change.position, change.before.front()));
        return;
    case Change::Kind::Delete:
        recordHistory(touched);
        // What an undo or redo takes out keeps its terms, as terms of a
        // creditor not in the log are kept, for it to take up on its return.
        if (change.replay == Change::Replay::None) {
            showPlanSave(plan_.CreditorDeleted(records(), change.position, change.before.front()));
        }
        return;
    }
}

const PlanSettings& CCreditorLogDialog::readPlan(std::u16string_view caption) {
    const std::u16string problem = plan_.Read();
    // A problem is shown as a warning, but the settings are returned either way.
    if (!problem.empty()) {
        MessageBoxes::show(this, MessageRequest{problem, std::u16string(caption),
                                                MessageIcon::Warning, MessageButtons::Ok});
    }
    return plan_.settings();
}

void CCreditorLogDialog::showPlanSave(const std::optional<FileSaveResult>& saved) {
    // No result means nothing was saved, so nothing is shown.
    if (saved) {
        ShowSaveResult(this, *saved, MessageBoxes::applicationName());
    }
}

const BalanceHistory& CCreditorLogDialog::readHistory() {
    if (!historyRead_) {
        // The flag is set before loading, so a failed load warns once and is not retried; later
        // calls use whatever the load left.
        historyRead_ = true;
        const FileLoadResult loaded = history_.Load();
        if (!loaded.error.empty()) {
            MessageBoxes::show(this, MessageRequest{loaded.error, MessageBoxes::applicationName(),
                                                    MessageIcon::Warning, MessageButtons::Ok});
        }
    }
    return history_.history();
}

void CCreditorLogDialog::recordHistory(
    const std::vector<BalanceKey>& touched,
    const std::optional<std::pair<BalanceKey, BalanceKey>>& renamed) {
    // Loading first means the first change of a session renames and records into the history read
    // from file.
    readHistory();
    // Short-circuiting tries Rename only when HistoryFollowsRename agrees, and moved is true only
    // if the rename took place.
    const bool moved = renamed &&
                       HistoryFollowsRename(records(), renamed->first, renamed->second) &&
                       history_.Rename(renamed->first, renamed->second);
    // Today's local date from the system clock stamps the recorded balances.
    const QDate date = QDate::currentDate();
    const std::u16string full =
        history_.Record(records(), touched, CalendarDate{date.year(), date.month(), date.day()});
    // A non-empty text from Record is shown as information, not as a warning.
    if (!full.empty()) {
        MessageBoxes::show(this, MessageRequest{full, MessageBoxes::applicationName(),
                                                MessageIcon::Information, MessageButtons::Ok});
    }
    // The file is saved only when a rename moved entries or Record reports a recording.
    if (moved || history_.recorded()) {
        ShowSaveResult(this, history_.Save(), MessageBoxes::applicationName());
    }
}

PrintLayout CCreditorLogDialog::printLayout(std::size_t rows, const RuledCellText& cell,
                                            PrintDevice& device) {
    // The print-out shows what the list and the Total box show, and keeps the
    // total on the paper chosen.
    return CreditorPrintout(rows, cell, itemText(CreditorLogId::Total), device.PrintableDepth());
}

void CCreditorLogDialog::OnPlan() {
    // An empty log shows a notice, and no plan dialog opens.
    if (records().empty()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kPlanNoCreditors),
                                                std::u16string(kPlanCaption),
                                                MessageIcon::Information, MessageButtons::Ok});
        return;
    }
    readPlan(kPlanCaption);
    CDebtPlanDialog dialog(records(), plan_);
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnUtilization() {
    // The limits are kept with the plan's terms.
    CUtilizationDialog dialog(UtilizationOf(records(), readPlan(kUtilizationCaption)));
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnProgress() {
    // The history is read before the plan, so a history warning appears before any plan warning.
    const BalanceHistory& history = readHistory();
    // The plan's course is drawn from its terms.
    const PlanSettings& settings = readPlan(kProgressCaption);
    const QDate date = QDate::currentDate();
    CProgressDialog dialog(
        history,
        ProjectPlan(records(), settings, CalendarDate{date.year(), date.month(), date.day()}));
    dialog.DoModal(this);
}

} // namespace tallivant::creditors
