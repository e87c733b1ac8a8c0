/*
 * Works out a dispute's dates by turning a CalendarDate into a std::chrono year_month_day for day
 * and year arithmetic, then back. The answer clock is a chain: ClockStart picks the day counted
 * from, DaysToAnswer picks 30 or 45, DueDate adds them unless the user set a date, ResultsDueDate
 * adds business days, and IsOverdue, OverdueSentence and AnswerClockNote read that chain.
 * CountedLeaveDate, LeaveReportDate and UsualRemovalDate count the reporting period from
 * firstDelinquency by kind. No state is shared; only LocalToday reads anything outside its
 * arguments.
 */
#include "disputes/logic/DisputeDates.h"

#include "common/logic/CreditBureaus.h"
#include "disputes/logic/BusinessDays.h"
#include "disputes/logic/DisputeTexts.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <tuple>

namespace tallivant::disputes {

namespace {

using namespace std::chrono;

// Converts field by field with no check; month and day are cast to unsigned because chrono's month
// and day take unsigned.
year_month_day YmdOf(const CalendarDate& date) {
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}};
}

// Inverse of YmdOf; month and day go through unsigned first, as chrono gives no direct conversion
// to int.
CalendarDate DateOf(const year_month_day& ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// DaysToAnswer returns one of these two, and OverdueSentence compares against the 45 to pick a
// group.
constexpr int kDaysToAnswer = 30;
constexpr int kLongerDaysToAnswer = 45;
// The 180 days that begin on the first delinquency of a collection or charge-off.
constexpr int kDaysBeforeCollectionPeriod = 180;
// Used only for a public record with a chapter above 0; other public records get 7.
constexpr int kBankruptcyYears = 10;
// Used only by UsualRemovalDate, for chapter 13.
constexpr int kChapter13PracticeYears = 7;

// A counted date, when the calendar the tracker keeps (to 9999-12-31) has it.
std::optional<CalendarDate> KeptDate(const CalendarDate& date) {
    return IsCalendarDate(date) ? std::optional<CalendarDate>(date) : std::nullopt;
}

// A public record with chapter 0 is a plain public record, not a bankruptcy.
bool IsBankruptcy(const DisputeRecord& dispute) {
    return dispute.kind == DisputeKind::PublicRecord && dispute.bankruptcyChapter > 0;
}

// Not yet limited to the kept calendar; LeaveReportDate does that. Example: a collection first
// delinquent 2020-01-15 gives 2020-07-13 after 180 days (2020 is a leap year), then 2027-07-13.
std::optional<CalendarDate> CountedLeaveDate(const DisputeRecord& dispute) {
    if (!IsNegative(dispute.kind) || !dispute.firstDelinquency) {
        return std::nullopt;
    }
    const CalendarDate& from = *dispute.firstDelinquency;
    // Every kind is listed so that a missing enumerator shows; kinds that break take the 7 years
    // after the switch.
    switch (dispute.kind) {
    case DisputeKind::Collection:
    case DisputeKind::ChargeOff:
        return AddYears(AddDays(from, kDaysBeforeCollectionPeriod), 7);
    case DisputeKind::Inquiry:
        return AddYears(from, 2);
    case DisputeKind::PublicRecord:
        return AddYears(from, IsBankruptcy(dispute) ? kBankruptcyYears : 7);
    case DisputeKind::LatePayment:
    case DisputeKind::PersonalInformation:
    case DisputeKind::Judgment:
    case DisputeKind::PaidTaxLien:
    case DisputeKind::Other:
        break;
    }
    return AddYears(from, 7);
}

// A name as typed, told apart from a bureau's without regard to case or
// spaces: "TransUnion" is Trans Union.
std::u16string NameKey(std::u16string_view name) {
    // Only ASCII capitals are folded and only the ASCII space dropped, so "Trans Union" and
    // "TRANSUNION" both become "transunion".
    std::u16string key;
    for (char16_t c : name) {
        if (c != u' ') {
            key += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        }
    }
    return key;
}

// std::to_string writes ASCII digits, so widening each char to char16_t is exact.
std::u16string DigitsOf(std::size_t number) {
    std::u16string text;
    for (char c : std::to_string(number)) {
        text += static_cast<char16_t>(c);
    }
    return text;
}

// "1 dispute has had", "2 disputes have had".
std::u16string DisputesHaveHad(std::size_t count) {
    return DigitsOf(count) + (count == 1 ? u" dispute has had" : u" disputes have had");
}

} // namespace

