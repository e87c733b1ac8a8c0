#include "creditors/logic/CreditorList.h"

#include "core/NumberFormat.h"

std::u16string AmountText(std::uint64_t amount) {
    return FormatUnsigned64(amount);
}

CreditorRowTexts CreditorRecordTexts(const CreditorRecord& record) {
    return {record.creditorName, record.accountNumber, record.mailingAddresses,
            AmountText(record.amountOwed)};
}

std::vector<CreditorRowTexts> FillCreditorList(const CreditorCollection& creditors) {
    std::vector<CreditorRowTexts> rows;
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
