/*
 * Checks the dispute tracker's date and text logic against dates worked by hand: answer due dates,
 * business-day counting over federal holidays, overdue status and its summary sentence, the note
 * that explains a due date, the dates an item leaves the report, reporting notices and rules,
 * refused input, the conditions for writing a letter, and display texts. Two helpers build
 * DisputeRecord values with only the fields a case needs, so every other field keeps its default.
 * Most tests are tables of cases whose name is passed to SCOPED_TRACE, so a failing EXPECT_EQ
 * reports which row broke. An absent date is std::nullopt throughout, and the functions that count
 * a date also return std::nullopt when there is nothing to count or the result falls past
 * 9999-12-31.
 */
#include "disputes/logic/DisputeDates.h"
#include "disputes/logic/BusinessDays.h"
#include "disputes/logic/DisputeChecks.h"
#include "disputes/logic/DisputeTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

// Builds a dispute that has only a status, a date sent and an optional date received. Method,
// recipient and kind stay at their defaults, and the expected dates show that the default method
// is counted as mail.
DisputeRecord Sent(DisputeStatus status, std::optional<CalendarDate> sent,
                   std::optional<CalendarDate> received = std::nullopt) {
    DisputeRecord dispute;
    dispute.status = status;
    dispute.dateSent = sent;
    dispute.dateReceived = received;
    return dispute;
}

// Builds an item with only a kind, the date its reporting period counts from and a bankruptcy
// chapter. Chapter 0 is the default and stands for no chapter, which CheckDispute accepts.
DisputeRecord Item(DisputeKind kind, std::optional<CalendarDate> from, int chapter = 0) {
    DisputeRecord dispute;
    dispute.kind = kind;
    dispute.firstDelinquency = from;
    dispute.bankruptcyChapter = chapter;
    return dispute;
}

