#include "creditors/CCreditorLogDialog.h"

#include "common/CImportPreviewDialog.h"
#include "common/ExportFile.h"
#include "common/ImportFile.h"
#include "common/PrintJob.h"
#include "common/logic/ImportSummary.h"
#include "core/FilePath.h"
#include "core/PrintDevice.h"
#include "core/TextConversion.h"
#include "creditors/CAddCreditorDialog.h"
#include "creditors/CDebtPlanDialog.h"
#include "creditors/CreditorLogTemplate.h"
#include "creditors/logic/CreditorCsv.h"
#include "creditors/logic/CreditorFileFormat.h"
#include "creditors/logic/CreditorList.h"
#include "creditors/logic/CreditorOrder.h"
#include "creditors/logic/CreditorPrintout.h"
#include "creditors/logic/PlanReport.h"
#include "platform/MessageBoxes.h"
#include "platform/ReportList.h"

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace {
constexpr int kHeadingFontPoints = 12;

// The shares of the list's width that the four columns take, fixed at start.
constexpr double kColumnShares[] = {0.25, 0.25, 0.28, 0.22};
const std::vector<std::u16string> kColumnHeadings = {u"Creditor Name", u"Account Number",
                                                     u"Mailing Addresses", u"Amount Owed"};
} // namespace

CCreditorLogDialog::CCreditorLogDialog(QWidget* parent)
    : CCreditorLogDialog(CreditorFile(), parent) {}

CCreditorLogDialog::CCreditorLogDialog(CreditorFile file, QWidget* parent)
    : LogPage(CreditorLogTemplate(), parent), file_(std::move(file)) {}

void CCreditorLogDialog::OnInitDialog() {
    bindStandardCommands(CreditorLogId::Back);
    on(CreditorLogId::Add, Notification::Clicked, &CCreditorLogDialog::OnAdd);
    on(CreditorLogId::Edit, Notification::Clicked, &CCreditorLogDialog::OnEdit);
    on(CreditorLogId::Delete, Notification::Clicked, &CCreditorLogDialog::OnDelete);
    on(CreditorLogId::Print, Notification::Clicked, &CCreditorLogDialog::OnPrint);
    on(CreditorLogId::Export, Notification::Clicked, &CCreditorLogDialog::OnExport);
    on(CreditorLogId::Import, Notification::Clicked, &CCreditorLogDialog::OnImport);
    on(CreditorLogId::List, Notification::DoubleClick, &CCreditorLogDialog::OnDblclkList);
    bindDeleteKey(CreditorLogId::List, CreditorLogId::Delete);
    on(CreditorLogId::Plan, Notification::Clicked, &CCreditorLogDialog::OnPlan);

    const QFont& headingFont = MakeHeadingFont(kHeadingFontPoints);
    setItemFont(CreditorLogId::Heading, headingFont);
    setItemFont(CreditorLogId::Total, headingFont);
    // The total's label comes after its box and nothing comes before the list.
    setItemAccessibleName(CreditorLogId::Total, u"Total");
    setItemAccessibleName(CreditorLogId::List, u"Creditors");

    SetUpColumns();
    const FileLoadResult loaded = file_.LoadCreditorFile(creditors_);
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
    ReportList& shown = list();
    shown.setRows({});
    const int width = shown.contentsRect().width();
    std::vector<int> widths;
    for (double share : kColumnShares) {
        widths.push_back(static_cast<int>(share * width));
    }
    shown.setColumns(kColumnHeadings, widths);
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
    if (!listed_) {
        creditors_.push_back(std::move(record));
        FillCreditorList();
    } else {
        list().insertSourceRows(row, 1, [&] { creditors_.push_back(std::move(record)); });
    }
    afterChange();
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
    creditors_[r] = std::move(copy);
    list().sourceRowsChanged(row, row);
    afterChange();
}

void CCreditorLogDialog::OnDelete() {
    const int row = selectionMark();
    if (row < 0) {
        return;
    }
    list().removeSourceRows(row, 1, [&] { creditors_.erase(creditors_.begin() + row); });
    afterChange();
}

void CCreditorLogDialog::afterChange() {
    // As after a fill: no row stays selected for the next Edit or Delete.
    list().clearSelectionMark();
    UpdateTotal();
    SaveCreditorFile();
}

void CCreditorLogDialog::OnDblclkList() {
    OnEdit();
}

void CCreditorLogDialog::SaveCreditorFile() {
    SaveLog();
}

FileSaveResult CCreditorLogDialog::WriteLogFile() {
    return file_.SaveCreditorFile(creditors_);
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
    // The plan's terms live beside the log they belong to.
    CDebtPlanDialog dialog(creditors_, DirectoryOf(file_.file().Path()));
    dialog.DoModal(this);
}

void CCreditorLogDialog::OnExport() {
    // The list shows the whole log in collection order, so that is what goes out.
    ExportFile(this, ExportRequest{u"Export Creditors", u"Creditors.csv", CreditorCsv(creditors_)});
}

void CCreditorLogDialog::OnImport() {
    const std::optional<std::string> text = ImportFile(this, u"Import Creditors");
    if (!text) {
        return;
    }
    CreditorImport imported = ImportCreditorCsv(*text);
    if (imported.error) {
        MessageBoxes::framework(this, *imported.error);
        return;
    }
    SetAsideCreditorDuplicates(imported, creditors_);
    if (!ImportFits(imported.accepted)) {
        return;
    }
    std::vector<ReportListModel::Row> duplicates;
    duplicates.reserve(imported.duplicates.size());
    for (const CreditorRecord& record : imported.duplicates) {
        ReportListModel::Row row;
        for (std::size_t column = 0; column < kColumnHeadings.size(); ++column) {
            row.push_back(CreditorColumnText(record, column));
        }
        duplicates.push_back(std::move(row));
    }
    const std::vector<CreditorRecord>& accepted = imported.accepted;
    CImportPreviewDialog preview(CImportPreviewDialog::Preview{
        u"Import Creditors",
        kColumnHeadings,
        accepted.size(),
        [&accepted](int row, int column) {
            return CreditorColumnText(accepted[static_cast<std::size_t>(row)],
                                      static_cast<std::size_t>(column));
        },
        std::move(imported.refused),
        std::move(duplicates),
        {}});
    if (preview.DoModal(this) != IDOK) {
        return;
    }
    for (int ticked : preview.tickedDuplicates()) {
        imported.accepted.push_back(imported.duplicates[static_cast<std::size_t>(ticked)]);
    }
    // Checked again only when ticked rows made the import larger.
    if (imported.accepted.empty() ||
        (!preview.tickedDuplicates().empty() && !ImportFits(imported.accepted))) {
        return;
    }
    // As an Add would: appended after the rows shown, then the list, total and file.
    creditors_.insert(creditors_.end(), std::make_move_iterator(imported.accepted.begin()),
                      std::make_move_iterator(imported.accepted.end()));
    FillCreditorList();
    UpdateTotal();
    SaveCreditorFile();
}

bool CCreditorLogDialog::ImportFits(const std::vector<CreditorRecord>& added) {
    if (const auto tooLarge = ImportTooLargeText(creditors_.size(), added.size())) {
        MessageBoxes::framework(this, *tooLarge);
        return false;
    }
    // Checked on the bytes the save would write, so the log is never made
    // into a file the next start would set aside.
    CreditorCollection grown = creditors_;
    grown.insert(grown.end(), added.begin(), added.end());
    if (!CreditorFileWithinBounds(CreditorFileBytes(grown))) {
        MessageBoxes::framework(this, ImportTooDenseText(added.size()));
        return false;
    }
    return true;
}
