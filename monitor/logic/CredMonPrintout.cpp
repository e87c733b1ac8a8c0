#include "monitor/logic/CredMonPrintout.h"

PrintLayout CredMonPrintout(std::size_t rowCount, const RuledCellText& cell) {
    // Each text starts 10 units right of the rule on its left and may run to 10
    // units before the rule on its right.
    static const RuledTable kTable{u"CredMon",
                                   {100, 300, 700, 900, 1100, 1300, 1800},
                                   {{u"Date", 110, 180},
                                    {u"Name", 310, 380},
                                    {u"Bureau", 710, 180},
                                    {u"Score", 910, 180},
                                    {u"Progress", 1110, 180},
                                    {u"Notes/Goals", 1310, 480}}};
    return RuledTablePrintout(kTable, rowCount, cell);
}