CalendarDate AddDays(const CalendarDate& date, int days) {
    // Counting through sys_days rolls across months and years: 2026-01-30 plus 5 days is
    // 2026-02-04.
    return DateOf(year_month_day{sys_days{YmdOf(date)} + std::chrono::days{days}});
}

CalendarDate AddYears(const CalendarDate& date, int years) {
    year_month_day moved = YmdOf(date) + std::chrono::years{years};
    if (!moved.ok()) {
        // Only February 29 moved into a year without it fails ok(); year_month_day_last snaps it
        // to the month's last day, so 2024-02-29 plus 1 year is 2025-02-28.
        moved = year_month_day_last{moved.year(), month_day_last{moved.month()}};
    }
    return DateOf(moved);
}

CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0; localtime_r is the POSIX reentrant form.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsDirectDispute(const DisputeRecord& dispute) {
    if (dispute.recipient.empty()) {
        return false;
    }
    // Both sides go through NameKey, so case and spaces never decide whether a name is a bureau's.
    const std::u16string recipient = NameKey(dispute.recipient);
    for (const CreditBureau& bureau : CreditBureaus::kAll) {
        if (recipient == NameKey(bureau.name)) {
            return false;
        }
    }
    return true;
}

bool DirectDisputeCovers(DisputeKind kind) {
    switch (kind) {
    case DisputeKind::PersonalInformation:
    case DisputeKind::Inquiry:
    case DisputeKind::PublicRecord:
    case DisputeKind::Judgment:
    case DisputeKind::PaidTaxLien:
        return false;
    case DisputeKind::LatePayment:
    case DisputeKind::Collection:
    case DisputeKind::ChargeOff:
    case DisputeKind::Other:
        break;
    }
    return true;
}

bool HasAnswerClock(const DisputeRecord& dispute) {
    // Only a direct dispute of a kind the rule leaves out has no clock.
    return !IsDirectDispute(dispute) || DirectDisputeCovers(dispute.kind);
}

std::optional<CalendarDate> ClockStart(const DisputeRecord& dispute) {
    // A typed date received is returned as it is; only the counted date passes through KeptDate.
    if (dispute.dateReceived) {
        return dispute.dateReceived;
    }
    if (!dispute.dateSent) {
        return std::nullopt;
    }
    const bool byMail =
        dispute.method == SendMethod::Mail || dispute.method == SendMethod::CertifiedMail;
    // Mail and certified mail add kMailDays: sent 2026-03-02 by mail starts 2026-03-07; sent
    // online it starts 2026-03-02.
    return KeptDate(AddDays(*dispute.dateSent, byMail ? kMailDays : 0));
}

int DaysToAnswer(const DisputeRecord& dispute) {
    // A free annual report gives 45 days whatever the more-information ticks say.
    if (dispute.afterFreeAnnualReport) {
        return kLongerDaysToAnswer;
    }
    if (!dispute.moreInformationLater) {
        return kDaysToAnswer;
    }
    // The extension needs the information received within the 30 days; sent
    // after their last day, it cannot have been. Sent on a day not known, it
    // may have been.
    const std::optional<CalendarDate> start = ClockStart(dispute);
    // Example: start 2026-03-07 makes day 30 2026-04-06; more information sent 2026-04-07 gives
    // 30, sent 2026-04-06 gives 45. Without a start or a send date, 45 is kept.
    if (start && dispute.moreInformationSent &&
        Before(AddDays(*start, kDaysToAnswer), *dispute.moreInformationSent)) {
        return kDaysToAnswer;
    }
    return kLongerDaysToAnswer;
}

std::optional<CalendarDate> DueDate(const DisputeRecord& dispute) {
    // A user-set date wins even when there is no start or no answer clock.
    if (dispute.dueDateSet) {
        return dispute.dueDateSet;
    }
    const std::optional<CalendarDate> start = ClockStart(dispute);
    if (!start || !HasAnswerClock(dispute)) {
        return std::nullopt;
    }
    // The start day itself is not counted: start 2026-03-07 with 30 days is due 2026-04-06.
    return KeptDate(AddDays(*start, DaysToAnswer(dispute)));
}

std::optional<CalendarDate> ResultsDueDate(const DisputeRecord& dispute) {
    const std::optional<CalendarDate> due = DueDate(dispute);
    return due ? AddBusinessDays(*due, kResultsBusinessDays) : std::nullopt;
}

