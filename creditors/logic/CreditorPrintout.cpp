/*
 * Lays out the Creditor Log for printing: the ruled table from RuledTablePrintout, then the total
 * in the title font on the last page.
 */
#include "creditors/logic/CreditorPrintout.h"

#include "common/logic/PrintFonts.h"
#include "creditors/logic/CreditorTable.h"

namespace tallivant::creditors {

namespace {
constexpr int kTotalLabelX = 1390;
} // namespace

PrintLayout CreditorPrintout(std::size_t rowCount, const RuledCellText& cell,
                             const std::u16string& total, std::optional<int> printableDepth) {
    static const RuledTable kTable = PrintTable(CreditorTable());
    PrintLayout layout = RuledTablePrintout(kTable, rowCount, cell);
    // With no pages there is nowhere to put the total, so none is printed.
    if (layout.pages.empty()) {
        return layout;
    }
    // At 26 rows a page, 26 rows leave 26 on the last page and 27 leave 1.
    const std::size_t rowsOnLastPage = (rowCount - 1) % kRuledRowsPerPage + 1;
    int totalY = RuledRowTextY(rowsOnLastPage);
    // The y is negated to compare as a depth with printableDepth, counting the total's own height.
    const int totalBottom = -totalY + TitlePrintFont().height;
    if (printableDepth.has_value() && totalBottom > *printableDepth) {
        layout.pages.push_back(RuledTableFrame(kTable, 0));
        totalY = RuledRowTextY(0);
    }
    const RuledColumn& amounts = kTable.columns.back();
    PrintPage& last = layout.pages.back();
    last.texts.push_back({kTotalLabelX, totalY, PrintFont::Title, u"Total:", {}});
    last.texts.push_back({amounts.x, totalY, PrintFont::Title, total, amounts.fitWidth});
    return layout;
}

} // namespace tallivant::creditors
