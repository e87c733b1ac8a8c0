/*
 * Turns the outcomes of the debt-paying strategies into the text, tables, chart labels, CSV and
 * print layout that show a plan. ComputePlan runs RunPlan once for each strategy, and again for
 * the three paying strategies when there are extra payments, and gathers the runs in PlanResults;
 * of and withoutExtras then pick an outcome by strategy. The private TableRows builds one
 * eight-column table: a row per debt in log order, then summary rows. PlanTableRows, PlanCsv and
 * PlanPrintRows each use that table with their own money formatter. PlanPrintout stacks that
 * table, the comparison and the notes for the scheduled strategy into a FlowDocument and passes it
 * to FlowPrintout. Plan months count from 1 at the budget's first month, month 0 is the start, and
 * a negative paid-off month shows as never.
 */
#include "plan/logic/PlanReport.h"

#include "core/Csv.h"
#include "core/TextConversion.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanSettings.h"

#include <algorithm>
#include <functional>

namespace tallivant::plan {

namespace {
using Money = std::function<std::u16string(std::int64_t cents)>;

// Decimal digits of value converted to UTF-16, used for the counts, places and month numbers the
// text shows.
std::u16string Number(std::int64_t value) {
    return Utf8ToUtf16(std::to_string(value));
}

// The month a debt is paid off, as a table cell.
std::u16string PaidOffText(const PlanOutcome& outcome, int month) {
    // A paid-off month of 0 means the debt owed nothing at the start; a negative month shows
    // Never.
    if (month == 0) {
        return u"Nothing owed";
    }
    return month < 0 ? u"Never" : PlanMonthText(outcome, month);
}

// True only when both runs pay everything off. A saving measured against a run that never ends has
// no finite value, so callers leave that cell empty.
bool Saves(const PlanOutcome& outcome, const PlanOutcome& minimumsOnly) {
    return outcome.finished && minimumsOnly.finished;
}

// For each debt the row holds its name and account number, then a place cell and a paid-off cell
// for avalanche, snowball and your order: eight cells, matching kPlanTableHeadings. Six summary
// rows follow, and four more when there are extra payments. money formats the amounts, so the same
// rows serve the screen and the CSV.
std::vector<std::vector<std::u16string>> TableRows(const std::vector<PlanDebt>& debts,
                                                   const PlanResults& results, const Money& money) {
    // Fixed column order. PlanPrintRows and PlanPrintout read the columns by position and expect
    // these three strategies in this order.
    const PlanOutcome* strategies[] = {&results.avalanche, &results.snowball, &results.yourOrder};
    std::vector<std::vector<std::u16string>> rows;
    // Room for the debt rows and the six summary rows that are always added; the four extras rows
    // may grow the vector.
    rows.reserve(debts.size() + 6);
    for (std::size_t i = 0; i < debts.size(); ++i) {
        std::vector<std::u16string> row{debts[i].name, debts[i].accountNumber};
        for (const PlanOutcome* outcome : strategies) {
            std::size_t place = 0;
            // The place is the debt's position in the order the strategy pays it, counted from 1.
            // With order {2, 0, 1}, debt 0 is found at position 1, so its place shows as 2.
            while (place < outcome->order.size() && outcome->order[place] != i) {
                ++place;
            }
            row.push_back(Number(static_cast<std::int64_t>(place + 1)));
            row.push_back(PaidOffText(*outcome, outcome->paidOffMonth[i]));
        }
        rows.push_back(std::move(row));
    }
    // Adds a summary row shaped like a debt row: the label in the name column, empty account and
    // order cells, and cell's result in each strategy's month column.
    const auto summary = [&](std::u16string label,
                             const std::function<std::u16string(const PlanOutcome&)>& cell) {
        std::vector<std::u16string> row{std::move(label), u""};
        for (const PlanOutcome* outcome : strategies) {
            row.push_back(u"");
            row.push_back(cell(*outcome));
        }
        rows.push_back(std::move(row));
    };
    summary(u"Monthly budget", [&](const PlanOutcome&) { return money(results.budgetCents); });
    summary(u"First month", [&](const PlanOutcome&) { return ShortMonthText(results.firstMonth); });
    summary(u"Last debt paid", [](const PlanOutcome& outcome) {
        return outcome.finished ? PlanMonthText(outcome, outcome.months) : std::u16string(u"Never");
    });
    summary(u"Total interest",
            [&](const PlanOutcome& outcome) { return money(outcome.interestCents); });
    // Months saved are the minimums-only months less the strategy's months: 96 against 40 shows
    // 56. The cell stays empty unless both runs finish.
    summary(u"Months saved against minimums", [&](const PlanOutcome& outcome) {
        return Saves(outcome, results.minimumsOnly)
                   ? Number(results.minimumsOnly.months - outcome.months)
                   : std::u16string();
    });
    summary(u"Interest saved against minimums", [&](const PlanOutcome& outcome) {
        return Saves(outcome, results.minimumsOnly)
                   ? money(results.minimumsOnly.interestCents - outcome.interestCents)
                   : std::u16string();
    });
    // These rows compare each strategy with its own run without the extra payments.
    if (results.hasExtras) {
        // The same strategy without the extra payments, beside it.
        const auto without = [&](const PlanOutcome& outcome) -> const PlanOutcome& {
            for (const PlanStrategyName& s : kPlanStrategies) {
                if (&results.of(s.strategy) == &outcome) {
                    return results.withoutExtras(s.strategy);
                }
            }
            return outcome;
        };
        summary(u"Without extra payments: last debt paid", [&](const PlanOutcome& outcome) {
            const PlanOutcome& other = without(outcome);
            return other.finished ? PlanMonthText(other, other.months) : std::u16string(u"Never");
        });
        summary(u"Without extra payments: total interest",
                [&](const PlanOutcome& outcome) { return money(without(outcome).interestCents); });
        // Positive when the extras shorten the plan: 44 months without them and 40 with them shows
        // 4.
        summary(u"Months saved by extra payments", [&](const PlanOutcome& outcome) {
            return Saves(outcome, without(outcome))
                       ? Number(without(outcome).months - outcome.months)
                       : std::u16string();
        });
        summary(u"Interest saved by extra payments", [&](const PlanOutcome& outcome) {
            return Saves(outcome, without(outcome))
                       ? money(without(outcome).interestCents - outcome.interestCents)
                       : std::u16string();
        });
    }
    return rows;
}
} // namespace

// When hasExtras is false, ComputePlan never fills the without-extras members, so the strategy's
// own outcome is returned; that run already had no extras. MinimumsOnly, and any other value,
// gives minimumsOnly.
const PlanOutcome& PlanResults::withoutExtras(PlanStrategy strategy) const {
    switch (strategy) {
    case PlanStrategy::Avalanche:
        return hasExtras ? avalancheWithoutExtras : avalanche;
    case PlanStrategy::Snowball:
        return hasExtras ? snowballWithoutExtras : snowball;
    case PlanStrategy::YourOrder:
        return hasExtras ? yourOrderWithoutExtras : yourOrder;
    case PlanStrategy::MinimumsOnly:
        break;
    }
    return minimumsOnly;
}

// Maps a strategy to its outcome member. MinimumsOnly and any unlisted value fall through to
// minimumsOnly.
const PlanOutcome& PlanResults::of(PlanStrategy strategy) const {
    switch (strategy) {
    case PlanStrategy::Avalanche:
        return avalanche;
    case PlanStrategy::Snowball:
        return snowball;
    case PlanStrategy::YourOrder:
        return yourOrder;
    case PlanStrategy::MinimumsOnly:
        break;
    }
    return minimumsOnly;
}

// Runs every strategy on the same debts and budget; only the run for scheduled gets true as
// RunPlan's last argument. With extras, the three paying strategies run again on a budget built
// from only the amount and the first month. Minimums only is not run again.
PlanResults ComputePlan(const std::vector<PlanDebt>& debts, const PlanBudget& budget,
                        PlanStrategy scheduled) {
    PlanResults results;
    results.budgetCents = budget.budgetCents;
    results.firstMonth = budget.firstMonth;
    results.scheduled = scheduled;
    const auto run = [&](PlanStrategy strategy) {
        return RunPlan(debts, budget, strategy, strategy == scheduled);
    };
    results.avalanche = run(PlanStrategy::Avalanche);
    results.snowball = run(PlanStrategy::Snowball);
    results.yourOrder = run(PlanStrategy::YourOrder);
    results.minimumsOnly = run(PlanStrategy::MinimumsOnly);
    results.hasExtras = !budget.extras.empty();
    if (results.hasExtras) {
        const PlanBudget without(budget.budgetCents, budget.firstMonth);
        results.avalancheWithoutExtras = RunPlan(debts, without, PlanStrategy::Avalanche);
        results.snowballWithoutExtras = RunPlan(debts, without, PlanStrategy::Snowball);
        results.yourOrderWithoutExtras = RunPlan(debts, without, PlanStrategy::YourOrder);
    }
    return results;
}

// Month 1 is the budget's first month, so month n lies n - 1 months after it: month 3 from a first
// month m is m + 2.
std::u16string PlanMonthDate(const PlanOutcome& outcome, int month) {
    return ShortMonthText(outcome.firstMonth + month - 1);
}

std::u16string PlanMonthText(const PlanOutcome& outcome, int month) {
    return u"Month " + Number(month) + u" (" + PlanMonthDate(outcome, month) + u")";
}

// Month 0 is the starting balance and is named by the first plan month it comes before. totalOwed
// is indexed by plan month, and a month past its end shows 0 owed.
std::u16string PlanChartPointText(std::u16string_view line, const PlanOutcome& outcome, int month) {
    const std::u16string when = month == 0
                                    ? u"At the start (before " + PlanMonthDate(outcome, 1) + u")"
                                    : PlanMonthText(outcome, month);
    const std::size_t index = static_cast<std::size_t>(month);
    const std::int64_t owed = index < outcome.totalOwed.size() ? outcome.totalOwed[index] : 0;
    return std::u16string(line) + u"\n" + when + u"\nTotal owed: " + CentsText(owed);
}

std::u16string PlanRateNeeded(const std::u16string& debtName) {
    return u"Please enter the yearly interest rate of " + debtName +
           u" in percent, from 0 to 1000, such as 19.99.";
}

std::u16string PlanMinimumNeeded(const std::u16string& debtName) {
    return u"Please enter the minimum monthly payment to " + debtName +
           u" as an amount, such as 25.00.";
}

// row arrives counted from 0 and is shown counted from 1. The "of table" phrase is left out when
// table is empty: box Limit, row 0 and no table give "Limit in row 1 takes ...".
std::u16string PlanCellRefused(std::u16string_view box, std::size_t row, std::u16string_view takes,
                               std::u16string_view table) {
    return std::u16string(box) + u" in row " + Number(static_cast<std::int64_t>(row + 1)) +
           (table.empty() ? u"" : u" of " + std::u16string(table)) + u" takes " +
           std::u16string(takes) + u".";
}

// The example month is three months after the first month.
std::u16string PlanMonthTakes(int firstMonth) {
    return u"a month and year from the first month (" + ShortMonthText(firstMonth) +
           u") on, such as " + ShortMonthText(firstMonth + 3);
}

std::u16string PlanPromoNeedsBoth(const std::u16string& debtName) {
    return u"Please enter both the promo rate of " + debtName +
           u" and the month its promo ends, or neither.";
}

std::u16string PlanPromoEndsTooEarly(const std::u16string& debtName, int promoEnds,
                                     int firstMonth) {
    return u"The promo of " + debtName + u" ends in " + ShortMonthText(promoEnds) +
           u", before the first month (" + ShortMonthText(firstMonth) +
           u"). Please change Promo ends or First month.";
}

std::u16string PlanExtraTooEarly(std::size_t row, int month, int firstMonth) {
    return u"The extra payment in row " + Number(static_cast<std::int64_t>(row + 1)) +
           u" of Extra payments is in " + ShortMonthText(month) + u", before the first month (" +
           ShortMonthText(firstMonth) + u"). Please change its Month or First month.";
}

// Splits months into whole years and the rest: 38 gives "3 years 2 months", 12 gives "1 year" and
// 0 gives "0 months". A unit takes an s unless its count is 1.
std::u16string PlanDurationText(int months) {
    const int years = months / 12;
    const int rest = months % 12;
    const auto part = [](int count, std::u16string_view unit) {
        return Number(count) + u" " + std::u16string(unit) + (count == 1 ? u"" : u"s");
    };
    if (years == 0) {
        return part(rest, u"month");
    }
    return rest == 0 ? part(years, u"year") : part(years, u"year") + u" " + part(rest, u"month");
}

// An unfinished outcome gets the shared never-paid sentence, and 0 months means nothing was owed.
// Otherwise the last month is firstMonth + months - 1, as in PlanMonthDate, in long form.
std::u16string PlanFinishText(const PlanOutcome& outcome) {
    if (!outcome.finished) {
        return std::u16string(kPlanNeverPaidOff);
    }
    if (outcome.months == 0) {
        return u"Nothing is owed.";
    }
    return u"Last debt paid in month " + Number(outcome.months) + u" (" +
           PlanDurationText(outcome.months) + u"): " +
           LongMonthText(outcome.firstMonth + outcome.months - 1) + u".";
}

std::u16string PlanInterestText(const PlanOutcome& outcome) {
    return u"Total interest: " + CentsText(outcome.interestCents) + u".";
}

// Minimums that never finish get their own sentence, whatever the strategy did. Otherwise the
// result is empty when the strategy itself never finishes, since no difference can be stated.
std::u16string PlanSavedText(const PlanOutcome& outcome, const PlanOutcome& minimumsOnly) {
    if (!minimumsOnly.finished) {
        return u"Paying only the minimums never pays the debts off.";
    }
    if (!outcome.finished) {
        return {};
    }
    // Said of the minimums, so that the figures cannot be read as their duration.
    return u"Paying only the minimums would take " +
           PlanDurationText(minimumsOnly.months - outcome.months) + u" longer and cost " +
           CentsText(minimumsOnly.interestCents - outcome.interestCents) + u" more.";
}

// Checks all four strategies. drawn is the last month a line has points for, because totalOwed
// starts at month 0. If some runs finish and some never do, the span is the longest finishing
// month, at least 1, and is marked cut. Otherwise it is the longest of the finished months and the
// drawn lengths, at least 1. Example: avalanche 40, snowball 42 and minimums never finishing with
// 300 points give 42, cut.
PlanChartSpan PlanChartMonths(const PlanResults& results) {
    int longestEnding = 0;
    int longest = 1;
    bool anyEnds = false;
    bool anyNever = false;
    for (const PlanStrategyName& strategy : kPlanStrategies) {
        const PlanOutcome& outcome = results.of(strategy.strategy);
        const int drawn = static_cast<int>(outcome.totalOwed.size()) - 1;
        longest = std::max(longest, outcome.finished ? outcome.months : drawn);
        if (outcome.finished) {
            anyEnds = true;
            longestEnding = std::max(longestEnding, outcome.months);
        } else {
            anyNever = true;
        }
    }
    if (anyEnds && anyNever) {
        return {std::max(1, longestEnding), true};
    }
    return {longest, false};
}

// Names the strategies that never finish, comma-separated in kPlanStrategies order; these are the
// lines the span cuts.
std::u16string PlanChartTitle(const PlanResults& results, const PlanChartSpan& span) {
    std::u16string title = u"Total owed over time";
    if (!span.cut) {
        return title;
    }
    std::u16string never;
    for (const PlanStrategyName& strategy : kPlanStrategies) {
        if (!results.of(strategy.strategy).finished) {
            never += (never.empty() ? u"" : u", ") + std::u16string(strategy.name);
        }
    }
    return title + u" (" + never + u" cut at month " + Number(span.months) + u")";
}

// One row for each kPlanStrategies entry: the number of months, the calendar month of the last
// payment (Now when nothing was owed) and the total interest. Never fills both month cells when
// the run never finishes.
std::vector<std::vector<std::u16string>> PlanComparisonRows(const PlanResults& results) {
    std::vector<std::vector<std::u16string>> rows;
    for (const PlanStrategyName& strategy : kPlanStrategies) {
        const PlanOutcome& outcome = results.of(strategy.strategy);
        rows.push_back({std::u16string(strategy.name),
                        outcome.finished ? Number(outcome.months) : std::u16string(u"Never"),
                        !outcome.finished     ? std::u16string(u"Never")
                        : outcome.months == 0 ? std::u16string(u"Now")
                                              : PlanMonthDate(outcome, outcome.months),
                        CentsText(outcome.interestCents)});
    }
    return rows;
}

// with is checked before without, so when neither run finishes the first sentence is used.
// Otherwise the months saved are without's months less with's, "1 month" when singular, and the
// interest saved is the difference of the two totals.
std::u16string PlanExtrasText(std::u16string_view strategy, const PlanOutcome& with,
                              const PlanOutcome& without) {
    const std::u16string name(strategy);
    if (!with.finished) {
        return name + u": even with the extra payments the debts are never paid off.";
    }
    if (!without.finished) {
        return name + u": without the extra payments the debts are never paid off; with them, " +
               u"in month " + Number(with.months) + u" (" + PlanMonthDate(with, with.months) +
               u").";
    }
    const int months = without.months - with.months;
    return name + u": the extra payments save " +
           (months == 1 ? std::u16string(u"1 month") : Number(months) + u" months") +
           u" (debt-free " + PlanMonthDate(with, with.months) + u", not " +
           PlanMonthDate(without, without.months) + u") and " +
           CentsText(without.interestCents - with.interestCents) + u" of interest.";
}

std::vector<std::u16string> PlanPromoWarnings(const std::vector<PlanDebt>& debts,
                                              const PlanOutcome& outcome) {
    std::vector<std::u16string> warnings;
    // The loop is bounded by both lengths, so a debt with no entry in owedWhenPromoEnds gets no
    // warning.
    for (std::size_t i = 0; i < debts.size() && i < outcome.owedWhenPromoEnds.size(); ++i) {
        // The promo rate and end month are read only after hasPromo() is true and something is
        // still owed when the promo ends.
        if (debts[i].hasPromo() && outcome.owedWhenPromoEnds[i] > 0) {
            warnings.push_back(PlanDebtName(debts, i) + u" still owes " +
                               CentsText(outcome.owedWhenPromoEnds[i]) + u" when its " +
                               RateText(*debts[i].promoRateHundredths) + u"% ends in " +
                               LongMonthText(*debts[i].promoEnds) + u".");
        }
    }
    return warnings;
}

// Rows follow the payment order. paidOffMonth is indexed by the debt's log position, not by its
// place.
std::vector<std::vector<std::u16string>> PlanOrderRows(const std::vector<PlanDebt>& debts,
                                                       const PlanOutcome& outcome) {
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(outcome.order.size());
    for (std::size_t place = 0; place < outcome.order.size(); ++place) {
        const std::size_t i = outcome.order[place];
        const int month = outcome.paidOffMonth[i];
        rows.push_back({Number(static_cast<std::int64_t>(place + 1)), PlanDebtName(debts, i),
                        PaidOffText(outcome, month)});
    }
    return rows;
}

std::vector<std::vector<std::u16string>> PlanTableRows(const std::vector<PlanDebt>& debts,
                                                       const PlanResults& results) {
    // The screen and print tables take amounts formatted by CentsText.
    return TableRows(debts, results, &CentsText);
}

// The header comes from kPlanTableHeadings, then the shared rows follow with amounts from
// PlainCentsText.
std::string PlanCsv(const std::vector<PlanDebt>& debts, const PlanResults& results) {
    std::vector<CsvRow> rows;
    CsvRow header;
    for (std::u16string_view heading : kPlanTableHeadings) {
        header.push_back(CsvTextCell(Utf16ToUtf8(heading)));
    }
    rows.push_back(std::move(header));
    for (const std::vector<std::u16string>& cells : TableRows(debts, results, &PlainCentsText)) {
        // Name and account number are the only cells the user typed.
        CsvRow row;
        for (const std::u16string& cell : cells) {
            // The test is by column, so the summary labels in column 0 and their empty column-1
            // cells also go through CsvTextCell. Every other cell is written as it is.
            row.push_back(row.size() < 2 ? CsvTextCell(Utf16ToUtf8(cell)) : Utf16ToUtf8(cell));
        }
        rows.push_back(std::move(row));
    }
    return WriteCsv(rows);
}

// Folds the eight-column table into five: each strategy's place at column 2 + 2s and month at 3 +
// 2s become one cell. Debt rows read like "Order 2, month 14 (Feb 2028)", while summary rows keep
// only the value from the month column. Row r of the debt rows is debt r, because TableRows lists
// the debts in log order.
std::vector<std::vector<std::u16string>> PlanPrintRows(const std::vector<PlanDebt>& debts,
                                                       const PlanResults& results) {
    std::vector<std::vector<std::u16string>> rows = PlanTableRows(debts, results);
    const PlanOutcome* strategies[] = {&results.avalanche, &results.snowball, &results.yourOrder};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::u16string>& row = rows[r];
        std::vector<std::u16string> printed{row[0], row[1]};
        for (std::size_t s = 0; s < 3; ++s) {
            const std::size_t column = 2 + 2 * s;
            if (r >= debts.size()) {
                printed.push_back(row[column + 1]);
                continue;
            }
            const int month = strategies[s]->paidOffMonth[r];
            // For a positive month, substr(1) drops the M of the "Month 14 (...)" text that
            // PaidOffText produced, and a lowercase m takes its place. Months of 0 and below are
            // given fresh wording.
            std::u16string when = month > 0    ? u"m" + row[column + 1].substr(1)
                                  : month == 0 ? std::u16string(u"none owed")
                                               : std::u16string(u"never");
            printed.push_back(u"Order " + row[column] + u", " + when);
        }
        row = std::move(printed);
    }
    return rows;
}