// Worked by hand on a calendar. A letter sent by mail is taken as received 5
// days later, one sent online on the day; 30 days run over month ends and
// February 29, 45 over a year end; more information sent after the first 30
// days keeps 30, sent on their last day or on a day not known gives 45; a
// creditor has no due date for the kinds the rule leaves out; a date the user
// set wins.
TEST(DisputeDatesTest, DueDatesCountFromTheDayTheRecipientReceivedTheDispute) {
    // due is optional because several kinds sent to a creditor, and a draft with no dates, get no
    // due date at all.
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<CalendarDate> due;
    };
    // Sent online on Jan 15, the record counts from that day, so 30 days later is Feb 14. By mail
    // it counts from Jan 20 instead.
    DisputeRecord online = Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15});
    online.method = SendMethod::Online;
    // Sent Dec 15 2025: the mail adds 5 days to reach Dec 20, then 45 days run 11 to Dec 31, 31
    // through January and 3 into February, ending Feb 3.
    DisputeRecord afterFreeReport = Sent(DisputeStatus::Sent, CalendarDate{2025, 12, 15});
    afterFreeReport.afterFreeAnnualReport = true;
    // Received Feb 10 2024. Day 30 is Mar 11, because 19 days reach Feb 29 and 11 more follow. The
    // 45-day end is Mar 26. The two copies below place the extra information on day 30 and on day
    // 31.
    DisputeRecord moreLater =
        Sent(DisputeStatus::Sent, CalendarDate{2024, 2, 1}, CalendarDate{2024, 2, 10});
    moreLater.moreInformationLater = true;
    DisputeRecord moreOnDay30 = moreLater;
    moreOnDay30.moreInformationSent = CalendarDate{2024, 3, 11};
    DisputeRecord moreOnDay31 = moreLater;
    moreOnDay31.moreInformationSent = CalendarDate{2024, 3, 12};
    DisputeRecord set = Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15});
    set.dueDateSet = CalendarDate{2026, 4, 1};
    // The default kind is replaced per case, and receipt is fixed at Jan 20, so every covered kind
    // is due Jan 20 plus 30, which is Feb 19. Any recipient name that is not a bureau's makes the
    // record go to a creditor.
    const auto toCreditor = [](DisputeKind kind) {
        DisputeRecord d =
            Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15}, CalendarDate{2026, 1, 20});
        d.recipient = u"Acme Bank";
        d.kind = kind;
        return d;
    };
    // A date set by the user outranks the rule that gives a creditor inquiry no due date.
    DisputeRecord inquirySet = toCreditor(DisputeKind::Inquiry);
    inquirySet.dueDateSet = CalendarDate{2026, 3, 1};
    // The bureau written as one word still counts as a bureau, so the inquiry gets the ordinary
    // 30-day date.
    DisputeRecord toBureau = toCreditor(DisputeKind::Inquiry);
    toBureau.recipient = u"TransUnion";
    const std::vector<Case> cases = {
        {"sent by mail only",
         Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15}),
         {{2026, 2, 19}}},
        {"sent online", online, {{2026, 2, 14}}},
        {"received Jan 31, February of 28 days",
         Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 20}, CalendarDate{2026, 1, 31}),
         {{2026, 3, 2}}},
        {"received Jan 31 of a leap year",
         Sent(DisputeStatus::Sent, CalendarDate{2024, 1, 20}, CalendarDate{2024, 1, 31}),
         {{2024, 3, 1}}},
        {"45 days from the mail's arrival over the year end", afterFreeReport, {{2026, 2, 3}}},
        {"more information on a day not known: 45 over February 29", moreLater, {{2024, 3, 26}}},
        {"more information on the 30th day", moreOnDay30, {{2024, 3, 26}}},
        {"more information after the 30 days", moreOnDay31, {{2024, 3, 11}}},
        {"set by the user", set, {{2026, 4, 1}}},
        {"a draft with no dates", Sent(DisputeStatus::Draft, std::nullopt), std::nullopt},
        {"to a creditor: a collection", toCreditor(DisputeKind::Collection), {{2026, 2, 19}}},
        {"to a creditor: a late payment", toCreditor(DisputeKind::LatePayment), {{2026, 2, 19}}},
        {"to a creditor: an inquiry", toCreditor(DisputeKind::Inquiry), std::nullopt},
        {"to a creditor: personal information", toCreditor(DisputeKind::PersonalInformation),
         std::nullopt},
        {"to a creditor: a judgment", toCreditor(DisputeKind::Judgment), std::nullopt},
        {"to a creditor: an inquiry with a due date set", inquirySet, {{2026, 3, 1}}},
        {"to a bureau, named without its space: an inquiry", toBureau, {{2026, 2, 19}}},
        {"due on the last day kept",
         Sent(DisputeStatus::Sent, CalendarDate{9999, 12, 1}, CalendarDate{9999, 12, 1}),
         {{9999, 12, 31}}},
        {"due past the last day kept",
         Sent(DisputeStatus::Sent, CalendarDate{9999, 12, 1}, CalendarDate{9999, 12, 2}),
         std::nullopt},
    };
    // Each case runs alone, and SCOPED_TRACE names the row in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DueDate(c.dispute), c.due);
    }
}

