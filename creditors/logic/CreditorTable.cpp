/*
 * Builds the Creditor Log's table description once and hands out the same one on every call. Each
 * of the four columns pairs a heading and settings with two readers of a CreditorRecord: one for
 * the text the list shows and one for the CSV cell. Each column also names the entry-dialog field
 * it belongs to.
 */
#include "creditors/logic/CreditorTable.h"

#include "common/logic/CsvColumns.h"
#include "core/NumberFormat.h"
#include "core/TextConversion.h"
#include "creditors/AddCreditorTemplate.h"

#include <string>

namespace tallivant::creditors {

// Function-local statics are built on the first call and kept for the program's life, so the
// returned reference stays valid and every caller shares one table.
const LogTable<CreditorRecord>& CreditorTable() {
    using Record = const CreditorRecord&;
    static const std::vector<LogColumn<CreditorRecord>> kColumns = {
        {u"Creditor Name", 0.25, 500, [](Record r) { return r.creditorName; },
         [](Record r) { return CsvTextCell(r.creditorName); }, true, AddCreditorId::Name},
        {u"Account Number", 0.25, 400, [](Record r) { return r.accountNumber; },
         [](Record r) { return CsvTextCell(r.accountNumber); }, true, AddCreditorId::Account},
        {u"Mailing Addresses", 0.28, 500, [](Record r) { return r.mailingAddresses; },
         [](Record r) { return CsvTextCell(r.mailingAddresses); }, true, AddCreditorId::Addresses},
        {u"Amount Owed", 0.22, 300, [](Record r) { return AmountText(r.amountOwed); },
         [](Record r) { return Utf16ToUtf8(AmountText(r.amountOwed)); }, true,
         AddCreditorId::Amount},
    };
    static const LogTable<CreditorRecord> kTable{u"Creditors", u"Creditors", u"Creditors.csv",
                                                 u"Creditor", kColumns};
    return kTable;
}

std::u16string AmountText(std::uint64_t amount) {
    return FormatUnsigned64(amount);
}

} // namespace tallivant::creditors
