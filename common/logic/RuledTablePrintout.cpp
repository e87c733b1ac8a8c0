/*
 * Builds a multi-page table with rows between rules. RuledTableFrame gives a page its top rule,
 * one upright rule per entry of ruleXs, a heading rule and the headings in the title font.
 * RuledTablePrintout splits the rows into pages with PageBreaks and frames each page. It then adds
 * each row's cell texts and a rule under the row.
 */
#include "common/logic/RuledTablePrintout.h"

#include "common/logic/PageBreaks.h"
#include "common/logic/PrintFonts.h"

namespace tallivant::common {

namespace {
constexpr int kTopRuleY = -100;
constexpr int kHeadingY = -135;
constexpr int kHeadingRuleY = -195;
constexpr int kFirstRowY = -230;
constexpr int kRowPitch = 95;
// A row's rule runs this far below the top of its texts.
constexpr int kRowRuleDrop = 60;
} // namespace

int RuledRowTextY(std::size_t rowOnPage) {
    // Row 2 on a page gives -230 - 190 = -420.
    return kFirstRowY - kRowPitch * static_cast<int>(rowOnPage);
}

PrintPage RuledTableFrame(const RuledTable& table, std::size_t rowCount) {
    PrintPage page;
    if (table.ruleXs.empty()) {
        return page;
    }
    const int left = table.ruleXs.front();
    const int right = table.ruleXs.back();
    // The uprights end at the last row's rule: row n - 1's rule lies at -230 - 95(n - 1) - 60,
    // which is -195 - 95n.
    const int bottom = kHeadingRuleY - kRowPitch * static_cast<int>(rowCount);
    // Besides the uprights, the top and heading rules, room is made for the one rule per row that
    // RuledTablePrintout appends.
    page.rules.reserve(table.ruleXs.size() + 2 + rowCount);
    page.rules.push_back({left, kTopRuleY, right, kTopRuleY});
    for (const int x : table.ruleXs) {
        page.rules.push_back({x, kTopRuleY, x, bottom});
    }
    page.rules.push_back({left, kHeadingRuleY, right, kHeadingRuleY});
    page.texts.reserve(table.columns.size() * (rowCount + 1));
    for (const RuledColumn& column : table.columns) {
        page.texts.push_back({column.x, kHeadingY, PrintFont::Title, column.heading, {}});
    }
    return page;
}

PrintLayout RuledTablePrintout(const RuledTable& table, std::size_t rowCount,
                               const RuledCellText& cell) {
    PrintLayout layout;
    layout.documentName = table.documentName;
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    // With no rules the layout keeps its name and fonts but has no pages.
    if (table.ruleXs.empty()) {
        return layout;
    }
    const int left = table.ruleXs.front();
    const int right = table.ruleXs.back();
    for (const PageRows& rows : PageBreaks(rowCount, kRuledRowsPerPage)) {
        PrintPage& page = layout.pages.emplace_back(RuledTableFrame(table, rows.count));
        for (std::size_t r = 0; r < rows.count; ++r) {
            const int y = RuledRowTextY(r);
            for (std::size_t k = 0; k < table.columns.size(); ++k) {
                const RuledColumn& column = table.columns[k];
                page.texts.push_back(
                    {column.x, y, PrintFont::Body, cell(rows.first + r, k), column.fitWidth});
            }
            page.rules.push_back({left, y - kRowRuleDrop, right, y - kRowRuleDrop});
        }
    }
    return layout;
}

} // namespace tallivant::common
