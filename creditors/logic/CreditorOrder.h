#pragma once

#include "common/logic/CreditorRecord.h"
#include "core/Namespaces.h"

namespace tallivant::creditors {

// Orders the records by creditor name, ascending, comparing UTF-16 code units
// as unsigned numbers (a prefix first, capitals before small letters). Records
// with equal names keep their order.
void SortCreditors(CreditorCollection& creditors);

} // namespace tallivant::creditors
