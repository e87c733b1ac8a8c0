#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

DisputeRecord Sent(DisputeStatus status, std::optional<CalendarDate> sent,
                   std::optional<CalendarDate> received = std::nullopt) {
    DisputeRecord dispute;
    dispute.status = status;
    dispute.dateSent = sent;
    dispute.dateReceived = received;
    return dispute;
}

DisputeRecord Item(DisputeKind kind, std::optional<CalendarDate> from, int chapter = 0) {
    DisputeRecord dispute;
    dispute.kind = kind;
    dispute.firstDelinquency = from;
    dispute.bankruptcyChapter = chapter;
    return dispute;
}

// Worked by hand on a calendar: 30 days run over month ends and February 29,
// 45 days over a year end, the date received counts before the date sent, and
// a date the user set wins.
TEST(DisputeDatesTest, DueDatesCountThirtyOrFortyFiveDaysFromReceiptOrSending) {
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<CalendarDate> due;
    };
    DisputeRecord afterFreeReport = Sent(DisputeStatus::Sent, CalendarDate{2025, 12, 15});
    afterFreeReport.afterFreeAnnualReport = true;
    DisputeRecord moreLater =
        Sent(DisputeStatus::Sent, CalendarDate{2024, 2, 1}, CalendarDate{2024, 2, 10});
    moreLater.moreInformationLater = true;
    DisputeRecord set = Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15});
    set.dueDateSet = CalendarDate{2026, 4, 1};
    const std::vector<Case> cases = {
        {"sent only", Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15}), {{2026, 2, 14}}},
        {"received Jan 31, February of 28 days",
         Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 20}, CalendarDate{2026, 1, 31}),
         {{2026, 3, 2}}},
        {"received Jan 31 of a leap year",
         Sent(DisputeStatus::Sent, CalendarDate{2024, 1, 20}, CalendarDate{2024, 1, 31}),
         {{2024, 3, 1}}},
        {"45 days over the year end", afterFreeReport, {{2026, 1, 29}}},
        {"45 days over February 29", moreLater, {{2024, 3, 26}}},
        {"set by the user", set, {{2026, 4, 1}}},
        {"a draft with no dates", Sent(DisputeStatus::Draft, std::nullopt), std::nullopt},
        {"due on the last day kept",
         Sent(DisputeStatus::Sent, CalendarDate{9999, 12, 1}, CalendarDate{9999, 12, 1}),
         {{9999, 12, 31}}},
        {"due past the last day kept",
         Sent(DisputeStatus::Sent, CalendarDate{9999, 12, 1}, CalendarDate{9999, 12, 2}),
         std::nullopt},
        {"received on the last day kept",
         Sent(DisputeStatus::Sent, CalendarDate{9999, 12, 1}, CalendarDate{9999, 12, 31}),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DueDate(c.dispute), c.due);
    }
}

// At 10 March 2026: due 3 and 9 March are overdue, due on the day is not, and
// neither is an answered dispute, a draft, or a 45-day one that 30 days would
// have made overdue.
TEST(DisputeDatesTest, OverdueCountAndSentenceAtAFixedToday) {
    const CalendarDate today = {2026, 3, 10};
    DisputeRecord fortyFive = Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 25});
    fortyFive.afterFreeAnnualReport = true;
    const DisputeCollection disputes = {
        Sent(DisputeStatus::Sent, CalendarDate{2026, 2, 1}),
        Sent(DisputeStatus::NoAnswer, CalendarDate{2026, 2, 1}, CalendarDate{2026, 2, 8}),
        Sent(DisputeStatus::NoAnswer, CalendarDate{2026, 2, 1}, CalendarDate{2026, 2, 7}),
        Sent(DisputeStatus::Verified, CalendarDate{2026, 1, 1}),
        Sent(DisputeStatus::Draft, CalendarDate{2026, 1, 1}),
        fortyFive,
    };
    const std::vector<bool> overdue = {true, false, true, false, false, false};
    for (std::size_t i = 0; i < disputes.size(); ++i) {
        EXPECT_EQ(IsOverdue(disputes[i], today), overdue[i]) << i;
    }
    EXPECT_EQ(OverdueCount(disputes, today), 2u);
    EXPECT_EQ(OverdueSentence(2), u"2 disputes have had no answer for more than 30 days");
    EXPECT_EQ(OverdueSentence(1), u"1 dispute has had no answer for more than 30 days");
    EXPECT_EQ(OverdueSentence(0), u"");
}