bool IsOverdue(const DisputeRecord& dispute, const CalendarDate& today) {
    // Other statuses are never overdue, however old.
    if (dispute.status != DisputeStatus::Sent && dispute.status != DisputeStatus::NoAnswer) {
        return false;
    }
    const std::optional<CalendarDate> last = ResultsDueDate(dispute);
    // Strictly before, so the last day for results is not yet overdue; only the next day is.
    return last && Before(*last, today);
}

std::size_t OverdueCount(const DisputeCollection& disputes, const CalendarDate& today) {
    return static_cast<std::size_t>(
        std::count_if(disputes.begin(), disputes.end(),
                      [&today](const DisputeRecord& d) { return IsOverdue(d, today); }));
}

std::u16string OverdueSentence(const DisputeCollection& disputes, const CalendarDate& today) {
    // Counted per time to answer; a due date the user set is a time of its own.
    std::size_t thirty = 0;
    std::size_t fortyFive = 0;
    std::size_t set = 0;
    for (const DisputeRecord& d : disputes) {
        if (!IsOverdue(d, today)) {
            continue;
        }
        // A user-set due date counts in its own group even when the days to answer are 45;
        // otherwise DaysToAnswer decides between 30 and 45.
        std::size_t& count = d.dueDateSet                             ? set
                             : DaysToAnswer(d) == kLongerDaysToAnswer ? fortyFive
                                                                      : thirty;
        ++count;
    }
    const std::pair<std::size_t, std::u16string_view> times[] = {
        {thirty, u"for more than 30 days"},
        {fortyFive, u"for more than 45 days"},
        {set, u"by the due date set"}};
    std::u16string each;
    std::size_t groups = 0;
    // Holds the text of the last nonzero group, used only when exactly one group is counted;
    // groups keep the order 30, 45, set.
    std::u16string_view only;
    for (const auto& [count, time] : times) {
        if (count > 0) {
            each += each.empty() ? u"" : u", ";
            each += DigitsOf(count) + u" " + std::u16string(time);
            only = time;
            ++groups;
        }
    }
    if (groups == 0) {
        return {};
    }
    const std::size_t total = thirty + fortyFive + set;
    // Example: one 30-day and two 45-day disputes give "3 disputes have had no answer in time: 1
    // for more than 30 days, 2 for more than 45 days".
    return DisputesHaveHad(total) + u" no answer " +
           (groups == 1 ? std::u16string(only) : u"in time: " + each);
}

std::u16string AnswerClockNote(const DisputeRecord& dispute, const NoteDateText& dateText) {
    // Dereferences its date; every call below sits under a check that the date is there.
    const auto written = [&dateText](const std::optional<CalendarDate>& date) {
        return dateText ? dateText(*date) : DateText(date);
    };
    // Returns before any date sentence, since no due date is counted.
    if (!HasAnswerClock(dispute)) {
        return u"A creditor or collector need not investigate a dispute of personal "
               u"information, an inquiry or a public record sent to it directly: dispute it with "
               u"the bureaus, which must. No due date is counted.";
    }
    std::u16string note;
    const std::optional<CalendarDate> start = ClockStart(dispute);
    if (dispute.dueDateSet) {
        note = u"The answer is due on the date set, " + written(dispute.dueDateSet) + u".";
    } else if (start) {
        if (dispute.dateReceived) {
            note = u"Counted from the date received, ";
        } else if (start != dispute.dateSent) {
            note =
                u"Counted from the date sent plus " + DigitsOf(kMailDays) + u" days for the mail, ";
        } else {
            note = u"Counted from the date sent, ";
        }
        note += written(start);
        note += dispute.dateReceived || start == dispute.dateSent
                    ? u"."
                    : u" (type the date received if you know it).";
        const std::optional<CalendarDate> due = DueDate(dispute);
        if (due) {
            note += u" The answer is due " + DigitsOf(DaysToAnswer(dispute)) + u" days later, on " +
                    written(due) + u".";
        }
    }
    // Also follows a user-set due date, since ResultsDueDate builds on DueDate.
    if (const std::optional<CalendarDate> last = ResultsDueDate(dispute)) {
        note += u" The results may come up to " + DigitsOf(kResultsBusinessDays) +
                u" business days after that: with none by " + written(last) +
                u", the dispute is overdue.";
    }
    if (IsDirectDispute(dispute)) {
        // With neither a set due date nor a start, the note is this one sentence alone.
        note += note.empty() ? u"" : u" ";
        note += u"A creditor or collector must answer in this time only a dispute sent to the "
                u"address it gives for disputes, or to any of its business addresses when it "
                u"gives none.";
    }
    return note;
}

