#include "progress/logic/ProgressChart.h"

#include "common/logic/PrintFonts.h"
#include "common/logic/PrintLayout.h"
#include "common/logic/PrintMark.h"
#include "core/TextConversion.h"
#include "core/TypedDate.h"
#include "plan/logic/DebtPlan.h"
#include "plan/logic/PlanCalendar.h"

#include <algorithm>
#include <cmath>

namespace {
// Tenths of a millimetre.
constexpr int kMargin = 100;
constexpr int kAmountLabelRoom = 260;
constexpr int kLineHeight = 50;
constexpr int kMarkHalf = 14;
constexpr int kAmountRules = 4;
constexpr int kKeyWidth = 450;

CalendarDate FirstOfMonth(int calendarMonth) {
    return {YearOf(calendarMonth), MonthNumberOf(calendarMonth), 1};
}

std::u16string LineText(const std::vector<BalancePoint>& points) {
    return u"from " + CentsText(points.front().cents) + u" on " +
           BalanceDateText(points.front().date) + u" to " + CentsText(points.back().cents) +
           u" on " + BalanceDateText(points.back().date);
}

void Rule(PrintPage& page, int x1, int y1, int x2, int y2) {
    page.rules.push_back({x1, y1, x2, y2});
}

// A line from one point to the next, whole or in dashes of dash with gaps as long.
void Segment(PrintPage& page, int x1, int y1, int x2, int y2, int dash) {
    if (dash <= 0) {
        Rule(page, x1, y1, x2, y2);
        return;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    for (double at = 0; at < length; at += 2.0 * dash) {
        const double to = std::min(length, at + dash);
        Rule(page, x1 + static_cast<int>(dx * at / length), y1 + static_cast<int>(dy * at / length),
             x1 + static_cast<int>(dx * to / length), y1 + static_cast<int>(dy * to / length));
    }
}
} // namespace

PlanProjection ProjectPlan(const CreditorCollection& log, const PlanSettings& settings,
                           const CalendarDate& today) {
    PlanProjection projection;
    if (settings.budgetCents <= 0 || log.empty()) {
        return projection;
    }
    const int next = CalendarMonth(today.year, today.month) + 1;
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
    projection.points.push_back({today, outcome.totalOwed.front()});
    for (std::size_t month = 1; month < outcome.totalOwed.size(); ++month) {
        projection.points.push_back(
            {FirstOfMonth(first + static_cast<int>(month)), outcome.totalOwed[month]});
    }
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
    if (series.total.empty()) {
        return std::u16string(kNoBalanceHistory);
    }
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
    PrintPage page;
    page.texts.push_back({kMargin, -kMargin, PrintFont::Title, u"Total owed over time"});
    const int width = std::max(printableWidth.value_or(kUsualPrintableWidth), 800);
    const int depth = std::max(printableDepth.value_or(kUsualPrintableDepth), 800);
    const std::vector<std::u16string> words = SplitAtLineFeeds(ProgressText(series));
    if (series.total.empty()) {
        page.texts.push_back(
            {kMargin, -kMargin - 2 * kLineHeight, PrintFont::Body, words[0], width - 2 * kMargin});
        layout.pages.push_back(std::move(page));
        return layout;
    }

    struct Line {
        std::u16string name;
        const std::vector<BalancePoint>* points;
        int mark; // -1: none
        int dash; // 0: whole
    };
    std::vector<Line> lines = {{u"Total owed", &series.total, 0, 0}};
    if (!series.plan.points.empty()) {
        lines.push_back({u"Plan", &series.plan.points, -1, 30});
    }
    for (const CreditorBalances& creditor : series.creditors) {
        lines.push_back({ProgressCreditorName(creditor), &creditor.points, 1 + creditor.key, 8});
    }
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
    firstDay -= room;
    lastDay += room;

    const int keyRows = static_cast<int>((lines.size() + 2) / 3);
    const int below = kLineHeight * static_cast<int>(3 + 2 * keyRows + words.size()) + kMargin;
    const int left = kMargin + kAmountLabelRoom;
    const int right = width - kMargin;
    const int top = -kMargin - 2 * kLineHeight;
    const int plotHeight = std::max(200, std::min((right - left) * 2 / 3, depth + top - below));
    const int bottom = top - plotHeight;
    const auto yOf = [&](std::int64_t cents) {
        return bottom + static_cast<int>(static_cast<double>(cents) * plotHeight /
                                         static_cast<double>(highest));
    };
    const auto xOf = [&](const CalendarDate& date) {
        const double share = static_cast<double>(DayNumber(date) - firstDay) /
                             static_cast<double>(lastDay - firstDay);
        return left + static_cast<int>(share * (right - left) + 0.5);
    };

    for (int rule = 0; rule <= kAmountRules; ++rule) {
        const std::int64_t cents = highest * rule / kAmountRules;
        const int y = yOf(cents);
        Rule(page, left, y, right, y);
        page.texts.push_back({kMargin, y + 17, PrintFont::Body, CentsText(cents)});
    }
    Rule(page, left, top, left, bottom);
    Rule(page, right, top, right, bottom);
    // The first and last days under the time axis.
    const BalancePoint* ends[] = {&series.total.front(), &series.total.back()};
    if (!series.plan.points.empty()) {
        ends[1] = &series.plan.points.back();
    }
    for (const BalancePoint* end : ends) {
        const int x = xOf(end->date);
        Rule(page, x, bottom, x, bottom - 20);
        page.texts.push_back({end == ends[0] ? x : x - 300, bottom - 30, PrintFont::Body,
                              BalanceDateText(end->date)});
    }

    for (const Line& line : lines) {
        const std::vector<BalancePoint>& points = *line.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int x = xOf(points[i].date);
            const int y = yOf(points[i].cents);
            if (i > 0) {
                Segment(page, xOf(points[i - 1].date), yOf(points[i - 1].cents), x, y, line.dash);
            }
            if (line.mark >= 0) {
                PrintMark(page, line.mark % 4, x, y, kMarkHalf);
            }
        }
    }

    // The key: each line's stroke and mark before its name, three a row.
    const int keyTop = bottom - 30 - 2 * kLineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = left + static_cast<int>(i % 3) * kKeyWidth;
        const int y = keyTop - static_cast<int>(i / 3) * 2 * kLineHeight;
        Segment(page, x, y - 17, x + 80, y - 17, lines[i].dash);
        if (lines[i].mark >= 0) {
            PrintMark(page, lines[i].mark % 4, x + 40, y - 17, kMarkHalf);
        }
        page.texts.push_back({x + 100, y, PrintFont::Body, lines[i].name, kKeyWidth - 110});
    }
    int y = keyTop - keyRows * 2 * kLineHeight;
    for (const std::u16string& line : words) {
        page.texts.push_back({kMargin, y, PrintFont::Body, line, width - 2 * kMargin});
        y -= kLineHeight;
    }
    layout.pages.push_back(std::move(page));
    return layout;
}
