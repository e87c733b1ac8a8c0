/*
 * Shows a computed pay-off schedule in a report list that the user can resize, print, or export as
 * a CSV file. The constructor moves the schedule into schedule_. OnInitDialog sets up the columns
 * and fills the rows from it, and the print and export buttons each build their output from that
 * same stored schedule.
 */
#include "calculators/CPayoffScheduleDialog.h"

#include "calculators/PayoffScheduleTemplate.h"
#include "calculators/logic/PayoffScheduleTable.h"
#include "common/ExportFile.h"
#include "common/PrintJob.h"
#include "platform/ColumnShares.h"
#include "platform/ReportList.h"
#include "platform/logic/DialogUnits.h"

#include <utility>

namespace tallivant::calculators {

CPayoffScheduleDialog::CPayoffScheduleDialog(PayoffSchedule schedule)
    : Dialog(PayoffScheduleTemplate()), schedule_(std::move(schedule)) {}

void CPayoffScheduleDialog::OnInitDialog() {
    on(PayoffScheduleId::Print, Notification::Clicked, &CPayoffScheduleDialog::OnPrint);
    on(PayoffScheduleId::Export, Notification::Clicked, &CPayoffScheduleDialog::OnExport);
    auto* list = itemAs<ReportList>(PayoffScheduleId::Months);
    std::vector<std::u16string> headings(kScheduleHeadings.begin(), kScheduleHeadings.end());
    // The month column is narrow; the four amounts share the rest.
    // The list is laid out only when shown: its width comes from the template,
    // less room for the frame and a scroll bar.
    const int width = list->width() - 2 * list->frameWidth() - DialogUnits::toPixelsX(12);
    const int monthWidth = DialogUnits::toPixelsX(34);
    // Integer division: with 400 pixels left after the frame and scroll bar and a 60-pixel month
    // column, each amount column gets (400 - 60) / 4 = 85, and up to three pixels stay unused.
    const int amountWidth = (width - monthWidth) / 4;
    list->setColumns(headings, {monthWidth, amountWidth, amountWidth, amountWidth, amountWidth});
    // Rows are filled after the columns exist, so each row lines up with the five headings.
    list->setRows(PayoffScheduleRows(schedule_));
    setItemAccessibleName(PayoffScheduleId::Months, kScheduleCaption);
    setResizable({{list, GrowRight | GrowDown},
                  {item(PayoffScheduleId::Print), MoveDown},
                  {item(PayoffScheduleId::Export), MoveDown},
                  {item(PayoffScheduleId::Close), MoveRight | MoveDown}});
    ColumnShares::keep(*list, *list->header());
}

void CPayoffScheduleDialog::OnPrint() {
    RunPrintJob(this, PayoffSchedulePrintout(PayoffScheduleRows(schedule_)));
}

void CPayoffScheduleDialog::OnExport() {
    ExportFile(this, ExportRequest{u"Export Schedule", u"Pay-off Schedule.csv",
                                   PayoffScheduleCsv(schedule_)});
}

} // namespace tallivant::calculators
