/*
 * Turns creditor records into the list's row texts through CreditorTable, checks an amount typed
 * into the entry dialog, and sums the amounts for the Total box.
 */
#include "creditors/logic/CreditorList.h"

#include "creditors/logic/CreditorTable.h"

#include <cstdint>

namespace tallivant::creditors {

bool ScanAmountOwed(std::u16string_view text, std::uint32_t& amount) {
    if (text.empty()) {
        return false;
    }
    std::uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
        // Checked at each digit, so "4294967296" is refused at its last digit and the 64-bit value
        // never wraps; leading zeros pass, so "007" reads 7.
        if (value > UINT32_MAX) {
            return false;
        }
    }
    amount = static_cast<std::uint32_t>(value);
    return true;
}

CreditorRowTexts CreditorRecordTexts(const CreditorRecord& record) {
    return RowTexts(CreditorTable(), record);
}

std::u16string CreditorColumnText(const CreditorRecord& record, std::size_t column) {
    return ColumnText(CreditorTable(), record, column);
}

std::vector<CreditorRowTexts> FillCreditorList(const CreditorCollection& creditors) {
    std::vector<CreditorRowTexts> rows;
    // Reserved up front, one row per record, so the vector grows once.
    rows.reserve(creditors.size());
    for (const CreditorRecord& record : creditors) {
        rows.push_back(CreditorRecordTexts(record));
    }
    return rows;
}

std::uint64_t CreditorTotal(const CreditorCollection& creditors) {
    std::uint64_t total = 0;
    for (const CreditorRecord& record : creditors) {
        total += record.amountOwed;
    }
    return total;
}

std::u16string UpdateTotal(const CreditorCollection& creditors) {
    return AmountText(CreditorTotal(creditors));
}

} // namespace tallivant::creditors