// Returns an empty view for a strategy that kPlanStrategies does not list.
std::u16string_view PlanStrategyNameOf(PlanStrategy strategy) {
    for (const PlanStrategyName& name : kPlanStrategies) {
        if (name.strategy == strategy) {
            return name.name;
        }
    }
    return {};
}

// The strategy line appears only when a name is given. The printed date is today's day followed by
// the long form of its month.
FlowPart PlanPrintHeading(std::u16string_view title, const PlanResults& results,
                          const CalendarDate& today, std::u16string_view strategy) {
    FlowPart heading;
    heading.heading = std::u16string(title);
    if (!strategy.empty()) {
        heading.lines.push_back(u"Strategy: " + std::u16string(strategy));
    }
    heading.lines.push_back(u"Monthly budget: " + CentsText(results.budgetCents));
    heading.lines.push_back(u"First month: " + LongMonthText(results.firstMonth));
    heading.lines.push_back(u"Printed " + Number(today.day) + u" " +
                            LongMonthText(CalendarMonth(today.year, today.month)));
    return heading;
}

PrintLayout PlanPrintout(const std::vector<PlanDebt>& debts, const PlanResults& results,
                         const CalendarDate& today, int width, int depth,
                         const PrintMeasure& measure) {
    const std::vector<std::vector<std::u16string>> rows = PlanPrintRows(debts, results);
    FlowDocument document;
    document.documentName = std::u16string(kPlanCaption);
    document.parts.push_back(PlanPrintHeading(kPlanCaption, results, today));

    FlowPart creditors;
    creditors.table.headings.assign(kPlanPrintHeadings.begin(), kPlanPrintHeadings.end());
    creditors.table.labelColumns = 2;
    // The first debts.size() print rows are the creditors; the rows after them are the summary
    // rows.
    creditors.table.rows.assign(rows.begin(),
                                rows.begin() + static_cast<std::ptrdiff_t>(debts.size()));
    document.parts.push_back(std::move(creditors));

    // The totals under the strategies' headings, each labelled in full.
    FlowPart totals;
    totals.table.headings = {u"In total", std::u16string(kPlanPrintHeadings[2]),
                             std::u16string(kPlanPrintHeadings[3]),
                             std::u16string(kPlanPrintHeadings[4])};
    // Summary rows keep their label and the three strategy values. Column 1, always empty for
    // these rows, is dropped, and headings 2 to 4 name the strategies.
    for (std::size_t r = debts.size(); r < rows.size(); ++r) {
        totals.table.rows.push_back({rows[r][0], rows[r][2], rows[r][3], rows[r][4]});
    }
    document.parts.push_back(std::move(totals));

    FlowPart compared;
    compared.heading = u"The strategies side by side";
    compared.table.headings.assign(kPlanComparisonHeadings.begin(), kPlanComparisonHeadings.end());
    compared.table.rows = PlanComparisonRows(results);
    document.parts.push_back(std::move(compared));

    // The notes speak only of the scheduled strategy: first the effect of its extras when there
    // are any, then its promo warnings.
    const PlanStrategy chosen = results.scheduled;
    FlowPart notes;
    if (results.hasExtras) {
        notes.lines.push_back(PlanExtrasText(PlanStrategyNameOf(chosen), results.of(chosen),
                                             results.withoutExtras(chosen)));
    }
    for (std::u16string& warning : PlanPromoWarnings(debts, results.of(chosen))) {
        notes.lines.push_back(std::move(warning));
    }
    // A notes part with no lines is not added, so a plan with no extras and no promo still owing
    // prints no notes.
    if (!notes.lines.empty()) {
        document.parts.push_back(std::move(notes));
    }
    // FlowPrintout lays the parts out on pages of the given width and depth, using measure.
    return FlowPrintout(document, width, depth, measure);
}

} // namespace tallivant::plan
