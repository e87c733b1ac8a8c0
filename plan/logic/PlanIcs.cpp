/*
 * Builds the iCalendar text for a plan outcome. There is one event per debt paid off within the
 * plan, and a debt-free event when the plan finished. Each event's UID joins a word for the event
 * with the strategy's word and the plan's first month, so the same strategy, start month and debt
 * row give the same UID.
 */
#include "plan/logic/PlanIcs.h"

#include "common/logic/IcsCalendar.h"
#include "plan/logic/PlanCalendar.h"
#include "plan/logic/PlanReport.h"

#include <cstdio>

namespace tallivant::plan {

namespace {
std::string DateWord(int calendarMonth) {
    char text[16];
    // The format gives the first day of the month as YYYYMMDD, such as 20290701; 16 bytes hold the
    // eight digits and the terminator for every year the plan allows.
    std::snprintf(text, sizeof text, "%04d%02d01", YearOf(calendarMonth),
                  MonthNumberOf(calendarMonth));
    return text;
}

// The strategy's name as a UID takes it: lower case, words joined by dashes.
std::string UidWord(std::u16string_view name) {
    std::string word;
    for (char16_t c : name) {
        if (c >= u'A' && c <= u'Z') {
            word += static_cast<char>(c - u'A' + 'a');
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            word += static_cast<char>(c);
        } else if (!word.empty() && word.back() != '-') {
            word += '-';
        }
    }
    return word;
}
} // namespace

std::string PlanCalendarIcs(const std::vector<PlanDebt>& debts, const PlanOutcome& outcome,
                            std::u16string_view strategyName, std::int64_t stampUtc) {
    IcsCalendar calendar("-//Tallivant//Debt Plan//EN");
    const std::string plan = UidWord(strategyName) + "-" + DateWord(outcome.firstMonth);
    const auto event = [&](const std::string& uid, int month, std::u16string summary,
                           std::u16string description) {
        // month is a plan month, with 1 meaning firstMonth.
        const int calendarMonth = outcome.firstMonth + month - 1;
        calendar.add(IcsEvent{uid + "-" + plan + "@tallivant.invalid",
                              CalendarDate{YearOf(calendarMonth), MonthNumberOf(calendarMonth), 1},
                              std::move(summary), std::move(description)});
    };
    for (std::size_t i = 0; i < debts.size() && i < outcome.paidOffMonth.size(); ++i) {
        const int month = outcome.paidOffMonth[i];
        // 0 means the debt owed nothing and -1 that it was unpaid at the limit; neither has a
        // payoff date.
        if (month <= 0) {
            continue;
        }
        const std::u16string name = PlanDebtName(debts, i);
        // The row number i + 1 ties the UID to this debt's position in debts.
        event("debt-" + std::to_string(i + 1), month, name + u" paid off",
              u"The last payment to " + name + u" in " + PlanMonthText(outcome, month) + u" of " +
                  std::u16string(strategyName) + u", the debt plan.");
    }
    // months > 0 skips a plan that owed nothing from the start.
    if (outcome.finished && outcome.months > 0) {
        event("debt-free", outcome.months, u"Debt-free",
              u"The last debt is paid in " + PlanMonthText(outcome, outcome.months) + u" of " +
                  std::u16string(strategyName) + u", the debt plan.");
    }
    return calendar.text(stampUtc);
}

} // namespace tallivant::plan