// Worked by hand on a 2021-2027 calendar: Saturdays, Sundays and the federal
// holidays (kept on the Friday before a Saturday one and the Monday after a
// Sunday one) are not business days.
TEST(DisputeDatesTest, FiveBusinessDaysPassWeekendsAndHolidays) {
    // fifth is the date that AddBusinessDays returns after counting 5 business days forward, not
    // counting the start day.
    struct Case {
        const char* what;
        CalendarDate from;
        CalendarDate fifth;
    };
    // Traced: from Saturday Feb 14, Monday Feb 16 is the third Monday and is skipped, so the count
    // runs 17, 18, 19, 20 and then Monday the 23rd. From Thursday Dec 24, the count skips Friday
    // Dec 25 and Friday Jan 1 and lands on Monday Jan 4.
    const Case cases[] = {
        {"a plain week, from a Thursday", {2026, 2, 19}, {2026, 2, 26}},
        {"from a Saturday over Washington's Birthday", {2026, 2, 14}, {2026, 2, 23}},
        {"over Thanksgiving", {2026, 11, 25}, {2026, 12, 3}},
        {"over Christmas and New Year's Day into the next year", {2026, 12, 24}, {2027, 1, 4}},
        {"Independence Day on a Saturday, kept on the Friday", {2026, 7, 2}, {2026, 7, 10}},
        {"New Year's Day on a Saturday, kept on December 31", {2021, 12, 30}, {2022, 1, 7}},
        {"Juneteenth on a Sunday, kept on the Monday", {2022, 6, 17}, {2022, 6, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AddBusinessDays(c.from, 5), c.fifth);
    }
    // In 2026 these are the third Monday of January, the last Monday of May, the first Monday of
    // September, the second Monday of October and November 11, which falls on a Wednesday.
    for (CalendarDate holiday :
         {CalendarDate{2026, 1, 19}, CalendarDate{2026, 5, 25}, CalendarDate{2026, 9, 7},
          CalendarDate{2026, 10, 12}, CalendarDate{2026, 11, 11}}) {
        // The date is streamed as ISO text, so a failure shows which holiday was wrong.
        EXPECT_TRUE(IsFederalHoliday(holiday)) << IsoDateText(holiday);
        EXPECT_FALSE(IsBusinessDay(holiday)) << IsoDateText(holiday);
    }
    // The Tuesday after the January holiday is a plain business day, which shows that only the
    // holiday itself is removed.
    EXPECT_TRUE(IsBusinessDay({2026, 1, 20}));
    // From Dec 27 9999 at most 4 days remain in the range the code keeps, so a fifth business day
    // cannot exist and the result is std::nullopt.
    EXPECT_EQ(AddBusinessDays({9999, 12, 27}, 5), std::nullopt);
}

// Received Monday 26 January 2026: 30 days end Wednesday 25 February, and the
// results may come up to Wednesday 4 March; 45 days end Thursday 12 March,
// results by Thursday 19 March. Overdue only from the day after, and only
// while the dispute waits for an answer.
TEST(DisputeDatesTest, OverdueOnlyAfterTheResultsMayHaveCome) {
    // Every case is received on Monday Jan 26 2026. Setting longer to true sets
    // afterFreeAnnualReport, which turns the 30-day rule into the 45-day one.
    const auto waiting = [](DisputeStatus status, bool longer) {
        DisputeRecord d = Sent(status, CalendarDate{2026, 1, 22}, CalendarDate{2026, 1, 26});
        d.afterFreeAnnualReport = longer;
        return d;
    };
    struct Case {
        const char* what;
        DisputeRecord dispute;
        CalendarDate today;
        bool overdue;
    };
    // Mar 1 2026 is a Sunday. The results window runs Mar 2 to 6, so Friday is still in time and
    // Saturday the 7th is overdue.
    DisputeRecord set = waiting(DisputeStatus::Sent, false);
    set.dueDateSet = CalendarDate{2026, 3, 1};
    // The boundary is the end of the results window, not the due date. The due date itself, Feb
    // 25, and the window's last day, Mar 4, are both in time. Only Sent and NoAnswer count as
    // waiting for an answer.
    const std::vector<Case> cases = {
        {"the due date", waiting(DisputeStatus::Sent, false), {2026, 2, 25}, false},
        {"the results' last day", waiting(DisputeStatus::Sent, false), {2026, 3, 4}, false},
        {"the day after", waiting(DisputeStatus::Sent, false), {2026, 3, 5}, true},
        {"marked as having no answer", waiting(DisputeStatus::NoAnswer, false), {2026, 3, 5}, true},
        {"answered", waiting(DisputeStatus::Verified, false), {2026, 3, 5}, false},
        {"a draft", waiting(DisputeStatus::Draft, false), {2026, 3, 5}, false},
        {"45 days, where 30 would be overdue",
         waiting(DisputeStatus::Sent, true),
         {2026, 3, 19},
         false},
        {"45 days, the day after", waiting(DisputeStatus::Sent, true), {2026, 3, 20}, true},
        {"set on a Sunday: results by Friday", set, {2026, 3, 6}, false},
        {"set on a Sunday: the Saturday after", set, {2026, 3, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsOverdue(c.dispute, c.today), c.overdue);
    }
    // ResultsDueDate returns the end of the window that IsOverdue measures against: Mar 12 plus 5
    // business days is Mar 19.
    EXPECT_EQ(ResultsDueDate(waiting(DisputeStatus::Sent, true)), (CalendarDate{2026, 3, 19}));

    struct Sentence {
        DisputeCollection disputes;
        std::u16string text;
    };
    // On Mar 20 all three kinds of waiting dispute are overdue. The 30-day window ended Mar 4, the
    // 45-day window Mar 19, and the set date's window Mar 6.
    const CalendarDate today = {2026, 3, 20};
    const DisputeRecord thirty = waiting(DisputeStatus::NoAnswer, false);
    const DisputeRecord fortyFive = waiting(DisputeStatus::Sent, true);
    // The counts are grouped by rule in a fixed order of 30 days, 45 days and then the date set,
    // whatever order the disputes come in. One dispute reads "1 dispute has", more read "disputes
    // have", and a collection with nothing overdue gives an empty string.
    const Sentence sentences[] = {
        {{}, u""},
        {{waiting(DisputeStatus::Verified, false)}, u""},
        {{thirty}, u"1 dispute has had no answer for more than 30 days"},
        {{fortyFive, fortyFive}, u"2 disputes have had no answer for more than 45 days"},
        {{fortyFive, thirty, set, fortyFive},
         u"4 disputes have had no answer in time: 1 for more than 30 days, 2 for more than 45 "
         u"days, 1 by the due date set"},
        {{set}, u"1 dispute has had no answer by the due date set"},
    };
    for (const Sentence& s : sentences) {
        EXPECT_EQ(OverdueSentence(s.disputes, today), s.text);
    }
    // OverdueCount totals the overdue disputes of every rule: one of each here, so 3.
    EXPECT_EQ(OverdueCount({fortyFive, thirty, set}, today), 3u);
}

TEST(DisputeDatesTest, TheNoteSaysHowTheDueDateIsCounted) {
    // Mailed Jan 15 is counted from Jan 20 and due Feb 19. The window is Feb 20, 23, 24, 25 and
    // 26, so the dispute is overdue from Feb 26 onward per the note's wording.
    DisputeRecord mailed = Sent(DisputeStatus::Sent, CalendarDate{2026, 1, 15});
    DisputeRecord received = mailed;
    // A known receipt date of Jan 21 replaces the 5 days for mail. The answer is due Feb 20, and
    // the window ends Feb 27.
    received.dateReceived = CalendarDate{2026, 1, 21};
    // Online, the answer is due Saturday Feb 14. The window skips the Monday holiday on the 16th
    // and ends Feb 23.
    DisputeRecord online = mailed;
    online.method = SendMethod::Online;
    DisputeRecord set = received;
    set.dueDateSet = CalendarDate{2026, 3, 1};
    // The charge-off kind is covered when sent directly, so the note counts normally and then adds
    // the address condition.
    DisputeRecord toCreditor = mailed;
    toCreditor.recipient = u"Acme Bank";
    toCreditor.kind = DisputeKind::ChargeOff;
    DisputeRecord inquiryToCreditor = toCreditor;
    inquiryToCreditor.kind = DisputeKind::Inquiry;
    // Shared middle sentence. Each case appends the date that ends its window and the closing
    // words.
    const std::u16string results = u" The results may come up to 5 business days after that: "
                                   u"with none by ";
    // Appended only when the recipient is a creditor and the kind is one the direct rule covers.
    const std::u16string address =
        u"A creditor or collector must answer in this time only a dispute sent to the address "
        u"it gives for disputes, or to any of its business addresses when it gives none.";
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::u16string note;
    };
    // A default record has no date to count from and gets an empty note rather than a sentence.
    const std::vector<Case> cases = {
        {"nothing to count from", DisputeRecord{}, u""},
        {"mailed", mailed,
         u"Counted from the date sent plus 5 days for the mail, 2026-01-20 (type the date "
         u"received if you know it). The answer is due 30 days later, on 2026-02-19." +
             results + u"2026-02-26, the dispute is overdue."},
        {"received", received,
         u"Counted from the date received, 2026-01-21. The answer is due 30 days later, on "
         u"2026-02-20." +
             results + u"2026-02-27, the dispute is overdue."},
        {"online", online,
         u"Counted from the date sent, 2026-01-15. The answer is due 30 days later, on "
         u"2026-02-14." +
             results + u"2026-02-23, the dispute is overdue."},
        {"due date set", set,
         u"The answer is due on the date set, 2026-03-01." + results +
             u"2026-03-06, the dispute is overdue."},
        {"to a creditor", toCreditor,
         u"Counted from the date sent plus 5 days for the mail, 2026-01-20 (type the date "
         u"received if you know it). The answer is due 30 days later, on 2026-02-19." +
             results + u"2026-02-26, the dispute is overdue. " + address},
        {"an inquiry to a creditor", inquiryToCreditor,
         u"A creditor or collector need not investigate a dispute of personal information, an "
         u"inquiry or a public record sent to it directly: dispute it with the bureaus, which "
         u"must. No due date is counted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AnswerClockNote(c.dispute), c.note);
    }
    // covered keeps the order of kDisputeKinds, so the comparison below also checks that order.
    std::vector<DisputeKind> covered;
    for (DisputeKind kind : kDisputeKinds) {
        if (DirectDisputeCovers(kind)) {
            covered.push_back(kind);
        }
    }
    EXPECT_EQ(covered, (std::vector{DisputeKind::LatePayment, DisputeKind::Collection,
                                    DisputeKind::ChargeOff, DisputeKind::Other}));
}

// Worked by hand: 180 days from 29 February 2016 end on 27 August; from
// 15 August 2019 they cross the year end to 11 February 2020, and from
// 5 September 2019 they also cross 29 February 2020 to 3 March. A year count
// from February 29 lands on February 28. A bankruptcy of any chapter leaves
// after 10 years; the bureaus' 7 for a chapter 13 is a date of its own.
TEST(DisputeDatesTest, LeaveTheReportDatesPerKind) {
    // usually is filled only for a chapter 13 bankruptcy, the only case that has a practice date
    // apart from the law's date.
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<CalendarDate> leave;
        std::optional<CalendarDate> usually = std::nullopt;
    };
    // Traced for the first row: after Feb 29 2016, March through July add 153 days and Aug 27
    // brings the count to 180. Adding 7 years gives Aug 27 2023. A year count that starts on Feb
    // 29 and lands in a year without one falls back to Feb 28.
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
        {"bankruptcy, chapter 13 filed on Feb 29",
         Item(DisputeKind::PublicRecord, {{2016, 2, 29}}, 13),
         {{2026, 2, 28}},
         {{2023, 2, 28}}},
        {"other public record", Item(DisputeKind::PublicRecord, {{2015, 6, 30}}), {{2022, 6, 30}}},
        {"judgment entered on the year's last day",
         Item(DisputeKind::Judgment, {{2018, 12, 31}}),
         {{2025, 12, 31}}},
        {"tax lien paid on Feb 29",
         Item(DisputeKind::PaidTaxLien, {{2020, 2, 29}}),
         {{2027, 2, 28}}},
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
    // Both functions are checked on every row, so any kind other than chapter 13 must give no
    // usual removal date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeaveReportDate(c.dispute), c.leave);
        EXPECT_EQ(UsualRemovalDate(c.dispute), c.usually);
    }
}