// Worked by hand: 180 days from 29 February 2016 end on 27 August; from
// 15 August 2019 they cross the year end to 11 February 2020, and from
// 5 September 2019 they also cross 29 February 2020 to 3 March. A year count
// from February 29 lands on February 28.
TEST(DisputeDatesTest, LeaveTheReportDatesPerKind) {
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<CalendarDate> leave;
    };
    const std::vector<Case> cases = {
        {"collection from Feb 29", Item(DisputeKind::Collection, {{2016, 2, 29}}), {{2023, 8, 27}}},
        {"collection, 180 days over the year end",
         Item(DisputeKind::Collection, {{2019, 8, 15}}),
         {{2027, 2, 11}}},
        {"charge-off, 180 days over the year end and Feb 29",
         Item(DisputeKind::ChargeOff, {{2019, 9, 5}}),
         {{2027, 3, 3}}},
        {"late payment on Feb 29",
         Item(DisputeKind::LatePayment, {{2016, 2, 29}}),
         {{2023, 2, 28}}},
        {"inquiry on Feb 29", Item(DisputeKind::Inquiry, {{2024, 2, 29}}), {{2026, 2, 28}}},
        {"bankruptcy, chapter 7",
         Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 7),
         {{2025, 6, 30}}},
        {"bankruptcy, chapter 11",
         Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 11),
         {{2025, 6, 30}}},
        {"bankruptcy, chapter 13",
         Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 13),
         {{2022, 6, 30}}},
        {"other public record", Item(DisputeKind::PublicRecord, {{2015, 6, 30}}), {{2022, 6, 30}}},
        {"other", Item(DisputeKind::Other, {{2012, 12, 31}}), {{2019, 12, 31}}},
        {"personal information", Item(DisputeKind::PersonalInformation, {{2015, 6, 30}}),
         std::nullopt},
        {"no date", Item(DisputeKind::Collection, std::nullopt), std::nullopt},
        {"leaving on the last day kept",
         Item(DisputeKind::Other, {{9992, 12, 31}}),
         {{9999, 12, 31}}},
        {"leaving past the last day kept", Item(DisputeKind::Inquiry, {{9999, 12, 31}}),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeaveReportDate(c.dispute), c.leave);
    }
}

TEST(DisputeDatesTest, ARuleSentencePerKindAndPastTheReportingPeriodFromItsLastDay) {
    EXPECT_EQ(LeaveReportRule(Item(DisputeKind::PublicRecord, {}, 13)),
              u"A chapter 13 bankruptcy leaves the report 7 years after it was filed, as the "
              u"bureaus do.");
    EXPECT_EQ(LeaveReportRule(Item(DisputeKind::PublicRecord, {}, 7)),
              u"A bankruptcy must leave the report 10 years after it was filed.");
    EXPECT_EQ(LeaveReportRule(Item(DisputeKind::Collection, {})),
              u"A collection must leave the report 7 years after the end of the 180 days that "
              u"began on the date of first delinquency.");
    for (DisputeKind kind : kDisputeKinds) {
        const std::u16string rule = LeaveReportRule(Item(kind, {}));
        EXPECT_EQ(std::count(rule.begin(), rule.end(), u'.'), 1) << static_cast<int>(kind);
        EXPECT_EQ(rule.back(), u'.');
    }

    DisputeRecord chapter7 = Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 7);
    EXPECT_FALSE(IsPastReportingPeriod(chapter7, {2025, 6, 29}));
    EXPECT_TRUE(IsPastReportingPeriod(chapter7, {2025, 6, 30}));
    chapter7.status = DisputeStatus::Deleted;
    EXPECT_FALSE(IsPastReportingPeriod(chapter7, {2026, 1, 1}));
    EXPECT_FALSE(IsPastReportingPeriod(Item(DisputeKind::PersonalInformation, {{1990, 1, 1}}),
                                       {2026, 1, 1}));
}

