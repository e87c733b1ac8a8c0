#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"
#include "creditors/logic/CreditorTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallivant::creditors {

// The texts of one list row, one per column.
using CreditorRowTexts = std::vector<std::u16string>;

// An amount typed into the entry dialog: one or more digits and nothing else,
// at most 4294967295. Text with a sign, a space, any other character or a
// larger number is refused as a whole rather than read in part, so a pasted
// "-5" or "5000000000" never becomes a different amount. amount is only
// written on success.
bool ScanAmountOwed(std::u16string_view text, std::uint32_t& amount);

// The four column texts of a record: name, account number, addresses, amount.
CreditorRowTexts CreditorRecordTexts(const CreditorRecord& record);
// One of them, by column 0 to 3; empty for any other column.
std::u16string CreditorColumnText(const CreditorRecord& record, std::size_t column);

// The list's rows, one per record in collection order.
std::vector<CreditorRowTexts> FillCreditorList(const CreditorCollection& creditors);

// The sum of all amounts owed. Summed in 64 bits, so it never wraps: 4294967296
// records of the greatest amount would still fit.
std::uint64_t CreditorTotal(const CreditorCollection& creditors);

// The Total box's text: the total in full, "0" for an empty log.
std::u16string UpdateTotal(const CreditorCollection& creditors);

} // namespace tallivant::creditors
