#pragma once

#include "common/logic/PrintLayout.h"
#include "common/logic/RuledTablePrintout.h"
#include "core/Namespaces.h"

#include <cstddef>

namespace tallivant::monitor {

// The score list printed as a ruled table of its six columns, the cell texts
// exactly as the list shows them.
PrintLayout CredMonPrintout(std::size_t rowCount, const RuledCellText& cell);

} // namespace tallivant::monitor
