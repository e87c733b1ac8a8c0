#include "common/logic/IcsCalendar.h"
#include "core/TextConversion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tallivant::common {

using namespace test_support;

namespace {

// A content line read back: its name, its parameters and its value unescaped.
struct Property {
    std::string name;
    std::string parameters;
    std::string value;
};

std::string Unescaped(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            ++i;
            text += value[i] == 'n' || value[i] == 'N' ? '\n' : value[i];
        } else {
            text += value[i];
        }
    }
    return text;
}

// Reads the file as a calendar program would, checking on the way what every
// reader relies on: each line ends in CR LF with no CR or LF elsewhere, holds at
// most 75 octets, and a folded line is cut between characters, not inside one.
std::vector<Property> ReadIcs(const std::string& ics) {
    std::vector<std::string> physical;
    std::size_t start = 0;
    while (start < ics.size()) {
        const std::size_t end = ics.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the last line has no CR LF";
        if (end == std::string::npos) {
            break;
        }
        physical.push_back(ics.substr(start, end - start));
        start = end + 2;
    }
    std::vector<std::string> logical;
    for (const std::string& line : physical) {
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        if (!line.empty() && line[0] == ' ') {
            EXPECT_FALSE(logical.empty());
            EXPECT_TRUE(line.size() < 2 || (static_cast<unsigned char>(line[1]) & 0xC0) != 0x80)
                << "a character cut in two: " << line;
            logical.back() += line.substr(1);
        } else {
            logical.push_back(line);
        }
    }
    std::vector<Property> properties;
    for (const std::string& line : logical) {
        const std::size_t colon = line.find(':');
        EXPECT_NE(colon, std::string::npos) << line;
        const std::string head = line.substr(0, colon);
        const std::size_t semicolon = head.find(';');
        properties.push_back({head.substr(0, semicolon),
                              semicolon == std::string::npos ? "" : head.substr(semicolon + 1),
                              Unescaped(line.substr(colon + 1))});
    }
    return properties;
}

// The events of a calendar as maps from name to property, with the calendar's
// own properties checked.
std::vector<std::map<std::string, Property>> EventsOf(const std::string& ics) {
    const std::vector<Property> properties = ReadIcs(ics);
    EXPECT_GE(properties.size(), 2u);
    EXPECT_EQ(properties.front().name + ":" + properties.front().value, "BEGIN:VCALENDAR");
    EXPECT_EQ(properties.back().name + ":" + properties.back().value, "END:VCALENDAR");
    std::map<std::string, std::string> calendar;
    std::vector<std::map<std::string, Property>> events;
    bool inEvent = false;
    for (const Property& p : properties) {
        if (p.name == "BEGIN" && p.value == "VEVENT") {
            EXPECT_FALSE(inEvent);
            inEvent = true;
            events.emplace_back();
        } else if (p.name == "END" && p.value == "VEVENT") {
            EXPECT_TRUE(inEvent);
            inEvent = false;
        } else if (inEvent) {
            EXPECT_TRUE(events.back().emplace(p.name, p).second) << "twice: " << p.name;
        } else {
            calendar[p.name] = p.value;
        }
    }
    EXPECT_EQ(calendar["VERSION"], "2.0");
    EXPECT_EQ(calendar["PRODID"], "-//Tallivant//Test//EN");
    for (const auto& event : events) {
        for (const char* required : {"UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY"}) {
            EXPECT_TRUE(event.count(required)) << required;
        }
    }
    return events;
}

// All-day events end the next day, over a month end, February 29 and a year
// end; the stamp is the moment given, in UTC.
TEST(IcsCalendarTest, AllDayEventsWithTheirRequiredProperties) {
    IcsCalendar calendar("-//Tallivant//Test//EN");
    calendar.add({"a@tallivant.example", {2024, 2, 28}, u"Leap", u"One day"});
    calendar.add({"b@tallivant.example", {2025, 12, 31}, u"Year end", u""});
    const auto events = EventsOf(calendar.text(1773146096));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("UID").value, "a@tallivant.example");
    EXPECT_EQ(events[0].at("DTSTAMP").value, "20260310T123456Z");
    EXPECT_EQ(events[0].at("DTSTART").parameters, "VALUE=DATE");
    EXPECT_EQ(events[0].at("DTSTART").value, "20240228");
    EXPECT_EQ(events[0].at("DTEND").value, "20240229");
    EXPECT_EQ(events[0].at("DESCRIPTION").value, "One day");
    EXPECT_EQ(events[1].at("DTSTART").value, "20251231");
    EXPECT_EQ(events[1].at("DTEND").value, "20260101");
    EXPECT_EQ(events[1].count("DESCRIPTION"), 0u);
    EXPECT_EQ(EventsOf(IcsCalendar("-//Tallivant//Test//EN").text(0)).size(), 0u);

    // The last day of four-digit years has no day after it: the event lasts
    // its one day without an end; a date past it is no event at all.
    IcsCalendar last("-//Tallivant//Test//EN");
    last.add({"c@tallivant.example", {9999, 12, 31}, u"Last", u""});
    last.add({"d@tallivant.example", {10000, 1, 1}, u"Past", u""});
    const std::string text = last.text(0);
    EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:99991231\r\n"), std::string::npos);
    EXPECT_EQ(text.find("DTEND"), std::string::npos);
    EXPECT_EQ(text.find("Past"), std::string::npos);
}

// Texts come back as typed: the escaped characters, line breaks of each kind
// as one, control characters left out, and long texts of one-, two-, three- and
// four-octet characters folded at every possible offset.
TEST(IcsCalendarTest, TextsAreEscapedAndFoldedWithoutSplittingACharacter) {
    struct Case {
        std::u16string typed;
        std::string read;
    };
    const std::vector<Case> cases = {
        {u"a,b;c\\d", "a,b;c\\d"},
        {u"one\r\ntwo\nthree\rfour", "one\ntwo\nthree\nfour"},
        {u"bell\a tab\t end", "bell tab\t end"},
    };
    std::vector<std::u16string> longTexts;
    for (const std::u16string piece : {u"x", u"\u00E9", u"\u20AC", u"\U0001F4EC"}) {
        for (std::size_t lead = 0; lead < 4; ++lead) {
            std::u16string text(lead, u'.');
            for (int i = 0; i < 90; ++i) {
                text += piece;
            }
            longTexts.push_back(text);
        }
    }
    IcsCalendar calendar("-//Tallivant//Test//EN");
    for (const Case& c : cases) {
        calendar.add({"u", {2026, 1, 1}, c.typed, c.typed});
    }
    for (const std::u16string& text : longTexts) {
        calendar.add({"u", {2026, 1, 1}, text, u""});
    }
    const auto events = EventsOf(calendar.text(0));
    ASSERT_EQ(events.size(), cases.size() + longTexts.size());
    // Escaped as written, not only read back.
    EXPECT_EQ(IcsText(cases[0].typed), "a\\,b\\;c\\\\d");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(events[i].at("SUMMARY").value, cases[i].read);
        EXPECT_EQ(events[i].at("DESCRIPTION").value, cases[i].read);
    }
    for (std::size_t i = 0; i < longTexts.size(); ++i) {
        EXPECT_EQ(events[cases.size() + i].at("SUMMARY").value, Utf16ToUtf8(longTexts[i]));
    }
}

} // namespace

} // namespace tallivant::common
