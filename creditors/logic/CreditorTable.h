#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/LogTable.h"
#include "core/Namespaces.h"

#include <cstdint>
#include <string>

namespace tallivant::creditors {

// The Creditor Log's columns, for its list, print-out, CSV export and import,
// import preview and entry dialog, in the list's order: Creditor Name, Account
// Number, Mailing Addresses, Amount Owed.
const LogTable<CreditorRecord>& CreditorTable();

// An amount as unsigned decimal digits: no sign, separators or leading zeros.
std::u16string AmountText(std::uint64_t amount);

} // namespace tallivant::creditors
