#include "creditors/CCreditorLogDialog.h"

#include "common/LogColumnsView.h"
#include "common/LogCsvFlow.h"
#include "common/PrintJob.h"
#include "common/ShowSaveResult.h"
#include "core/FilePath.h"
#include "core/PrintDevice.h"
#include "core/TextConversion.h"
#include "creditors/CAddCreditorDialog.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorCsv.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "creditors/logic/CreditorList.h"
#include "creditors/logic/CreditorOrder.h"
#include "creditors/logic/CreditorPrintout.h"
#include "creditors/logic/CreditorTable.h"
#include "plan/CDebtPlanDialog.h"
#include "plan/logic/PlanReport.h"
#include "platform/MessageBoxes.h"
#include "platform/ReportList.h"
#include "progress/CProgressDialog.h"
#include "utilization/CUtilizationDialog.h"
#include "utilization/logic/Utilization.h"

#include <QDate>

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace {
constexpr int kHeadingFontPoints = 12;
} // namespace

CCreditorLogDialog::CCreditorLogDialog(QWidget* parent)
    : CCreditorLogDialog(CreditorFile(), parent) {}

CCreditorLogDialog::CCreditorLogDialog(CreditorFile file, QWidget* parent)
    : LogPage(CreditorLogTemplate(), parent), file_(std::move(file)),
      history_(DirectoryOf(file_.file().Path()), file_.file().fileSystem()),
      plan_(DirectoryOf(file_.file().Path()), file_.file().fileSystem()) {}

void CCreditorLogDialog::OnInitDialog() {
    bindLogCommands({CreditorLogId::Back, CreditorLogId::Add, CreditorLogId::Edit,
                     CreditorLogId::Delete, CreditorLogId::Print, CreditorLogId::Export,
                     CreditorLogId::Import, CreditorLogId::List});
    on(CreditorLogId::Plan, Notification::Clicked, &CCreditorLogDialog::OnPlan);
    on(CreditorLogId::Utilization, Notification::Clicked, &CCreditorLogDialog::OnUtilization);
    on(CreditorLogId::Progress, Notification::Clicked, &CCreditorLogDialog::OnProgress);

    const QFont& headingFont = MakeHeadingFont(kHeadingFontPoints);
    setItemFont(CreditorLogId::Heading, headingFont);
    setItemFont(CreditorLogId::Total, headingFont);
    // The total's label comes after its box and nothing comes before the list.
    setItemAccessibleName(CreditorLogId::Total, u"Total");

    SetUpColumns();
    const FileLoadResult loaded = file_.Load(creditors_);
    ReportLoad(loaded);
    if (loaded.loaded) {
        SortCreditors();
        FillCreditorList();
        UpdateTotal();
    }
}

ReportList& CCreditorLogDialog::list() const {
    return *itemAs<ReportList>(CreditorLogId::List);
}

void CCreditorLogDialog::SetUpColumns() {
    ShowLogColumns(*this, CreditorLogId::List, CreditorTable());
}

void CCreditorLogDialog::SortCreditors() {
    ::SortCreditors(creditors_);
}

void CCreditorLogDialog::FillCreditorList() {
    listed_ = true;
    // The rows read the records as they are drawn or printed, so a refill of a
    // long log copies nothing; every change to creditors is followed by a
    // refill or tells the list the rows it changed.
    list().setRowSource(static_cast<int>(creditors_.size()), [this](int row, int column) {
        const auto at = static_cast<std::size_t>(row);
        return at < creditors_.size()
                   ? CreditorColumnText(creditors_[at], static_cast<std::size_t>(column))
                   : std::u16string();
    });
}

void CCreditorLogDialog::UpdateTotal() {
    setItemText(CreditorLogId::Total, ::UpdateTotal(creditors_));
}

int CCreditorLogDialog::selectionMark() const {
    // The list counts only a row shown selected, and a refill selects none.
    const int mark = list().selectionMark();
    return mark >= 0 && static_cast<std::size_t>(mark) < creditors_.size() ? mark : -1;
}

void CCreditorLogDialog::OnAdd() {
    CreditorRecord record;
    CAddCreditorDialog dialog(&record);
    if (dialog.DoModal(this) != IDOK) {
        return;
    }
    // Added after the rows shown, as the list has no sort of its own. What a
    // load that stopped part-way read shows with the first change.
    const int row = static_cast<int>(creditors_.size());
    const std::vector<BalanceKey> touched = {BalanceKeyOf(record)};
    if (!listed_) {
        creditors_.push_back(std::move(record));
        FillCreditorList();
    } else {
        list().insertSourceRows(row, 1, [&] { creditors_.push_back(std::move(record)); });
    }
    afterChange(touched);
}

void CCreditorLogDialog::OnEdit() {
    const int row = selectionMark();
    if (row < 0) {
        return;
    }
    const auto r = static_cast<std::size_t>(row);
    CreditorRecord copy = creditors_[r];
    CAddCreditorDialog dialog(&copy);
    if (dialog.DoModal(this) != IDOK) {
        return;
    }
    const BalanceKey was = BalanceKeyOf(creditors_[r]);
    const BalanceKey is = BalanceKeyOf(copy);
    std::optional<std::pair<BalanceKey, BalanceKey>> renamed;
    if (was != is) {
        readPlan(MessageBoxes::applicationName());
        renamed.emplace(was, is);
    }
    CreditorRecord before = std::exchange(creditors_[r], std::move(copy));
    list().sourceRowsChanged(row, row);
    afterChange({was, is}, renamed);
    if (renamed) {
        showPlanSave(plan_.CreditorEdited(creditors_, r, before));
    }
}

