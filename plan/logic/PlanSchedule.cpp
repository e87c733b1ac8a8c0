/*
 * Turns a plan outcome into a month-by-month table of payments and balances, as text for the
 * window, as CSV and as a print layout. Rows reads the outcome's flat paidByMonth and owedByMonth
 * arrays, which hold one entry per debt for each month in turn. It takes the money formatter as a
 * parameter, so the window and the spreadsheet share one layout and differ only in how amounts are
 * written. Headings and rows both follow the order of the debts passed in, which must be those the
 * outcome was run on.
 */
#include "plan/logic/PlanSchedule.h"

#include "common/logic/PrintLayout.h"
#include "core/Csv.h"
#include "core/TextConversion.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanReport.h"

#include <algorithm>
#include <functional>

namespace tallivant::plan {

namespace {
// Tenths of a millimetre: the month's column (room for "Month 123 (Sep
// 2037)") and each amount's (for "$1,234,567.89").
constexpr int kMonthWidth = 420;
constexpr int kAmountWidth = 300;

// Each row holds the month, a paid and an owed cell per debt, then two totals: 2 * count + 3
// cells, so 9 for three debts. With 3 debts and 36 entries there are 12 rows; with no debts it
// returns before dividing.
std::vector<std::vector<std::u16string>>
Rows(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome,
     const std::function<std::u16string(std::int64_t)>& money) {
    std::vector<std::vector<std::u16string>> rows;
    const std::size_t count = debts.size();
    if (count == 0) {
        return rows;
    }
    const std::size_t months = outcome.paidByMonth.size() / count;
    rows.reserve(months);
    for (std::size_t m = 0; m < months; ++m) {
        std::vector<std::u16string> row;
        row.reserve(2 * count + 3);
        row.push_back(PlanMonthText(outcome, static_cast<int>(m + 1)));
        // Totals are summed from raw cents before formatting, so each equals its row's amounts
        // exactly.
        std::int64_t paid = 0;
        std::int64_t owed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t p = outcome.paidByMonth[m * count + i];
            const std::int64_t o = outcome.owedByMonth[m * count + i];
            row.push_back(money(p));
            row.push_back(money(o));
            paid += p;
            owed += o;
        }
        row.push_back(money(paid));
        row.push_back(money(owed));
        rows.push_back(std::move(row));
    }
    return rows;
}

// For three debts, eight amount columns give 420 + 8 * 300 = 2820 tenths of a millimetre.
int TableWidth(std::size_t debtColumns) {
    return kMonthWidth + kAmountWidth * static_cast<int>(debtColumns);
}
} // namespace

std::vector<std::u16string> PlanScheduleHeadings(const std::vector<PlanDebt>& debts) {
    std::vector<std::u16string> headings{u"Month"};
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const std::u16string name =
            debts[i].name.empty() ? u"Row " + Utf8ToUtf16(std::to_string(i + 1)) : debts[i].name;
        headings.push_back(name + u" paid");
        headings.push_back(name + u" owed");
    }
    headings.push_back(u"Total paid");
    headings.push_back(u"Total owed");
    return headings;
}

std::vector<std::vector<std::u16string>> PlanScheduleRows(const std::vector<PlanDebt>& debts,
                                                          const PlanOutcome& outcome) {
    return Rows(debts, outcome, &CentsText);
}

std::string PlanScheduleCsv(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome) {
    std::vector<CsvRow> rows;
    CsvRow header;
    for (const std::u16string& heading : PlanScheduleHeadings(debts)) {
        // The debts' names are what the user typed.
        header.push_back(CsvTextCell(Utf16ToUtf8(heading)));
    }
    rows.push_back(std::move(header));
    // Amounts use PlainCentsText and, unlike the headings, skip CsvTextCell.
    for (const auto& cells : Rows(debts, outcome, &PlainCentsText)) {
        CsvRow row;
        for (const std::u16string& cell : cells) {
            row.push_back(Utf16ToUtf8(cell));
        }
        rows.push_back(std::move(row));
    }
    return WriteCsv(rows);
}

bool PlanScheduleIsWide(const std::vector<PlanDebt>& debts) {
    // Two amount columns per debt plus the two totals; TableWidth adds the month column.
    return TableWidth(2 * debts.size() + 2) > kUsualPrintableWidth;
}

PrintLayout PlanSchedulePrintout(const std::vector<PlanDebt>& debts, const PlanResults& results,
                                 std::u16string_view title, const CalendarDate& today, int width,
                                 int depth, const PrintMeasure& measure) {
    FlowDocument document;
    document.documentName = std::u16string(title);
    // The heading names results.scheduled, and the table uses that same strategy's outcome, so the
    // two agree.
    document.parts.push_back(
        PlanPrintHeading(title, results, today, PlanStrategyNameOf(results.scheduled)));
    FlowPart schedule;
    schedule.table.headings = PlanScheduleHeadings(debts);
    schedule.table.rows = PlanScheduleRows(debts, results.of(results.scheduled));
    document.parts.push_back(std::move(schedule));
    return FlowPrintout(document, width, depth, measure);
}

} // namespace tallivant::plan
