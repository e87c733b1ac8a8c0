/*
 * Previews an import in three lists: rows to add, rows that duplicate the log and can be ticked to
 * take them anyway, and refused rows with their reasons. When dates with slashes are unsettled and
 * a reread callback exists, a list lets the user choose day or month first. Each choice rereads
 * the whole preview and refills every list. OnTicked recounts the ticked duplicates, rewrites the
 * summary, and enables OK only while at least one row would be taken.
 */
#include "common/CImportPreviewDialog.h"

#include "common/ImportPreviewTemplate.h"
#include "common/logic/ImportSummary.h"
#include "platform/ColumnShares.h"
#include "platform/ReportList.h"
#include "platform/logic/DialogUnits.h"

#include <array>
#include <string_view>
#include <utility>

namespace tallivant::common {

namespace {
// Splits the list's width evenly, the scroll bar's room kept free.
std::vector<int> EvenWidths(const ReportList& list, std::size_t columns) {
    // The width is the list's width less both frames and 12 dialog units for the scroll bar. The
    // integer division drops any remainder: 301 pixels over 3 columns gives 100 each.
    const int width = list.width() - 2 * list.frameWidth() - DialogUnits::toPixelsX(12);
    // With no columns this returns an empty vector rather than dividing by zero.
    return std::vector<int>(columns, width / static_cast<int>(columns == 0 ? 1 : columns));
}
} // namespace

// The base dialog is built before the members, so the caption is read before preview is moved into
// preview_.
CImportPreviewDialog::CImportPreviewDialog(Preview preview, Reread reread)
    : Dialog(ImportPreviewTemplate(preview.caption)), preview_(std::move(preview)),
      reread_(std::move(reread)) {}

void CImportPreviewDialog::OnInitDialog() {
    auto* added = itemAs<ReportList>(ImportPreviewId::Added);
    added->setColumns(preview_.headings, EvenWidths(*added, preview_.headings.size()));
    setItemAccessibleName(ImportPreviewId::Added, u"Rows to add");

    auto* duplicates = itemAs<ReportList>(ImportPreviewId::Duplicates);
    duplicates->setColumns(preview_.headings, EvenWidths(*duplicates, preview_.headings.size()));
    // Only the duplicates list has check boxes, and any change in its checks reruns OnTicked.
    duplicates->setCheckable(true);
    setItemAccessibleName(ImportPreviewId::Duplicates, u"Rows already in the log");
    connect(duplicates, &ReportList::checksChanged, this, [this] { OnTicked(); });

    auto* refused = itemAs<ReportList>(ImportPreviewId::Refused);
    const int width = refused->width() - 2 * refused->frameWidth() - DialogUnits::toPixelsX(12);
    const int rowWidth = DialogUnits::toPixelsX(30);
    // The Row column is a fixed 30 dialog units, and the reason takes the rest of the width.
    refused->setColumns({u"Row", u"Reason"}, {rowWidth, width - rowWidth});
    setItemAccessibleName(ImportPreviewId::Refused, u"Rows refused");

    showDateOrder();
    // showRows runs last because it ends in OnTicked, which sets the summary and OK from the
    // filled lists.
    showRows();
    // Of the height a larger window gives, the rows to add take half and the
    // two lists under them a quarter each.
    setResizable({{item(ImportPreviewId::Summary), {0, 0, 1, 0}},
                  {item(ImportPreviewId::DateOrderText), {0, 0, 1, 0}},
                  {item(ImportPreviewId::DateOrder), {1, 0, 1, 0}},
                  {added, {0, 0, 1, 0.5}},
                  {item(ImportPreviewId::DuplicatesLabel), {0, 0.5, 0, 0.5}},
                  {duplicates, {0, 0.5, 1, 0.75}},
                  {item(ImportPreviewId::RefusedLabel), {0, 0.75, 0, 0.75}},
                  {refused, {0, 0.75, 1, 1}},
                  {item(ImportPreviewId::Ok), {1, 1, 1, 1}},
                  {item(ImportPreviewId::Cancel), {1, 1, 1, 1}}});
    for (ReportList* list : {added, duplicates, refused}) {
        ColumnShares::keep(*list, *list->header());
    }
    // With nothing to take only Cancel is left; Enter then does nothing.
    on(ImportPreviewId::Ok, Notification::Clicked, [this](int) {
        // OnTicked already disables OK at zero, and this check stops it ending the dialog even so.
        if (rowsTaken() > 0) {
            EndDialog(IDOK);
        }
    });
}

void CImportPreviewDialog::showDateOrder() {
    const SlashDates& dates = preview_.slashDates;
    setItemText(ImportPreviewId::DateOrderText, SlashDatesText(dates));
    // Without a reread callback, a choice could not be applied, so the list is hidden.
    if (dates.kind == SlashDates::Kind::Unsettled && reread_) {
        static constexpr std::array<std::u16string_view, 2> kOrders = {u"day/month/year",
                                                                       u"month/day/year"};
        addListItems(ImportPreviewId::DateOrder, kOrders);
        // Day first unless told otherwise, as the log's list shows dates.
        setListSelection(ImportPreviewId::DateOrder, 0);
        setItemAccessibleName(ImportPreviewId::DateOrder, u"Read dates with slashes as");
        on(ImportPreviewId::DateOrder, Notification::SelChange, &CImportPreviewDialog::OnDateOrder);
        return;
    }
    item(ImportPreviewId::DateOrder)->hide();
    QWidget* text = item(ImportPreviewId::DateOrderText);
    // With no slash dates, the sentence is hidden as well as the list.
    if (dates.kind == SlashDates::Kind::None) {
        text->hide();
    } else {
        // Nothing to choose: the sentence takes the whole width.
        text->resize(item(ImportPreviewId::Summary)->width(), text->height());
    }
}

void CImportPreviewDialog::showRows() {
    // The counts are kept before the duplicates are moved into their list.
    addedCount_ = preview_.addedCount;
    duplicateCount_ = preview_.duplicates.size();
    itemAs<ReportList>(ImportPreviewId::Added)
        ->setRowSource(static_cast<int>(preview_.addedCount), preview_.addedText);
    itemAs<ReportList>(ImportPreviewId::Duplicates)->setRows(std::move(preview_.duplicates));
    itemAs<ReportList>(ImportPreviewId::Refused)->setRows(RefusalRows(preview_.refused));
    // This refreshes the summary and OK for the new rows, since the duplicates list was just
    // replaced.
    OnTicked();
}

void CImportPreviewDialog::OnDateOrder() {
    const SlashOrder order = listSelection(ImportPreviewId::DateOrder) == 1 ? SlashOrder::MonthDay
                                                                            : SlashOrder::DayMonth;
    // The whole preview is replaced, and showRows then refills all three lists from it.
    preview_ = reread_(order);
    showRows();
}

void CImportPreviewDialog::OnTicked() {
    ticked_ = itemAs<ReportList>(ImportPreviewId::Duplicates)->checkedRows();
    setItemText(
        ImportPreviewId::Summary,
        ImportSummaryText(rowsTaken(), duplicateCount_ - ticked_.size(), preview_.refused.size()));
    item(ImportPreviewId::Ok)->setEnabled(rowsTaken() > 0);
}

std::size_t CImportPreviewDialog::rowsTaken() const {
    return addedCount_ + ticked_.size();
}

} // namespace tallivant::common
