#pragma once

#include "core/Namespaces.h"
#include "disputes/logic/DisputeRecord.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The law's clocks of a dispute: when an answer is due and overdue (15 U.S.C.
// 1681i(a)(1), (a)(6)(A); 1681j(a)(3); for a dispute sent to a creditor or
// collector 1681s-2(a)(8) and 12 CFR 1022.43), and how long a negative item
// may be reported (15 U.S.C. 1681c(a), (b)). Where the law leaves a day open,
// the later day is taken, so that an answer is never called late too early;
// docs/ARCHITECTURE.md ("The law's clocks") lists each such reading.

namespace tallivant::disputes {

// Calendar arithmetic on whole days; no time of day and no time zone enters.
CalendarDate AddDays(const CalendarDate& date, int days);
// The same day `years` later; February 29 becomes February 28 in a year
// without it, so a period counted in years never runs past its last day.
CalendarDate AddYears(const CalendarDate& date, int years);
// The day the local clock shows.
CalendarDate LocalToday();

// The days a letter sent by mail is taken to need to arrive, when the date it
// was received is not known.
inline constexpr int kMailDays = 5;
// The business days after its investigation ends in which the recipient may
// still send the results (1681i(a)(6)(A)).
inline constexpr int kResultsBusinessDays = 5;

// Whether the dispute went to a creditor or collector directly: to anyone but
// the three bureaus (common/logic/CreditBureaus.h; their names in any case,
// with or without spaces). A dispute without a recipient yet counts as one to
// a bureau.
bool IsDirectDispute(const DisputeRecord& dispute);
// Whether a creditor or collector must investigate a direct dispute of this
// kind: not one of the consumer's identifying details, an inquiry or a public
// record (12 CFR 1022.43(b)(1)).
bool DirectDisputeCovers(DisputeKind kind);
// Whether the law gives the recipient a time to answer: every dispute to a
// bureau, and a direct dispute of a kind the rule covers.
bool HasAnswerClock(const DisputeRecord& dispute);

// The day the recipient received the dispute, which the time to answer counts
// from (1681i(a)(1)(A)): the date received, else the date sent, plus
// kMailDays for a letter sent by mail; none without either.
std::optional<CalendarDate> ClockStart(const DisputeRecord& dispute);

// The days a recipient has to answer: 45 when the dispute followed a free
// annual report (1681j(a)(3)), or when more information was sent within the
// first 30 (1681i(a)(1)(B)) or at a time not known; else 30. A direct dispute
// has the time a bureau would have (1681s-2(a)(8)(E)(iii)).
int DaysToAnswer(const DisputeRecord& dispute);

// The day the investigation must end: the due date the user set, else the
// days to answer after the clock's start (the day of receipt not counted);
// none without a start or an answer clock, or past 9999-12-31, the last date
// the tracker keeps.
std::optional<CalendarDate> DueDate(const DisputeRecord& dispute);
// The last day the results may come: kResultsBusinessDays business days
// (BusinessDays.h) after the due date.
std::optional<CalendarDate> ResultsDueDate(const DisputeRecord& dispute);

// Whether the dispute waits for an answer (sent, or marked as having none)
// and today is past the last day its results may come.
bool IsOverdue(const DisputeRecord& dispute, const CalendarDate& today);
std::size_t OverdueCount(const DisputeCollection& disputes, const CalendarDate& today);
// "2 disputes have had no answer for more than 30 days" (or "45 days", or "by
// the due date set" for a due date the user set), each overdue dispute named
// with its own time: "3 disputes have had no answer in time: 1 for more than
// 30 days, 2 for more than 45 days" when they differ; empty when none is
// overdue.
std::u16string OverdueSentence(const DisputeCollection& disputes, const CalendarDate& today);

// How the entry window counts the dispute's due date, in a sentence or a few:
// from which day and why, when the answer and its results are due, and for a
// direct dispute which address the rule asks for, or why the rule does not
// cover the item. Empty when there is nothing to count from. Dates are
// written by dateText, as the window's boxes show them; "2026-03-05" without.
using NoteDateText = std::function<std::u16string(const CalendarDate&)>;
std::u16string AnswerClockNote(const DisputeRecord& dispute, const NoteDateText& dateText = {});

// Whether the kind of item is negative, so that the law bounds how long it is
// reported: every kind but personal information.
bool IsNegative(DisputeKind kind);

// What the date the item's reporting period counts from is called for its
// kind: "Date filed" (a bankruptcy), "Date entered" (a judgment or another
// public record), "Date paid" (a paid tax lien), else "Date of first
// delinquency".
std::u16string ReportDateLabel(DisputeKind kind, int bankruptcyChapter);

// The date by which the law has the item leave the report, counted from the
// date of its kind (ReportDateLabel; for a late payment the payment, for an
// inquiry the inquiry); none for personal information or without that date:
// - collection, charge-off: 7 years after the 180 days that begin on the
//   first delinquency end, that is after the 180th day from it (1681c(c));
// - a bankruptcy of any chapter: 10 years from the filing, the order for
//   relief of a case the debtor files (1681c(a)(1));
// - a judgment: 7 years from its entry (1681c(a)(2)), or the limitation
//   period if longer, which the tracker does not know;
// - a paid tax lien: 7 years from the payment (1681c(a)(3));
// - an inquiry: 2 years (the bureaus' practice);
// - every other negative item 7 years (1681c(a)(5));
// none past 9999-12-31.
std::optional<CalendarDate> LeaveReportDate(const DisputeRecord& dispute);
// The date the bureaus remove the item by their own practice, sooner than the
// law asks: 7 years from the filing of a chapter 13 bankruptcy; none for
// anything else.
std::optional<CalendarDate> UsualRemovalDate(const DisputeRecord& dispute);

// The rule of the item's kind: one sentence, followed for the limits of
// 1681c(a) by the one sentence of their exceptions (1681c(b)).
std::u16string LeaveReportRule(const DisputeRecord& dispute);

// Whether the item is still reported (not deleted) on or after the date the
// law has it leave: a reason to dispute it in itself.
bool IsPastReportingPeriod(const DisputeRecord& dispute, const CalendarDate& today);
// What the list's notice says of the item's reporting period at today:
// kPastReportingPeriod (for a judgment with the limitation period named),
// "the bureaus usually remove it by 2022-06-30" for a chapter 13 past the
// bureaus' practice but not the law, else nothing.
std::u16string ReportingNotice(const DisputeRecord& dispute, const CalendarDate& today);

inline constexpr char16_t kPastReportingPeriod[] = u"past its reporting period";
inline constexpr char16_t kPastUnlessLimitationLonger[] =
    u"past its reporting period unless the limitation period is longer";
inline constexpr char16_t kUsuallyRemovedBy[] = u"the bureaus usually remove it by ";
inline constexpr char16_t kOverdue[] = u"overdue";
inline constexpr char16_t kReportingExceptions[] =
    u"These limits do not bind a report for credit or life insurance of $150,000 or more, or "
    u"for a job paying $75,000 a year or more.";

} // namespace tallivant::disputes
