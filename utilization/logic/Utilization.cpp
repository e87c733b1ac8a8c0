/*
 * Turns a creditor log and the plan's limits into per-card and overall utilization figures, then
 * into each output the window uses: table rows, the overall sentence, payment advice, a CSV and a
 * print-out. UtilizationOf keeps only debts that have a limit, works out each one with
 * UtilizationFigureOf, and sums them into the overall figure only when at least one card exists.
 * RowOf lays out one figure's cells for the table, the print-out and the CSV, with the money and
 * percent formatters passed in.
 */
#include "utilization/logic/Utilization.h"

#include "common/logic/PrintFonts.h"
#include "common/logic/RuledTablePrintout.h"
#include "core/Csv.h"
#include "core/TextConversion.h"
#include "plan/logic/DebtPlan.h"

#include <algorithm>
#include <utility>

namespace tallivant::utilization {

namespace {
// Sums over thousands of cards of the largest limits pass 64 bits once
// multiplied by a percent; 128 bits keep every figure exact.
using Wide = __int128;

// Print columns in the order of kUtilizationHeadings: kLeft is the first rule's x, and each width
// spans one column from rule to rule.
constexpr int kLeft = 50;
constexpr int kWidths[] = {600, 320, 320, 220, 260};

// Rounds owed/limit to tenths of a percent, with halves rounding up, using only integers:
// owed×1000/limit plus one half equals (owed×2000 + limit) / (2×limit). For 100 of 200000 that is
// 400000 / 400000 = 1, so 0.05 % shows as 0.1 %.
std::int64_t TenthsPercent(std::int64_t owed, std::int64_t limit) {
    return static_cast<std::int64_t>((Wide{owed} * 2000 + limit) / (Wide{limit} * 2));
}

// The least p with (owed - p) * 100 <= percent * limit.
std::int64_t PaymentTo(std::int64_t owed, std::int64_t limit, int percent) {
    // Cents are whole, so truncating the allowed balance gives the least payment. For example, 30
    // % of 33333 is 9999.9, which truncates to 9999, so 10000 owed needs a payment of 1.
    const Wide allowed = Wide{limit} * percent / 100;
    return owed > allowed ? static_cast<std::int64_t>(owed - allowed) : 0;
}

// Each band includes its lower edge and tests the rounded tenths, so the band always agrees with
// the shown percent: 300 (30.0 %) is fair and 500 (50.0 %) is high.
UtilizationBand BandOf(std::int64_t tenths) {
    if (tenths < 100) {
        return UtilizationBand::Excellent;
    }
    if (tenths < 300) {
        return UtilizationBand::Good;
    }
    return tenths < 500 ? UtilizationBand::Fair : UtilizationBand::High;
}

// Splits tenths into the whole number and one decimal digit, so 22 becomes 2.2 and 1200 becomes
// 120.0, with no grouping.
std::u16string PlainTenths(std::int64_t tenths) {
    return Utf8ToUtf16(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

// The formatters are passed in, so the window and print-out get dollar text while the CSV gets
// bare numbers, both in the same cell order.
std::vector<std::u16string> RowOf(const UtilizationFigure& figure,
                                  std::u16string (*money)(std::int64_t),
                                  std::u16string (*percent)(std::int64_t)) {
    return {figure.name, money(figure.owedCents), money(figure.limitCents),
            percent(figure.tenthsPercent), std::u16string(UtilizationBandText(figure.band))};
}
} // namespace

UtilizationFigure UtilizationFigureOf(std::u16string name, std::int64_t owedCents,
                                      std::int64_t limitCents) {
    UtilizationFigure figure;
    figure.name = std::move(name);
    figure.owedCents = owedCents;
    figure.limitCents = limitCents;
    // The band and both payments all come from the same owed and limit. The band uses the rounded
    // percent, while the payments use exact cents.
    figure.tenthsPercent = TenthsPercent(owedCents, limitCents);
    figure.band = BandOf(figure.tenthsPercent);
    figure.payTo30Cents = PaymentTo(owedCents, limitCents, 30);
    figure.payTo10Cents = PaymentTo(owedCents, limitCents, 10);
    return figure;
}

Utilization UtilizationOf(const CreditorCollection& creditors, const PlanSettings& settings) {
    const std::vector<PlanDebt> debts = PlanDebtsOf(creditors, settings);
    Utilization utilization;
    std::int64_t owed = 0;
    std::int64_t limits = 0;
    for (std::size_t i = 0; i < debts.size(); ++i) {
        // A debt with no limit, such as a loan, is left out of both the cards and the sums.
        if (!debts[i].limitCents) {
            continue;
        }
        utilization.cards.push_back(UtilizationFigureOf(
            PlanDebtName(debts, i), debts[i].balanceCents, *debts[i].limitCents));
        // A log holds at most millions of whole-dollar amounts under 2^32 and
        // a limit is at most kMaxPlanCents: both sums stay inside 64 bits.
        owed += debts[i].balanceCents;
        limits += *debts[i].limitCents;
    }
    // The overall figure is set only when there is a card, so its absence is how the other
    // functions know to report no limits.
    if (!utilization.cards.empty()) {
        utilization.overall = UtilizationFigureOf(u"Overall", owed, limits);
    }
    return utilization;
}

std::u16string UtilizationPercentText(std::int64_t tenthsPercent) {
    return PlainTenths(tenthsPercent) + u"%";
}

std::u16string_view UtilizationBandText(UtilizationBand band) {
    switch (band) {
    case UtilizationBand::Excellent:
        return u"excellent";
    case UtilizationBand::Good:
        return u"good";
    case UtilizationBand::Fair:
        return u"fair";
    case UtilizationBand::High:
        return u"high";
    }
    // A value that matches no case gives an empty view.
    return {};
}

std::vector<std::vector<std::u16string>> UtilizationRows(const Utilization& utilization) {
    std::vector<std::vector<std::u16string>> rows;
    for (const UtilizationFigure& card : utilization.cards) {
        rows.push_back(RowOf(card, &CentsText, &UtilizationPercentText));
    }
    return rows;
}

std::u16string UtilizationOverallText(const Utilization& utilization) {
    if (!utilization.overall) {
        return std::u16string(kUtilizationNoLimits);
    }
    const UtilizationFigure& all = *utilization.overall;
    return u"Overall: " + CentsText(all.owedCents) + u" owed of " + CentsText(all.limitCents) +
           u" in limits, " + UtilizationPercentText(all.tenthsPercent) + u" used (" +
           std::u16string(UtilizationBandText(all.band)) + u").";
}

std::vector<std::u16string> UtilizationAdvice(const Utilization& utilization) {
    std::vector<std::u16string> sentences;
    // A card gets advice only when it is over 30 %, and then it gets both sentences. A card
    // between 10 % and 30 % gets none, even though its payTo10Cents is above zero.
    for (const UtilizationFigure& card : utilization.cards) {
        if (card.payTo30Cents > 0) {
            sentences.push_back(u"Pay " + CentsText(card.payTo30Cents) + u" on " + card.name +
                                u" to bring it to 30%.");
            sentences.push_back(u"Pay " + CentsText(card.payTo10Cents) + u" on " + card.name +
                                u" to bring it to 10%.");
        }
    }
    if (utilization.overall) {
        const UtilizationFigure& all = *utilization.overall;
        // The overall figure can give neither sentence, only the 10 % one, or both.
        for (const auto& [cents, percent] :
             {std::pair{all.payTo30Cents, u"30%"}, std::pair{all.payTo10Cents, u"10%"}}) {
            if (cents > 0) {
                sentences.push_back(u"Pay " + CentsText(cents) +
                                    u" across your cards to bring the overall figure to " +
                                    percent + u".");
            }
        }
    }
    return sentences;
}

std::string UtilizationCsv(const Utilization& utilization) {
    std::vector<CsvRow> rows;
    // The percent column holds bare numbers, so its heading carries the unit.
    rows.push_back({"Creditor", "Owed", "Limit", "Used %", "Band"});
    // Cards come first, and the overall figure is the last row, under its name "Overall".
    std::vector<UtilizationFigure> figures = utilization.cards;
    if (utilization.overall) {
        figures.push_back(*utilization.overall);
    }
    for (const UtilizationFigure& figure : figures) {
        CsvRow row;
        for (const std::u16string& cell : RowOf(figure, &PlainCentsText, &PlainTenths)) {
            row.push_back(Utf16ToUtf8(cell));
        }
        // Names are what the user typed.
        row[0] = CsvTextCell(row[0]);
        rows.push_back(std::move(row));
    }
    return WriteCsv(rows);
}

PrintLayout UtilizationPrintout(const Utilization& utilization, std::optional<int> printableDepth) {
    RuledTable table;
    table.documentName = std::u16string(kUtilizationCaption);
    // Rules start at kLeft. Each column's text sits 30 in from its left rule and is 60 narrower
    // than the column. With widths 600 and 320, the rules fall at 50, 650 and 970, and the first
    // two columns start at 80 and 680.
    table.ruleXs = {kLeft};
    for (std::size_t c = 0; c < kUtilizationHeadings.size(); ++c) {
        table.columns.push_back(
            {std::u16string(kUtilizationHeadings[c]), table.ruleXs.back() + 30, kWidths[c] - 60});
        table.ruleXs.push_back(table.ruleXs.back() + kWidths[c]);
    }
    std::vector<std::vector<std::u16string>> rows = UtilizationRows(utilization);
    if (utilization.overall) {
        rows.push_back(RowOf(*utilization.overall, &CentsText, &UtilizationPercentText));
    }
    PrintLayout layout =
        RuledTablePrintout(table, rows.size(), [&rows](std::size_t row, std::size_t column) {
            return rows[row][column];
        });
    if (layout.pages.empty()) {
        return layout;
    }
    // The advice starts on the last page, two lines after the last table row's place on that page.
    // For example, with 3 rows and more than two rows to a page, line is 2 + 2 = 4.
    std::size_t line = (rows.size() - 1) % kRuledRowsPerPage + 2;
    const int lineHeight = TitlePrintFont().height;
    for (const std::u16string& sentence : UtilizationAdvice(utilization)) {
        int y = RuledRowTextY(line);
        if (printableDepth && -y + lineHeight > *printableDepth) {
            layout.pages.emplace_back();
            line = 0;
            y = RuledRowTextY(line);
        }
        layout.pages.back().texts.push_back({kLeft, y, PrintFont::Body, sentence, {}});
        ++line;
    }
    return layout;
}

} // namespace tallivant::utilization
