#pragma once

#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <optional>
#include <string>

// Calendar arithmetic on whole days; no time of day and no time zone enters.
CalendarDate AddDays(const CalendarDate& date, int days);
// The same day `years` later; February 29 becomes February 28 in a year
// without it, so a period counted in years never runs past its last day.
CalendarDate AddYears(const CalendarDate& date, int years);
// Whether a is before b.
// The day the local clock shows.
CalendarDate LocalToday();

// The days a recipient has to answer: 45 when the dispute followed a free
// annual report or was sent more information later, else 30.
int DaysToAnswer(const DisputeRecord& dispute);

// The answer's due date: the one the user set, else the days to answer after
// the date received, or after the date sent without one; none before either,
// or past 9999-12-31, the last date the tracker keeps.
std::optional<CalendarDate> DueDate(const DisputeRecord& dispute);

// Whether the dispute waits for an answer (sent, or marked as having none)
// and today is past its due date.
bool IsOverdue(const DisputeRecord& dispute, const CalendarDate& today);
std::size_t OverdueCount(const DisputeCollection& disputes, const CalendarDate& today);
// "2 disputes have had no answer for more than 30 days", "1 dispute has had
// ..."; empty when none is overdue. Thirty days hold for every overdue
// dispute, the 45-day ones included.
std::u16string OverdueSentence(std::size_t count);

// Whether the kind of item is negative, so that the law bounds how long it is
// reported: every kind but personal information.
bool IsNegative(DisputeKind kind);

// The date by which the item must have left the report, counted from its
// first delinquency (for a late payment the payment, for a bankruptcy the
// filing, for an inquiry the inquiry); none for personal information or
// without that date:
// - collection, charge-off: 7 years after the 180 days that begin on the
//   first delinquency end, that is after the 180th day from it;
// - late payment: 7 years; inquiry: 2 years (the bureaus' practice);
// - a bankruptcy 10 years, chapter 13 7 years (as the bureaus do);
// - every other negative item 7 years;
// none past 9999-12-31.
std::optional<CalendarDate> LeaveReportDate(const DisputeRecord& dispute);

// The rule of the item's kind in one sentence.
std::u16string LeaveReportRule(const DisputeRecord& dispute);

// Whether the item is still reported (not deleted) on or after the date it
// must have left: a reason to dispute it in itself.
bool IsPastReportingPeriod(const DisputeRecord& dispute, const CalendarDate& today);
inline constexpr char16_t kPastReportingPeriod[] = u"past its reporting period";
inline constexpr char16_t kOverdue[] = u"overdue";
