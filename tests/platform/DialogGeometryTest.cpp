/*
 * Checks fixed pixel conversions. Dialog units become pixels, point sizes become font heights at a
 * given DPI, and MulDiv rounds halves away from zero, handles large products and returns a fixed
 * value for a zero divisor.
 */
#include "core/FontDescription.h"
#include "core/MulDiv.h"
#include "platform/logic/DialogUnits.h"

#include <gtest/gtest.h>

namespace tallivant::platform {

using namespace test_support;

TEST(DialogUnits, ConvertWithTheDialogFontBaseUnits) {
    const struct {
        int units;
        int x;
        int y;
    } cases[] = {{0, 0, 0},    {1, 2, 2},       {4, 6, 7},       {8, 12, 13},
                 {60, 90, 98}, {250, 375, 406}, {260, 390, 423}, {330, 495, 536}};
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUnits::toPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(DialogUnits::toPixelsY(c.units), c.y) << c.units;
    }
}

TEST(HeadingFont, HeightFollowsPointsAndResolution) {
    const struct {
        int points;
        int dpi;
        int height;
    } cases[] = {{12, 96, -16}, {14, 96, -19}, {15, 96, -20}, {14, 120, -23}, {12, 120, -20}};
    for (const auto& c : cases) {
        const FontDescription font = HeadingFont(c.points, c.dpi);
        EXPECT_EQ(font.height, c.height) << c.points << " pt at " << c.dpi;
        EXPECT_EQ(font.weight, 400);
        EXPECT_EQ(font.charSet, 204);
        EXPECT_EQ(font.pitchAndFamily, 0x22);
        EXPECT_EQ(font.face, u"Normal10");
    }
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndRejectsZeroDivisor) {
    EXPECT_EQ(MulDiv(5, 1, 2), 3);
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(7, 1, -2), -4);
    // Dividing by zero gives -1 instead of a quotient.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    // The product 2 × 0x7FFFFFFF overflows a 32-bit int, yet the result is exact, so the product
    // must be kept wider than int.
    EXPECT_EQ(MulDiv(0x7FFFFFFF, 2, 2), 0x7FFFFFFF);
}

} // namespace tallivant::platform