void CCreditorLogDialog::OnDelete() {
    const int row = selectionMark();
    if (row < 0) {
        return;
    }
    readPlan(MessageBoxes::applicationName());
    const auto r = static_cast<std::size_t>(row);
    CreditorRecord removed = creditors_[r];
    list().removeSourceRows(row, 1, [&] { creditors_.erase(creditors_.begin() + row); });
    afterChange({BalanceKeyOf(removed)});
    showPlanSave(plan_.CreditorDeleted(creditors_, r, removed));
}

void CCreditorLogDialog::afterChange(
    const std::vector<BalanceKey>& touched,
    const std::optional<std::pair<BalanceKey, BalanceKey>>& renamed) {
    // As after a fill: no row stays selected for the next Edit or Delete.
    list().clearSelectionMark();
    UpdateTotal();
    SaveCreditorFile();
    recordHistory(touched, renamed);
}

const PlanSettings& CCreditorLogDialog::readPlan(std::u16string_view caption) {
    const std::u16string problem = plan_.Read();
    if (!problem.empty()) {
        MessageBoxes::show(this, MessageRequest{problem, std::u16string(caption),
                                                MessageIcon::Warning, MessageButtons::Ok});
    }
    return plan_.settings();
}

void CCreditorLogDialog::showPlanSave(const std::optional<FileSaveResult>& saved) {
    if (saved) {
        ShowSaveResult(this, *saved, MessageBoxes::applicationName());
    }
}

const BalanceHistory& CCreditorLogDialog::readHistory() {
    if (!historyRead_) {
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
    readHistory();
    const bool moved = renamed &&
                       HistoryFollowsRename(creditors_, renamed->first, renamed->second) &&
                       history_.Rename(renamed->first, renamed->second);
    const QDate date = QDate::currentDate();
    const std::u16string full =
        history_.Record(creditors_, touched, CalendarDate{date.year(), date.month(), date.day()});
    if (!full.empty()) {
        MessageBoxes::show(this, MessageRequest{full, MessageBoxes::applicationName(),
                                                MessageIcon::Information, MessageButtons::Ok});
    }
    if (moved || history_.recorded()) {
        ShowSaveResult(this, history_.Save(), MessageBoxes::applicationName());
    }
}

void CCreditorLogDialog::SaveCreditorFile() {
    SaveLog();
}

FileSaveResult CCreditorLogDialog::WriteLogFile() {
    return file_.Save(creditors_);
}

std::u16string CCreditorLogDialog::logFileName() const {
    return Utf8ToUtf16(file_.file().FileName());
}

void CCreditorLogDialog::OnPrint() {
    const ReportList& shown = list();
    const int rows = shown.rowCountShown();
    PrintSteps steps;
    steps.check = [this, rows] { return HasItemsToPrint(rows); };
    // The print-out shows what the list and the Total box show, and keeps the
    // total on the paper chosen.
    RunPrintJob(
        this, u"Creditor",
        [&](const PrintDevice& device) {
            const ReportListModel& cells = shown.model();
            return CreditorPrintout(
                static_cast<std::size_t>(rows),
                [&cells](std::size_t row, std::size_t column) {
                    return cells.text(static_cast<int>(row), static_cast<int>(column));
                },
                itemText(CreditorLogId::Total), device.PrintableDepth());
        },
        steps);
}

void CCreditorLogDialog::OnPlan() {
    if (creditors_.empty()) {
        MessageBoxes::show(this, MessageRequest{std::u16string(kPlanNoCreditors),
                                                std::u16string(kPlanCaption),
                                                MessageIcon::Information, MessageButtons::Ok});
        return;
    }
    readPlan(kPlanCaption);
    CDebtPlanDialog dialog(creditors_, plan_);
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnUtilization() {
    // The limits are kept with the plan's terms.
    CUtilizationDialog dialog(UtilizationOf(creditors_, readPlan(kUtilizationCaption)));
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnProgress() {
    const BalanceHistory& history = readHistory();
    // The plan's course is drawn from its terms.
    const PlanSettings& settings = readPlan(kProgressCaption);
    const QDate date = QDate::currentDate();
    CProgressDialog dialog(
        history,
        ProjectPlan(creditors_, settings, CalendarDate{date.year(), date.month(), date.day()}));
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnExport() {
    // The list shows the whole log in collection order, so that is what goes out.
    ExportLog(this, CreditorTable(), CreditorCsv(creditors_));
}

void CCreditorLogDialog::OnImport() {
    // As an Add would: appended after the rows shown, then the list, total, file and history.
    const std::size_t before = creditors_.size();
    ImportIntoLog<CreditorFile>(this, CreditorTable(), creditors_, [this, before] {
        FillCreditorList();
        UpdateTotal();
        SaveCreditorFile();
        std::vector<BalanceKey> touched;
        for (std::size_t row = before; row < creditors_.size(); ++row) {
            touched.push_back(BalanceKeyOf(creditors_[row]));
        }
        recordHistory(touched);
    });
}