// A chapter 13 filed 30 June 2015: the bureaus usually remove it by 30 June
// 2022, the law by 30 June 2025; only then is it past its reporting period.
TEST(DisputeDatesTest, ReportingNoticesAndTheRuleOfEachKind) {
    // Filed Jun 30 2015: 7 years lead to the bureaus' usual date of Jun 30 2022, and 10 years to
    // the law's date of Jun 30 2025.
    const DisputeRecord chapter13 = Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 13);
    DisputeRecord deleted = chapter13;
    deleted.status = DisputeStatus::Deleted;
    const std::u16string usually = u"the bureaus usually remove it by 2022-06-30";
    struct Case {
        const char* what;
        DisputeRecord dispute;
        CalendarDate today;
        std::u16string notice;
    };
    // Each notice starts on its date, not the day after. A deleted item gets no notice at all, and
    // a chapter 7 shows nothing at 7 years because its period is 10.
    const std::vector<Case> cases = {
        {"chapter 13 before the bureaus' date", chapter13, {2022, 6, 29}, u""},
        {"chapter 13 on the bureaus' date", chapter13, {2022, 6, 30}, usually},
        {"chapter 13 the day before the law's date", chapter13, {2025, 6, 29}, usually},
        {"chapter 13 on the law's date", chapter13, {2025, 6, 30}, u"past its reporting period"},
        {"chapter 13 deleted", deleted, {2024, 1, 1}, u""},
        {"chapter 7 at 7 years",
         Item(DisputeKind::PublicRecord, {{2015, 6, 30}}, 7),
         {2023, 1, 1},
         u""},
        {"judgment at 7 years",
         Item(DisputeKind::Judgment, {{2015, 6, 30}}),
         {2022, 6, 30},
         u"past its reporting period unless the limitation period is longer"},
        {"paid tax lien at 7 years",
         Item(DisputeKind::PaidTaxLien, {{2015, 6, 30}}),
         {2022, 6, 30},
         u"past its reporting period"},
        {"personal information",
         Item(DisputeKind::PersonalInformation, {{1990, 1, 1}}),
         {2026, 1, 1},
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReportingNotice(c.dispute, c.today), c.notice);
    }

    // The leading space lets this sentence be appended directly after a rule's closing full stop.
    const std::u16string exceptions =
        u" These limits do not bind a report for credit or life insurance of $150,000 or more, "
        u"or for a job paying $75,000 a year or more.";
    struct Rule {
        DisputeRecord dispute;
        std::u16string rule;
        std::u16string dateLabel;
    };
    // The date label follows the kind, and for a public record also the chapter. A chapter makes
    // it a bankruptcy, labelled "Date filed", while a public record without one is "Date entered".
    // Kinds with no date of their own keep "Date of first delinquency".
    const std::vector<Rule> rules = {
        {Item(DisputeKind::PublicRecord, {}, 13),
         u"A bankruptcy of any chapter must leave the report 10 years after the date it was "
         u"filed (the order for relief), and the bureaus remove a chapter 13 after 7 years by "
         u"their own practice." +
             exceptions,
         u"Date filed"},
        {Item(DisputeKind::Judgment, {}),
         u"A judgment must leave the report 7 years after the date it was entered, or when the "
         u"limitation period ends if that is later." +
             exceptions,
         u"Date entered"},
        {Item(DisputeKind::PaidTaxLien, {}),
         u"A paid tax lien must leave the report 7 years after the date it was paid." + exceptions,
         u"Date paid"},
        {Item(DisputeKind::PublicRecord, {}),
         u"A public record must leave the report 7 years after the date it was entered." +
             exceptions,
         u"Date entered"},
        {Item(DisputeKind::Collection, {}),
         u"A collection must leave the report 7 years after the end of the 180 days that began "
         u"on the date of first delinquency." +
             exceptions,
         u"Date of first delinquency"},
        {Item(DisputeKind::Inquiry, {}),
         u"A hard inquiry leaves the report 2 years after it was made, as the bureaus do.",
         u"Date of first delinquency"},
        {Item(DisputeKind::PersonalInformation, {}),
         u"Personal information has no reporting period: dispute it whenever it is wrong.",
         u"Date of first delinquency"},
    };
    for (const Rule& r : rules) {
        EXPECT_EQ(LeaveReportRule(r.dispute), r.rule);
        EXPECT_EQ(ReportDateLabel(r.dispute.kind, r.dispute.bankruptcyChapter), r.dateLabel);
    }
    // The exceptions are named once, and only beside the law's own limits.
    for (DisputeKind kind : kDisputeKinds) {
        // Every kind is built with no date, which shows that the rule text depends only on kind
        // and chapter.
        const std::u16string rule = LeaveReportRule(Item(kind, {}));
        // Inquiries and personal information are the two kinds whose text does not come from the
        // statute's limits.
        const bool law = kind != DisputeKind::Inquiry && kind != DisputeKind::PersonalInformation;
        EXPECT_EQ(rule.ends_with(exceptions), law) << static_cast<int>(kind);
        // If find and rfind agree, the amount appears at most once, and it may also be absent.
        EXPECT_EQ(rule.find(u"$150,000"), rule.rfind(u"$150,000"));
    }
}

