#include "disputes/logic/DisputeDates.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <tuple>

namespace {

using namespace std::chrono;

year_month_day YmdOf(const CalendarDate& date) {
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}};
}

CalendarDate DateOf(const year_month_day& ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

constexpr int kDaysToAnswer = 30;
constexpr int kLongerDaysToAnswer = 45;
// The 180 days that begin on the first delinquency of a collection or charge-off.
constexpr int kDaysBeforeCollectionPeriod = 180;

// A counted date, when the calendar the tracker keeps (to 9999-12-31) has it.
std::optional<CalendarDate> KeptDate(const CalendarDate& date) {
    return IsCalendarDate(date) ? std::optional<CalendarDate>(date) : std::nullopt;
}

std::optional<CalendarDate> CountedLeaveDate(const DisputeRecord& dispute) {
    if (!IsNegative(dispute.kind) || !dispute.firstDelinquency) {
        return std::nullopt;
    }
    const CalendarDate& from = *dispute.firstDelinquency;
    switch (dispute.kind) {
    case DisputeKind::Collection:
    case DisputeKind::ChargeOff:
        return AddYears(AddDays(from, kDaysBeforeCollectionPeriod), 7);
    case DisputeKind::Inquiry:
        return AddYears(from, 2);
    case DisputeKind::PublicRecord:
        if (dispute.bankruptcyChapter > 0) {
            return AddYears(from, dispute.bankruptcyChapter == 13 ? 7 : 10);
        }
        return AddYears(from, 7);
    case DisputeKind::LatePayment:
    case DisputeKind::PersonalInformation:
    case DisputeKind::Other:
        break;
    }
    return AddYears(from, 7);
}

} // namespace

CalendarDate AddDays(const CalendarDate& date, int days) {
    return DateOf(year_month_day{sys_days{YmdOf(date)} + std::chrono::days{days}});
}

CalendarDate AddYears(const CalendarDate& date, int years) {
    year_month_day moved = YmdOf(date) + std::chrono::years{years};
    if (!moved.ok()) {
        moved = year_month_day_last{moved.year(), month_day_last{moved.month()}};
    }
    return DateOf(moved);
}

CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int DaysToAnswer(const DisputeRecord& dispute) {
    return dispute.afterFreeAnnualReport || dispute.moreInformationLater ? kLongerDaysToAnswer
                                                                         : kDaysToAnswer;
}

std::optional<CalendarDate> DueDate(const DisputeRecord& dispute) {
    if (dispute.dueDateSet) {
        return dispute.dueDateSet;
    }
    const std::optional<CalendarDate>& from =
        dispute.dateReceived ? dispute.dateReceived : dispute.dateSent;
    if (!from) {
        return std::nullopt;
    }
    return KeptDate(AddDays(*from, DaysToAnswer(dispute)));
}

bool IsOverdue(const DisputeRecord& dispute, const CalendarDate& today) {
    if (dispute.status != DisputeStatus::Sent && dispute.status != DisputeStatus::NoAnswer) {
        return false;
    }
    const std::optional<CalendarDate> due = DueDate(dispute);
    return due && Before(*due, today);
}

std::size_t OverdueCount(const DisputeCollection& disputes, const CalendarDate& today) {
    return static_cast<std::size_t>(
        std::count_if(disputes.begin(), disputes.end(),
                      [&today](const DisputeRecord& d) { return IsOverdue(d, today); }));
}

std::u16string OverdueSentence(std::size_t count) {
    if (count == 0) {
        return {};
    }
    std::u16string text;
    for (char c : std::to_string(count)) {
        text += static_cast<char16_t>(c);
    }
    text += count == 1 ? u" dispute has had" : u" disputes have had";
    text += u" no answer for more than 30 days";
    return text;
}

bool IsNegative(DisputeKind kind) {
    return kind != DisputeKind::PersonalInformation;
}

std::optional<CalendarDate> LeaveReportDate(const DisputeRecord& dispute) {
    const std::optional<CalendarDate> date = CountedLeaveDate(dispute);
    return date ? KeptDate(*date) : std::nullopt;
}

std::u16string LeaveReportRule(const DisputeRecord& dispute) {
    switch (dispute.kind) {
    case DisputeKind::LatePayment:
        return u"A late payment must leave the report 7 years after the payment was late.";
    case DisputeKind::Collection:
        return u"A collection must leave the report 7 years after the end of the 180 days "
               u"that began on the date of first delinquency.";
    case DisputeKind::ChargeOff:
        return u"A charge-off must leave the report 7 years after the end of the 180 days "
               u"that began on the date of first delinquency.";
    case DisputeKind::Inquiry:
        return u"A hard inquiry leaves the report 2 years after it was made, as the bureaus "
               u"do.";
    case DisputeKind::PersonalInformation:
        return u"Personal information has no reporting period: dispute it whenever it is "
               u"wrong.";
    case DisputeKind::PublicRecord:
        if (dispute.bankruptcyChapter == 13) {
            return u"A chapter 13 bankruptcy leaves the report 7 years after it was filed, as "
                   u"the bureaus do.";
        }
        if (dispute.bankruptcyChapter > 0) {
            return u"A bankruptcy must leave the report 10 years after it was filed.";
        }
        break;
    case DisputeKind::Other:
        break;
    }
    return u"A negative item must leave the report 7 years after the date of first "
           u"delinquency.";
}

bool IsPastReportingPeriod(const DisputeRecord& dispute, const CalendarDate& today) {
    if (dispute.status == DisputeStatus::Deleted) {
        return false;
    }
    const std::optional<CalendarDate> leave = LeaveReportDate(dispute);
    return leave && !Before(today, *leave);
}
