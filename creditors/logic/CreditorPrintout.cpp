#include "creditors/logic/CreditorPrintout.h"

#include "common/logic/PageBreaks.h"
#include "common/logic/PrintFonts.h"

namespace {
constexpr std::size_t kRowsPerPage = 26;

constexpr int kLeft = 100;
constexpr int kRight = 1800;
constexpr int kTop = -100;
constexpr int kVerticalRules[] = {100, 600, 1000, 1500, 1800};
constexpr int kHeadingY = -135;
constexpr int kHeadingRuleY = -195;
constexpr int kFirstRowY = -230;
constexpr int kRowPitch = 95;
// Each row's rule runs this far below the top of its texts.
constexpr int kRuleBelowRow = 60;
constexpr int kTotalLabelX = 1390;

struct Column {
    const char16_t* heading;
    int x;
    int fitWidth;
};
constexpr Column kColumns[] = {
    {u"Creditor Name", 110, 480},
    {u"Account Number", 610, 380},
    {u"Mailing Addresses", 1010, 480},
    {u"Amount Owed", 1510, 280},
};

int rowY(std::size_t row) {
    return kFirstRowY - kRowPitch * static_cast<int>(row);
}

// The frame of a page holding rows rows: the rules that do not belong to a
// row, with the vertical ones reaching down to the rule under the last row,
// and the headings.
PrintPage tablePage(std::size_t rows) {
    PrintPage page;
    const int bottom = kHeadingRuleY - kRowPitch * static_cast<int>(rows);
    page.rules.push_back({kLeft, kTop, kRight, kTop});
    for (int x : kVerticalRules) {
        page.rules.push_back({x, kTop, x, bottom});
    }
    page.rules.push_back({kLeft, kHeadingRuleY, kRight, kHeadingRuleY});
    for (const Column& column : kColumns) {
        page.texts.push_back({column.x, kHeadingY, PrintFont::Title, column.heading, {}});
    }
    return page;
}
} // namespace

PrintLayout CreditorPrintout(std::size_t rowCount, const CreditorCellText& cell,
                             const std::u16string& total, std::optional<int> printableDepth) {
    PrintLayout layout;
    layout.documentName = u"Creditor";
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();

    int totalY = kFirstRowY;
    for (const PageRows& rows : PageBreaks(rowCount, kRowsPerPage)) {
        PrintPage& page = layout.pages.emplace_back(tablePage(rows.count));
        page.texts.reserve(page.texts.size() + rows.count * std::size(kColumns) + 2);
        for (std::size_t r = 0; r < rows.count; ++r) {
            const int y = rowY(r);
            for (std::size_t k = 0; k < std::size(kColumns); ++k) {
                page.texts.push_back({kColumns[k].x, y, PrintFont::Body, cell(rows.first + r, k),
                                      kColumns[k].fitWidth});
            }
            page.rules.push_back({kLeft, y - kRuleBelowRow, kRight, y - kRuleBelowRow});
        }
        totalY = rowY(rows.count);
    }
    if (layout.pages.empty()) {
        return layout;
    }
    const int totalBottom = -totalY + TitlePrintFont().height;
    if (printableDepth.has_value() && totalBottom > *printableDepth) {
        layout.pages.push_back(tablePage(0));
        totalY = kFirstRowY;
    }
    PrintPage& last = layout.pages.back();
    last.texts.push_back({kTotalLabelX, totalY, PrintFont::Title, u"Total:", {}});
    last.texts.push_back({kColumns[3].x, totalY, PrintFont::Title, total, kColumns[3].fitWidth});
    return layout;
}