TEST(DisputeChecksTest, RefusedDatesEachWithItsBoxAndMessage) {
    // A fixed today of Mar 10 2026, so that "after today" means Mar 11 or later.
    const CalendarDate today = {2026, 3, 10};
    struct Case {
        const char* what;
        DisputeRecord dispute;
        std::optional<DisputeInputProblem> problem;
    };
    // Dates equal to the date sent are accepted, and only strictly earlier dates are refused. The
    // copies below move each date onto the day sent.
    DisputeRecord dueBeforeSent = Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 2});
    dueBeforeSent.dueDateSet = CalendarDate{2026, 3, 1};
    DisputeRecord dueOnSent = dueBeforeSent;
    dueOnSent.dueDateSet = dueOnSent.dateSent;
    DisputeRecord receivedBeforeSent = Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 2});
    receivedBeforeSent.dateReceived = CalendarDate{2026, 3, 1};
    DisputeRecord receivedOnSent = receivedBeforeSent;
    receivedOnSent.dateReceived = receivedOnSent.dateSent;
    // Chapters 7, 11, 12 and 13 and chapter 0 (none) are accepted, and any other number gets
    // kNoSuchChapter.
    const auto chapter = [](int number) {
        return Item(DisputeKind::PublicRecord, {{2020, 1, 1}}, number);
    };
    const DisputeInputProblem noSuchChapter{DisputeField::BankruptcyChapter, kNoSuchChapter};
    DisputeRecord moreBefore = Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 2});
    moreBefore.moreInformationLater = true;
    moreBefore.moreInformationSent = CalendarDate{2026, 3, 1};
    DisputeRecord moreTomorrow = moreBefore;
    moreTomorrow.moreInformationSent = CalendarDate{2026, 3, 11};
    // CheckDispute returns at most one problem. It pairs the field to mark with its message, and
    // the message names the date the way the kind labels it: "date entered" for a judgment, "date
    // filed" for a bankruptcy. The year limit keeps Jan 1 1950 and refuses any earlier date.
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
        {"a judgment entered tomorrow", Item(DisputeKind::Judgment, {{2026, 3, 11}}),
         DisputeInputProblem{DisputeField::FirstDelinquency,
                             u"The date entered cannot be after today."}},
        {"a bankruptcy filed before 1950", Item(DisputeKind::PublicRecord, {{1949, 1, 1}}, 7),
         DisputeInputProblem{DisputeField::FirstDelinquency,
                             u"The date filed cannot be before 1950."}},
        {"more information before the dispute", moreBefore,
         DisputeInputProblem{DisputeField::MoreInformationSent,
                             u"More information cannot have been sent before the dispute."}},
        {"more information tomorrow", moreTomorrow,
         DisputeInputProblem{DisputeField::MoreInformationSent,
                             u"The date more information was sent cannot be after today."}},
        {"received so late the answer is due past 9999",
         Sent(DisputeStatus::Sent, CalendarDate{2026, 3, 1}, CalendarDate{9999, 12, 31}),
         DisputeInputProblem{DisputeField::DateReceived, kDueAfterLastDate}},
    };
    // CheckDispute compares the dates against the today it is given rather than a clock, so the
    // rows give the same result whenever they run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckDispute(c.dispute, today), c.problem);
    }
}