bool IsNegative(DisputeKind kind) {
    return kind != DisputeKind::PersonalInformation;
}

std::u16string ReportDateLabel(DisputeKind kind, int bankruptcyChapter) {
    switch (kind) {
    case DisputeKind::PublicRecord:
        // A chapter above 0 marks a bankruptcy, which is filed; other public records are entered.
        return bankruptcyChapter > 0 ? u"Date filed" : u"Date entered";
    case DisputeKind::Judgment:
        return u"Date entered";
    case DisputeKind::PaidTaxLien:
        return u"Date paid";
    case DisputeKind::LatePayment:
    case DisputeKind::Collection:
    case DisputeKind::ChargeOff:
    case DisputeKind::Inquiry:
    case DisputeKind::PersonalInformation:
    case DisputeKind::Other:
        break;
    }
    return u"Date of first delinquency";
}

std::optional<CalendarDate> LeaveReportDate(const DisputeRecord& dispute) {
    const std::optional<CalendarDate> date = CountedLeaveDate(dispute);
    // A count past the kept calendar yields no date, not an out-of-range one.
    return date ? KeptDate(*date) : std::nullopt;
}

std::optional<CalendarDate> UsualRemovalDate(const DisputeRecord& dispute) {
    if (!IsBankruptcy(dispute) || dispute.bankruptcyChapter != 13 || !dispute.firstDelinquency) {
        return std::nullopt;
    }
    // Counted from firstDelinquency, the field that holds the filing date of a bankruptcy.
    return KeptDate(AddYears(*dispute.firstDelinquency, kChapter13PracticeYears));
}

std::u16string LeaveReportRule(const DisputeRecord& dispute) {
    std::u16string rule;
    switch (dispute.kind) {
    case DisputeKind::LatePayment:
        rule = u"A late payment must leave the report 7 years after the payment was late.";
        break;
    case DisputeKind::Collection:
        rule = u"A collection must leave the report 7 years after the end of the 180 days "
               u"that began on the date of first delinquency.";
        break;
    case DisputeKind::ChargeOff:
        rule = u"A charge-off must leave the report 7 years after the end of the 180 days "
               u"that began on the date of first delinquency.";
        break;
    case DisputeKind::Inquiry:
        // Inquiry and personal information return early without kReportingExceptions, as neither
        // is a limit of 1681c(a).
        return u"A hard inquiry leaves the report 2 years after it was made, as the bureaus do.";
    case DisputeKind::PersonalInformation:
        return u"Personal information has no reporting period: dispute it whenever it is "
               u"wrong.";
    case DisputeKind::PublicRecord:
        rule = IsBankruptcy(dispute)
                   ? u"A bankruptcy of any chapter must leave the report 10 years after the date "
                     u"it was filed (the order for relief), and the bureaus remove a chapter 13 "
                     u"after 7 years by their own practice."
                   : u"A public record must leave the report 7 years after the date it was "
                     u"entered.";
        break;
    case DisputeKind::Judgment:
        rule = u"A judgment must leave the report 7 years after the date it was entered, or "
               u"when the limitation period ends if that is later.";
        break;
    case DisputeKind::PaidTaxLien:
        rule = u"A paid tax lien must leave the report 7 years after the date it was paid.";
        break;
    case DisputeKind::Other:
        rule = u"A negative item must leave the report 7 years after the date of first "
               u"delinquency.";
        break;
    }
    return rule + u" " + kReportingExceptions;
}

bool IsPastReportingPeriod(const DisputeRecord& dispute, const CalendarDate& today) {
    if (dispute.status == DisputeStatus::Deleted) {
        return false;
    }
    const std::optional<CalendarDate> leave = LeaveReportDate(dispute);
    // The leave date itself already counts as past.
    return leave && !Before(today, *leave);
}

std::u16string ReportingNotice(const DisputeRecord& dispute, const CalendarDate& today) {
    // The law's period is checked first, so a chapter 13 past 10 years gets the past notice, not
    // the bureaus' usual removal.
    if (IsPastReportingPeriod(dispute, today)) {
        return dispute.kind == DisputeKind::Judgment ? kPastUnlessLimitationLonger
                                                     : kPastReportingPeriod;
    }
    const std::optional<CalendarDate> usual = UsualRemovalDate(dispute);
    if (dispute.status != DisputeStatus::Deleted && usual && !Before(today, *usual)) {
        return kUsuallyRemovedBy + DateText(usual);
    }
    return {};
}

} // namespace tallivant::disputes
