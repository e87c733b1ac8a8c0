/*
 * Turns recorded balances and the debt plan into what the Progress window shows and prints.
 * ProjectPlan runs the plan on the current log and turns its month-by-month total into dated
 * points. ProgressText puts the series into lines of words. ProgressPrintout builds a one-page
 * layout whose chart draws the total, the plan and each creditor shown, with amount rules, date
 * ticks, a key, and the same words below.
 */
#include "progress/logic/ProgressChart.h"

#include "common/logic/PrintFonts.h"
#include "common/logic/PrintLayout.h"
#include "common/logic/PrintedChart.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"

#include <algorithm>

namespace tallivant::progress {

namespace {
// Tenths of a millimetre.
constexpr int kAmountLabelRoom = 260;
// Rules fall at 0, a quarter, a half, three quarters and all of the highest amount, five in all.
constexpr int kAmountRules = 4;
constexpr int kKeyWidth = 450;
// Key entries sit three to a row, each kKeyWidth wide.
constexpr int kKeyPerRow = 3;

CalendarDate FirstOfMonth(int calendarMonth) {
    return {YearOf(calendarMonth), MonthNumberOf(calendarMonth), 1};
}

// points must not be empty, since front and back are read.
std::u16string LineText(const std::vector<BalancePoint>& points) {
    return u"from " + CentsText(points.front().cents) + u" on " +
           BalanceDateText(points.front().date) + u" to " + CentsText(points.back().cents) +
           u" on " + BalanceDateText(points.back().date);
}

// Each creditor's line is dotted, its mark by its place after the total's.
ChartLook CreditorLook(int key) {
    constexpr ChartMark kMarks[] = {ChartMark::Square, ChartMark::Cross, ChartMark::Triangle,
                                    ChartMark::Diamond};
    // The total uses index 0, the square. Through (1 + key) % 4, key 0 gets the cross, 1 the
    // triangle, 2 the diamond, and 3 the square, after which the cycle repeats.
    return {{8, 8}, kMarks[(1 + key) % 4]};
}

std::vector<ChartPoint> ChartPointsOf(const std::vector<BalancePoint>& points) {
    std::vector<ChartPoint> chartPoints;
    chartPoints.reserve(points.size());
    for (const BalancePoint& point : points) {
        // x is the date's day number; y is the amount in cents.
        chartPoints.push_back({DayNumber(point.date), static_cast<double>(point.cents)});
    }
    return chartPoints;
}
} // namespace

PlanProjection ProjectPlan(const CreditorCollection& log, const PlanSettings& settings,
                           const CalendarDate& today) {
    PlanProjection projection;
    // With no budget or an empty log the projection stays empty, and its empty text means no plan.
    if (settings.budgetCents <= 0 || log.empty()) {
        return projection;
    }
    const int next = CalendarMonth(today.year, today.month) + 1;
    // A first month before the next one is moved up. Today in March with settings naming January
    // gives April; settings naming June keep June.
    const int first = std::max(next, settings.firstMonth.value_or(next));
    const std::vector<PlanDebt> debts = PlanDebtsOf(log, settings);
    const PlanBudget budget(settings.budgetCents, first, settings.extraPayments);
    if (const std::optional<std::u16string> problem = PlanProblem(debts, budget)) {
        projection.text = u"The plan is not drawn: " + *problem;
        return projection;
    }
    const PlanOutcome outcome = RunPlan(debts, budget, PlanStrategy::Avalanche);
    if (!outcome.finished) {
        projection.text = u"The plan is not drawn: " + std::u16string(kPlanNeverPaidOff);
        return projection;
    }
    // The first point is dated today. Point m is dated the first of month first + m: with first
    // April and four totals, the points fall today, May 1, June 1 and July 1.
    projection.points.push_back({today, outcome.totalOwed.front()});
    for (std::size_t month = 1; month < outcome.totalOwed.size(); ++month) {
        projection.points.push_back(
            {FirstOfMonth(first + static_cast<int>(month)), outcome.totalOwed[month]});
    }
    // The last month is first + months - 1, with months at least 1, so a three-month plan starting
    // in April ends in June.
    projection.text = u"Plan (highest rate first, " + CentsText(settings.budgetCents) +
                      u" a month): from " + CentsText(outcome.totalOwed.front()) +
                      u" today to nothing owed by " +
                      LongMonthText(first + std::max(outcome.months, 1) - 1) + u".";
    return projection;
}

std::u16string ProgressCreditorName(const CreditorBalances& creditor) {
    return creditor.accountNumber.empty() ? creditor.name
                                          : creditor.name + u" (" + creditor.accountNumber + u")";
}

std::u16string ProgressText(const ProgressSeries& series) {
    // ProgressPrintout relies on this single sentence being words[0].
    if (series.total.empty()) {
        return std::u16string(kNoBalanceHistory);
    }
    // The count told as days is the count of the total's points.
    const std::size_t days = series.total.size();
    std::u16string text = u"Total owed, " + Utf8ToUtf16(std::to_string(days)) +
                          (days == 1 ? u" day" : u" days") + u" recorded: " +
                          LineText(series.total) + u".\n" + PaidOffText(series.total);
    if (!series.plan.text.empty()) {
        text += u"\n" + series.plan.text;
    }
    for (const CreditorBalances& creditor : series.creditors) {
        text += u"\n" + ProgressCreditorName(creditor) + u": " + LineText(creditor.points) + u".";
    }
    return text;
}

std::u16string ProgressPointText(std::u16string_view line, const BalancePoint& point) {
    return std::u16string(line) + u"\n" + BalanceDateText(point.date) + u"\n" +
           CentsText(point.cents);
}

PrintLayout ProgressPrintout(const ProgressSeries& series, std::optional<int> printableWidth,
                             std::optional<int> printableDepth) {
    PrintLayout layout;
    layout.documentName = std::u16string(kProgressCaption);
    layout.bodyFont = BodyPrintFont();
    layout.titleFont = TitlePrintFont();
    PrintPage& page = layout.pages.emplace_back();
    const ChartPaper paper = ChartPaperOf(printableWidth, printableDepth);
    const int textWidth = paper.width - 2 * kChartMargin;
    const std::vector<std::u16string> words = SplitAtLineFeeds(ProgressText(series));
    // An empty history prints its one sentence with no plot.
    if (series.total.empty()) {
        PrintedChart::PrintWithoutPlot(page, u"Total owed over time", {words[0]}, textWidth);
        return layout;
    }

    struct Line {
        const std::vector<BalancePoint>* points;
        ChartKeyEntry entry;
    };
    // The total is solid with squares, and the plan is dashed {30, 30} with no mark.
    std::vector<Line> lines = {{&series.total, {u"Total owed", {{}, ChartMark::Square}}}};
    if (!series.plan.points.empty()) {
        lines.push_back({&series.plan.points, {u"Plan", {{30, 30}, std::nullopt}}});
    }
    for (const CreditorBalances& creditor : series.creditors) {
        lines.push_back(
            {&creditor.points, {ProgressCreditorName(creditor), CreditorLook(creditor.key)}});
    }
    // The span covers every line, the plan included. highest starts at 1 so that the amount axis
    // never has zero height.
    std::int64_t firstDay = DayNumber(series.total.front().date);
    std::int64_t lastDay = firstDay;
    std::int64_t highest = 1;
    for (const Line& line : lines) {
        for (const BalancePoint& point : *line.points) {
            firstDay = std::min(firstDay, DayNumber(point.date));
            lastDay = std::max(lastDay, DayNumber(point.date));
            highest = std::max(highest, point.cents);
        }
    }
    // Room at both ends, so that the first and last marks are drawn whole.
    const std::int64_t room = std::max<std::int64_t>((lastDay - firstDay) / 40, 1);

    // Rows round up, so 5 lines take 2 rows.
    const int keyRows = static_cast<int>((lines.size() + kKeyPerRow - 1) / kKeyPerRow);
    PrintedChart chart(page, u"Total owed over time", paper,
                       {kAmountLabelRoom, 0, keyRows, static_cast<int>(words.size())},
                       {firstDay - room, lastDay + room, 0, static_cast<double>(highest),
                        ChartRounding::TowardZero});
    for (int rule = 0; rule <= kAmountRules; ++rule) {
        // Multiplying before dividing keeps whole cents. A highest amount of 10,001 gives rules at
        // 0, 2,500, 5,000, 7,500 and 10,001.
        const std::int64_t cents = highest * rule / kAmountRules;
        chart.valueRule(static_cast<double>(cents), CentsText(cents));
    }
    chart.sides();
    // The first and last days under the time axis; a single day's date, the
    // first and the last alike, stands from its tick.
    const BalancePoint& first = series.total.front();
    // When a plan is drawn, the end tick marks the projection's end rather than the last record.
    const BalancePoint& last =
        series.plan.points.empty() ? series.total.back() : series.plan.points.back();
    chart.timeTick(DayNumber(first.date), BalanceDateText(first.date), TickText::FromTick, 0);
    // first and last are the same point only when the total has one point and there is no plan;
    // both dates then stand from the tick.
    chart.timeTick(DayNumber(last.date), BalanceDateText(last.date),
                   &last == &first ? TickText::FromTick : TickText::EndingAtTick, 300);

    std::vector<ChartKeyEntry> key;
    for (Line& line : lines) {
        chart.line(ChartPointsOf(*line.points), line.entry.look);
        // Each entry is moved into the key after its look has drawn the line.
        key.push_back(std::move(line.entry));
    }
    chart.key(key, {chart.left(), kKeyWidth, kKeyPerRow, 80, 20, kKeyWidth - 110});
    chart.words(words, textWidth);
    return layout;
}

} // namespace tallivant::progress