TEST(DisputeChecksTest, ALetterNeedsOneRecipientAndEveryReason) {
    // The reason must hold at least one character that is not whitespace.
    DisputeRecord a;
    a.recipient = u"Experian";
    a.reason = u"Not my account.";
    DisputeRecord b = a;
    // A space and a line break count as empty, so this copy makes the letter fail.
    b.reason = u" \n";
    DisputeRecord c = a;
    c.recipient = u"Equifax";
    // An empty string means a letter can be written. Each other call shows one separate condition
    // with its own message.
    EXPECT_EQ(WhyNoLetter({&a}), u"");
    EXPECT_EQ(WhyNoLetter({}), u"Select the disputes the letter is about.");
    // The two disputes differ only in recipient, which is enough to refuse the letter.
    EXPECT_EQ(WhyNoLetter({&a, &c}),
              u"A letter goes to one recipient: select disputes sent to the same one.");
    EXPECT_EQ(WhyNoLetter({&a, &b}),
              u"A letter needs what is wrong with each item: edit the disputes that leave it "
              u"empty.");
}

TEST(DisputeTextsTest, ChoicesAsTheTrackerShowsThem) {
    std::vector<std::u16string> statuses;
    // The expected list follows kDisputeStatuses, so it also fixes the order the tracker lists
    // statuses in.
    for (DisputeStatus status : kDisputeStatuses) {
        statuses.push_back(StatusText(status));
    }
    EXPECT_EQ(statuses,
              (std::vector<std::u16string>{u"Draft", u"Sent", u"Answered: corrected",
                                           u"Answered: deleted", u"Answered: verified as accurate",
                                           u"Answered: frivolous", u"No answer"}));
    // A public record with a chapter is shown as a bankruptcy with that chapter.
    EXPECT_EQ(ItemText(Item(DisputeKind::PublicRecord, {}, 13)), u"Bankruptcy, chapter 13");
    EXPECT_EQ(ItemText(Item(DisputeKind::ChargeOff, {})), u"Charge-off");
    EXPECT_EQ(DateText(CalendarDate{2026, 3, 5}), u"2026-03-05");
    EXPECT_EQ(DateText(std::nullopt), u"");
}

} // namespace

} // namespace tallivant::disputes
