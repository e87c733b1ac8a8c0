#include "common/logic/FitTextToWidth.h"
#include "tests/support/PrintRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace tallivant::common {

using namespace test_support;

namespace {
// Narrow "i", wide "W", everything else 10 units: widths that differ per
// character show that the cut keeps the longest start that fits.
int varyingWidth(std::u16string_view text, const FontDescription&) {
    int width = 0;
    for (char16_t c : text) {
        width += c == u'i' ? 3 : c == u'W' ? 19 : 10;
    }
    return width;
}

// Removing one character at a time from the end, measuring each time.
std::u16string cutOneByOne(std::u16string text, int width) {
    while (!text.empty() && varyingWidth(text, {}) > width) {
        text.pop_back();
    }
    return text;
}
} // namespace

TEST(FitTextToWidthTest, KeepsTheLongestStartThatFits) {
    const struct {
        std::u16string text;
        int width;
        std::u16string expected;
    } cases[] = {
        {u"", 0, u""},
        {u"", 100, u""},
        {u"abc", 30, u"abc"}, // exactly as wide as allowed
        {u"abc", 29, u"ab"},
        {u"abc", 1000, u"abc"},
        {u"abc", 9, u""}, // not even one character fits
        {u"abc", -5, u""},
        {u"WiWiWiWi", 43, u"WiW"}, // 19 + 3 + 19 = 41, one more "i" is 44
        {u"WiWiWiWi", 44, u"WiWi"},
        {u"a b  ", 30, u"a b"}, // blanks are characters like any other
    };
    for (const auto& c : cases) {
        PrintRecorder device(varyingWidth);
        std::u16string text = c.text;
        FitTextToWidth(text, device, c.width);
        EXPECT_EQ(text, c.expected) << c.width;
    }
}

TEST(FitTextToWidthTest, AgreesWithCuttingOneCharacterAtATimeForEveryWidth) {
    const std::u16string text = u"Wiiaa WWi iiWaW  aiW iiii WWWW a";
    for (int width = -1; width <= varyingWidth(text, {}) + 1; ++width) {
        PrintRecorder device(varyingWidth);
        std::u16string fitted = text;
        FitTextToWidth(fitted, device, width);
        ASSERT_EQ(fitted, cutOneByOne(text, width)) << width;
    }
}

TEST(FitTextToWidthTest, ATextThatFitsIsMeasuredOnceAndLeftAlone) {
    PrintRecorder device(varyingWidth);
    std::u16string text = u"Equifax";
    FitTextToWidth(text, device, 180);
    EXPECT_EQ(text, u"Equifax");
    EXPECT_EQ(device.callsOf(PrintCallKind::TextWidth).size(), 1u);
}

TEST(FitTextToWidthTest, NeverSplitsASurrogatePair) {
    // U+1F600 is two code units; each counts 10 units here.
    const std::u16string text = u"ab\U0001F600c";
    const struct {
        int width;
        std::u16string expected;
    } cases[] = {{30, u"ab"}, {40, u"ab\U0001F600"}, {49, u"ab\U0001F600"}, {50, text}};
    for (const auto& c : cases) {
        PrintRecorder device(varyingWidth);
        std::u16string fitted = text;
        FitTextToWidth(fitted, device, c.width);
        EXPECT_EQ(fitted, c.expected) << c.width;
    }
}

TEST(FitTextToWidthTest, AVeryLongTextIsCutWithFewMeasurements) {
    // A note pasted a million characters long must not hang the print-out.
    PrintRecorder device(varyingWidth);
    std::u16string text(1'000'000, u'a');
    FitTextToWidth(text, device, 480);
    EXPECT_EQ(text, std::u16string(48, u'a'));
    EXPECT_LE(device.callsOf(PrintCallKind::TextWidth).size(), 25u);
}

} // namespace tallivant::common
