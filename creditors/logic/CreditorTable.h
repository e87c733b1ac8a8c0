#pragma once

#include "common/logic/CreditorRecord.h"
#include "common/logic/LogTable.h"

// The Creditor Log's columns, for its list, print-out, CSV export and import,
// import preview and entry dialog, in the list's order: Creditor Name, Account
// Number, Mailing Addresses, Amount Owed.
const LogTable<CreditorRecord>& CreditorTable();
