#include "common/CImportPreviewDialog.h"

#include "common/ImportPreviewTemplate.h"
#include "common/logic/ImportSummary.h"
#include "core/DialogUnits.h"
#include "platform/ReportList.h"

#include <utility>

namespace {
// Splits the list's width evenly, the scroll bar's room kept free.
std::vector<int> EvenWidths(const ReportList& list, std::size_t columns) {
    const int width = list.width() - 2 * list.frameWidth() - DialogUnits::toPixelsX(12);
    return std::vector<int>(columns, width / static_cast<int>(columns == 0 ? 1 : columns));
}
} // namespace

CImportPreviewDialog::CImportPreviewDialog(Preview preview)
    : Dialog(ImportPreviewTemplate(preview.caption)), preview_(std::move(preview)) {}

void CImportPreviewDialog::OnInitDialog() {
    setItemText(ImportPreviewId::Summary,
                ImportSummaryText(preview_.addedCount, preview_.refused.size()));

    auto* added = itemAs<ReportList>(ImportPreviewId::Added);
    added->setColumns(preview_.headings, EvenWidths(*added, preview_.headings.size()));
    added->setRowSource(static_cast<int>(preview_.addedCount), preview_.addedText);
    setItemAccessibleName(ImportPreviewId::Added, u"Rows to add");

    auto* refused = itemAs<ReportList>(ImportPreviewId::Refused);
    const int width = refused->width() - 2 * refused->frameWidth() - DialogUnits::toPixelsX(12);
    const int rowWidth = DialogUnits::toPixelsX(30);
    refused->setColumns({u"Row", u"Reason"}, {rowWidth, width - rowWidth});
    refused->setRows(RefusalRows(preview_.refused));
    setItemAccessibleName(ImportPreviewId::Refused, u"Rows refused");

    // With nothing to take only Cancel is left; Enter then does nothing.
    if (added->rowCountShown() == 0) {
        item(ImportPreviewId::Ok)->setEnabled(false);
        on(ImportPreviewId::Ok, Notification::Clicked, [](int) {});
    }
}
