/*
 * Defines the log's table of disputes: for each column, its heading, the text shown on screen and
 * the cell written to the CSV file. Each column pairs two functions over the same record: a UTF-16
 * text for display and a UTF-8 cell for the file. The list and print-out read the display text
 * through DisputeTable(). The table is built once, on the first call, and each later call returns
 * the same object.
 */
#include "disputes/logic/DisputeTable.h"

#include "common/logic/CsvColumns.h"
#include "core/TextConversion.h"
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeTexts.h"

#include <string>

namespace tallivant::disputes {

namespace {
using Record = const DisputeRecord&;

// A date cell is the shown date text converted to UTF-8, without passing through CsvTextCell as
// the free-text cells do.
std::string DateCell(const std::optional<CalendarDate>& date) {
    return Utf16ToUtf8(DateText(date));
}

// The same Yes or No goes to the screen and, in UTF-8, to the file.
std::u16string YesNo(bool yes) {
    return yes ? u"Yes" : u"No";
}

// A chapter of 0 or less, for a record that is no bankruptcy, gives an empty cell; chapter 7 gives
// "7".
std::u16string ChapterText(Record r) {
    return r.bankruptcyChapter > 0 ? Utf8ToUtf16(std::to_string(r.bankruptcyChapter))
                                   : std::u16string();
}
} // namespace

// kColumns and kTable are function-local statics, initialized once on the first call in
// declaration order, so kColumns exists before kTable is built from it.
const LogTable<DisputeRecord>& DisputeTable() {
    // The list sizes its columns to their texts and the print-out to the
    // paper, so no column has a print width.
    static const std::vector<LogColumn<DisputeRecord>> kColumns = {
        {u"Recipient", 0, 0, [](Record r) { return r.recipient; },
         [](Record r) { return CsvTextCell(r.recipient); }},
        {u"Creditor", 0, 0, [](Record r) { return r.creditor; },
         [](Record r) { return CsvTextCell(r.creditor); }},
        {u"Account Number", 0, 0, [](Record r) { return r.accountNumber; },
         [](Record r) { return CsvTextCell(r.accountNumber); }},
        {u"Item", 0, 0, [](Record r) { return ItemText(r); },
         [](Record r) { return CsvTextCell(ItemText(r)); }},
        {u"Bankruptcy Chapter", 0, 0, &ChapterText,
         [](Record r) { return Utf16ToUtf8(ChapterText(r)); }},
        {u"What Is Wrong", 0, 0, [](Record r) { return r.reason; },
         [](Record r) { return CsvTextCell(r.reason); }},
        {u"Sent", 0, 0, [](Record r) { return DateText(r.dateSent); },
         [](Record r) { return DateCell(r.dateSent); }},
        {u"Received", 0, 0, [](Record r) { return DateText(r.dateReceived); },
         [](Record r) { return DateCell(r.dateReceived); }},
        {u"How Sent", 0, 0, [](Record r) { return MethodText(r.method); },
         [](Record r) { return CsvTextCell(MethodText(r.method)); }},
        {u"Tracking Number", 0, 0, [](Record r) { return r.trackingNumber; },
         [](Record r) { return CsvTextCell(r.trackingNumber); }},
        {u"After Free Annual Report", 0, 0, [](Record r) { return YesNo(r.afterFreeAnnualReport); },
         [](Record r) { return Utf16ToUtf8(YesNo(r.afterFreeAnnualReport)); }},
        {u"More Information Later", 0, 0, [](Record r) { return YesNo(r.moreInformationLater); },
         [](Record r) { return Utf16ToUtf8(YesNo(r.moreInformationLater)); }},
        {u"More Information Sent", 0, 0, [](Record r) { return DateText(r.moreInformationSent); },
         [](Record r) { return DateCell(r.moreInformationSent); }},
        {u"Due", 0, 0, [](Record r) { return DateText(DueDate(r)); },
         [](Record r) { return DateCell(DueDate(r)); }},
        {u"Status", 0, 0, [](Record r) { return StatusText(r.status); },
         [](Record r) { return CsvTextCell(StatusText(r.status)); }},
        {u"Answered", 0, 0, [](Record r) { return DateText(r.dateAnswered); },
         [](Record r) { return DateCell(r.dateAnswered); }},
        {u"First Delinquency", 0, 0, [](Record r) { return DateText(r.firstDelinquency); },
         [](Record r) { return DateCell(r.firstDelinquency); }},
        // Worked out anew from the item and its first delinquency, never taken from a table.
        {u"Leaves Report", 0, 0, [](Record r) { return DateText(LeaveReportDate(r)); },
         [](Record r) { return DateCell(LeaveReportDate(r)); }, false},
        {u"Notes", 0, 0, [](Record r) { return r.notes; },
         [](Record r) { return CsvTextCell(r.notes); }},
        // Empty: the user asks that the item be deleted.
        {u"Correct To", 0, 0, [](Record r) { return r.correctTo; },
         [](Record r) { return CsvTextCell(r.correctTo); }},
        {u"Confirmation Number", 0, 0, [](Record r) { return r.confirmationNumber; },
         [](Record r) { return CsvTextCell(r.confirmationNumber); }},
        {u"Validation Notice Received", 0, 0,
         [](Record r) { return DateText(r.validationNoticeReceived); },
         [](Record r) { return DateCell(r.validationNoticeReceived); }},
    };
    // Text the user typed (names, account numbers, reasons, notes, tracking and confirmation
    // numbers) passes through CsvTextCell. The chapter, yes/no and date cells are converted
    // straight to UTF-8. Due and Leaves Report are recomputed from the record on every call, so
    // the screen and the file always show dates that match the record's current fields.
    static const LogTable<DisputeRecord> kTable{u"Disputes", u"Disputes", u"Disputes.csv",
                                                u"Disputes", kColumns};
    // Every caller receives a reference to this one static, never a copy.
    return kTable;
}

} // namespace tallivant::disputes
