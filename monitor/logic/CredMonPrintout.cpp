/*
 * The ruled table built from the score list's columns is made on the first call and reused for
 * every printout.
 */
#include "monitor/logic/CredMonPrintout.h"

#include "monitor/logic/ScoreTable.h"

namespace tallivant::monitor {

PrintLayout CredMonPrintout(std::size_t rowCount, const RuledCellText& cell) {
    static const RuledTable kTable = PrintTable(ScoreTable());
    return RuledTablePrintout(kTable, rowCount, cell);
}

} // namespace tallivant::monitor