TEST(DisputeChecksTest, RefusedDatesEachWithItsBoxAndMessage) {
    const CalendarDate today = {2026, 3, 10};
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<DisputeInputProblem> problem;
    };
    DisputeRecord dueBeforeSent = Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 2});
    dueBeforeSent.dueDateSet = CalendarDate{2026, 3, 1};
    DisputeRecord dueOnSent = dueBeforeSent;
    dueOnSent.dueDateSet = dueOnSent.dateSent;
    DisputeRecord receivedBeforeSent = Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 2});
    receivedBeforeSent.dateReceived = CalendarDate{2026, 3, 1};
    DisputeRecord receivedOnSent = receivedBeforeSent;
    receivedOnSent.dateReceived = receivedOnSent.dateSent;
    const auto chapter = [](int number) {
        return Item(DisputeKind::PublicRecord, {{2020, 1, 1}}, number);
    };
    const DisputeInputProblem noSuchChapter{DisputeField::BankruptcyChapter, kNoSuchChapter};
    const std::vector<Case> cases = {
        {"an empty draft", DisputeRecord{}, std::nullopt},
        {"sent today", Sent(DisputeStatus::Sent, today), std::nullopt},
        {"sent tomorrow", Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 11}),
         DisputeInputProblem{DisputeField::DateSent, u"The date sent cannot be after today."}},
        {"due before sent", dueBeforeSent,
         DisputeInputProblem{DisputeField::DueDate,
                             u"The response due date cannot be before the date sent."}},
        {"due on the day sent", dueOnSent, std::nullopt},
        {"received before sent", receivedBeforeSent,
         DisputeInputProblem{DisputeField::DateReceived,
                             u"The date received cannot be before the date sent."}},
        {"received on the day sent", receivedOnSent, std::nullopt},
        {"no chapter", chapter(0), std::nullopt},
        {"chapter 1", chapter(1), noSuchChapter},
        {"chapter 7", chapter(7), std::nullopt},
        {"chapter 9", chapter(9), noSuchChapter},
        {"chapter 11", chapter(11), std::nullopt},
        {"chapter 12", chapter(12), std::nullopt},
        {"chapter 13", chapter(13), std::nullopt},
        {"chapter 15", chapter(15), noSuchChapter},
        {"delinquent tomorrow", Item(DisputeKind::Collection, {{2026, 3, 11}}),
         DisputeInputProblem{DisputeField::FirstDelinquency,
                             u"The date of first delinquency cannot be after today."}},
        {"delinquent before 1950", Item(DisputeKind::Collection, {{1949, 12, 31}}),
         DisputeInputProblem{DisputeField::FirstDelinquency,
                             u"The date of first delinquency cannot be before 1950."}},
        {"delinquent on the first day of 1950", Item(DisputeKind::Collection, {{1950, 1, 1}}),
         std::nullopt},
        {"received so late the answer is due past 9999",
         Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 1}, CalendarDate{9999, 12, 31}),
         DisputeInputProblem{DisputeField::DateReceived, kDueAfterLastDate}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckDispute(c.dispute, today), c.problem);
    }
}

TEST(DisputeChecksTest, ALetterNeedsOneRecipientAndEveryReason) {
    DisputeRecord a;
    a.recipient = u"Experian";
    a.reason = u"Not my account.";
    DisputeRecord b = a;
    b.reason = u" \n";
    DisputeRecord c = a;
    c.recipient = u"Equifax";
    EXPECT_EQ(WhyNoLetter({&a}), u"");
    EXPECT_EQ(WhyNoLetter({}), u"Select the disputes the letter is about.");
    EXPECT_EQ(WhyNoLetter({&a, &c}),
              u"A letter goes to one recipient: select disputes sent to the same one.");
    EXPECT_EQ(WhyNoLetter({&a, &b}),
              u"A letter needs what is wrong with each item: edit the disputes that leave it "
              u"empty.");
}

TEST(DisputeTextsTest, ChoicesAsTheTrackerShowsThem) {
    std::vector<std::u16string> statuses;
    for (DisputeStatus status : kDisputeStatuses) {
        statuses.push_back(StatusText(status));
    }
    EXPECT_EQ(statuses,
              (std::vector<std::u16string>{u"Draft", u"Sent", u"Answered: corrected",
                                           u"Answered: deleted", u"Answered: verified as accurate",
                                           u"Answered: frivolous", u"No answer"}));
    EXPECT_EQ(ItemText(Item(DisputeKind::PublicRecord, {}, 13)), u"Bankruptcy, chapter 13");
    EXPECT_EQ(ItemText(Item(DisputeKind::ChargeOff, {})), u"Charge-off");
    EXPECT_EQ(DateText(CalendarDate{2026, 3, 5}), u"2026-03-05");
    EXPECT_EQ(DateText(std::nullopt), u"");
}

} // namespace
