/*
 * Checks fixed texts for the information pages: the shape of the credit information text (line
 * count, indents, bullets and exact lines), the bureaus introduction as one unbroken line, and
 * that Addresses puts the http scheme in front of a host name.
 */
#include "info/logic/PageTexts.h"
#include "info/logic/Addresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallivant::info {

using namespace test_support;

namespace {
// Starts with one empty line and opens a new one at each line feed, so n feeds give n + 1 lines:
// u"a\n\nb" gives "a", "", "b", and a trailing feed gives an empty last line.
std::vector<std::u16string> splitLines(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (char16_t c : text) {
        if (c == u'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}
} // namespace

TEST(PageTexts, CreditInformationIsTenLinesJoinedByLineFeeds) {
    const std::u16string& text = PageTexts::CreditInformation();
    // 1257 code units and no carriage return: the lines are joined by line feeds alone.
    EXPECT_EQ(text.size(), 1257u);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos);

    const auto lines = splitLines(text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(lines[1].empty());
    EXPECT_TRUE(lines[7].empty());
    // The eight lines with text open with exactly four spaces; the fifth code unit is not a space.
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u, 6u, 8u, 9u}) {
        EXPECT_EQ(lines[i].substr(0, 4), u"    ") << "line " << i + 1;
        EXPECT_NE(lines[i][4], u' ') << "line " << i + 1;
    }
    for (std::size_t i : {2u, 3u, 4u, 5u, 6u}) {
        EXPECT_EQ(lines[i].substr(0, 7), u"    *  ") << "line " << i + 1;
    }
    // Only the first paragraph keeps a trailing space.
    EXPECT_EQ(lines[0].back(), u' ');
    EXPECT_EQ(lines[0].substr(lines[0].size() - 16), u"borrowed money. ");
    EXPECT_NE(lines[0].find(u"bureaus \u2013 Equifax, Experian, or Trans Union."),
              std::u16string::npos);
    EXPECT_EQ(lines[3], u"    *  You have been denied credit because of information in your credit "
                        u"report and you request a copy within 60 day so of being denied credit.");
    EXPECT_EQ(lines[9],
              u"    You can receive a free credit report from each credit bureau every year.");
}

TEST(PageTexts, BureausIntroductionIsOneLineForTheBoxToWrap) {
    EXPECT_EQ(PageTexts::BureausIntroduction(),
              u"The following information can be used to request a copy of your credit report "
              u"from each of the three major credit bureaus:");
}

TEST(Addresses, HostNamesOpenWithTheHttpSchemeInFront) {
    EXPECT_EQ(Addresses::HttpAddressOf(Addresses::kEquifaxSite), u"http://www.equifax.com");
    EXPECT_EQ(Addresses::HttpAddressOf(Addresses::kTransUnionSite), u"http://www.transunion.com");
}

} // namespace tallivant::info
