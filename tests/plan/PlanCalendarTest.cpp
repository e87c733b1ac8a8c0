/*
 * Checks PlanCalendar's month numbers and texts. Months are plain integers, so adding 6 to July
 * 2029 lands on January 2030, and each month has a short name, a long name and a zero-padded key.
 * The parse tests pair accepted forms with their month and give nullopt for each refused one.
 */
#include "plan/logic/PlanCalendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallivant::plan {

using namespace test_support;

namespace {

TEST(PlanCalendarTest, MonthsAreCountedNamedAndKept) {
    const int july2029 = CalendarMonth(2029, 7);
    EXPECT_EQ(july2029 + 6, CalendarMonth(2030, 1));
    EXPECT_EQ(YearOf(july2029 + 6), 2030);
    EXPECT_EQ(MonthNumberOf(july2029 + 6), 1);
    EXPECT_EQ(ShortMonthText(july2029), u"Jul 2029");
    EXPECT_EQ(LongMonthText(july2029), u"July 2029");
    EXPECT_EQ(MonthKey(july2029), "2029-07");
    EXPECT_EQ(MonthKey(CalendarMonth(2030, 12)), "2030-12");
    EXPECT_EQ(ParseMonthKey("2029-07"), july2029);
    // The refused keys cover a missing pad, months 13 and 00, a two-digit year, a slash, a
    // trailing day, a full-width digit and the year 1899.
    for (const char* refused : {"2029-7", "2029-13", "2029-00", "29-07", "2029/07", "", "1899-12",
                                "2029-07-01", "２029-07"}) {
        EXPECT_EQ(ParseMonthKey(refused), std::nullopt) << refused;
    }
}

TEST(PlanCalendarTest, TypedMonthsInTheirUsualForms) {
    // Case, spaces around the text and runs of spaces inside it are all allowed. Every accepted
    // form has a four-digit year, and a day in the text is refused.
    const std::pair<std::u16string, std::optional<int>> cases[] = {
        {u"Jul 2029", CalendarMonth(2029, 7)},
        {u" july 2029 ", CalendarMonth(2029, 7)},
        {u"SEPTEMBER  2027", CalendarMonth(2027, 9)},
        {u"7/2029", CalendarMonth(2029, 7)},
        {u"12/2029", CalendarMonth(2029, 12)},
        {u"2029-07", CalendarMonth(2029, 7)},
        {u"13/2029", std::nullopt},
        {u"0/2029", std::nullopt},
        {u"2029-13", std::nullopt},
        {u"Jul 29", std::nullopt},
        {u"Juli 2029", std::nullopt},
        {u"Ju 2029", std::nullopt},
        {u"7/29", std::nullopt},
        {u"2029", std::nullopt},
        {u"", std::nullopt},
        {u"Feb 30 2029", std::nullopt},
    };
    for (const auto& [text, month] : cases) {
        EXPECT_EQ(ParseTypedMonth(text), month) << std::string(text.begin(), text.end());
    }
}

} // namespace

} // namespace tallivant::plan
