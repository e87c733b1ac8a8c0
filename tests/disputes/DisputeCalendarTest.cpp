#include "disputes/logic/DisputeCalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::disputes {

using namespace test_support;

namespace {

DisputeRecord Waiting(std::u16string recipient, DisputeStatus status, CalendarDate sent) {
    DisputeRecord d;
    d.recipient = std::move(recipient);
    d.accountNumber = u"77-12";
    d.kind = DisputeKind::Collection;
    d.reason = u"Paid in 2021.";
    d.status = status;
    d.dateSent = sent;
    return d;
}

// Only disputes waiting for an answer have an event, on the last day their
// results may come: mailed Saturday 31 January 2026, received 5 February, due
// Saturday 7 March, results by Friday 13 March; mailed 15 December 2025 with
// 45 days, due Tuesday 3 February, results by Tuesday 10 February. The UIDs
// stay from one export to the next and twins get one each.
TEST(DisputeCalendarTest, DueDatesOfTheDisputesWaitingForAnAnswer) {
    DisputeRecord fortyFive = Waiting(u"Equifax", DisputeStatus::NoAnswer, {2025, 12, 15});
    fortyFive.afterFreeAnnualReport = true;
    const DisputeCollection disputes = {
        Waiting(u"Experian", DisputeStatus::Sent, {2026, 1, 31}),
        Waiting(u"Experian", DisputeStatus::Verified, {2026, 1, 31}),
        Waiting(u"Experian", DisputeStatus::Draft, {2026, 1, 31}),
        fortyFive,
        Waiting(u"Experian", DisputeStatus::Sent, {2026, 1, 31}),
    };
    const IcsCalendar calendar = DueDateCalendar(disputes);
    ASSERT_EQ(calendar.events().size(), 3u);
    const IcsEvent& first = calendar.events()[0];
    EXPECT_EQ(first.date, (CalendarDate{2026, 3, 13}));
    EXPECT_EQ(first.summary, u"Answer due: Experian");
    EXPECT_EQ(first.description, u"Collection, account 77-12, disputed on 2026-01-31. With no "
                                 u"answer by this day the dispute is overdue.");
    EXPECT_EQ(calendar.events()[1].date, (CalendarDate{2026, 2, 10}));
    EXPECT_NE(calendar.events()[2].uid, first.uid);
    EXPECT_NE(calendar.events()[1].uid, first.uid);

    const IcsCalendar again = DueDateCalendar({disputes[0], disputes[3]});
    EXPECT_EQ(again.events()[0].uid, first.uid);
    EXPECT_EQ(again.events()[1].uid, calendar.events()[1].uid);
    const std::string ics = calendar.text(0);
    EXPECT_NE(ics.find("PRODID:-//Tallivant//Dispute Tracker//EN\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20260313\r\n"), std::string::npos);
}

} // namespace

} // namespace tallivant::disputes
