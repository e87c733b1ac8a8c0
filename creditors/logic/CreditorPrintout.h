#pragma once

#include "common/logic/PrintLayout.h"
#include "common/logic/RuledTablePrintout.h"
#include "core/Namespaces.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tallivant::creditors {

// The Creditor Log as a ruled table: 26 rows a page under the four column
// headings, which every page repeats, and the total under the last row of the
// last page. Cell texts and the total are cut to their columns at print time.
//
// printableDepth, when the chosen paper tells it, is how far down the printable
// area reaches, in tenths of a millimetre. A full last page on short paper would
// put the total below it; the total then goes on a page of its own, under the
// headings, where the next row would have been.
PrintLayout CreditorPrintout(std::size_t rowCount, const RuledCellText& cell,
                             const std::u16string& total,
                             std::optional<int> printableDepth = std::nullopt);

} // namespace tallivant::creditors
