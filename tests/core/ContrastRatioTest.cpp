#include "core/ContrastRatio.h"
#include "core/Namespaces.h"

#include <gtest/gtest.h>

namespace tallivant::core {

using namespace test_support;

// Worked from the guidelines' formula: the ends of the scale, either order,
// and grey #777777 on white just below readable while #767676 reaches it.
TEST(ContrastRatioTest, MeasuresAsTheGuidelinesDo) {
    const struct {
        std::uint32_t foreground;
        std::uint32_t background;
        double ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0},  {0xFFFFFF, 0x000000, 21.0},  {0x336699, 0x336699, 1.0},
        {0x777777, 0xFFFFFF, 4.478}, {0x767676, 0xFFFFFF, 4.542}, {0x0000FF, 0xFFFFFF, 8.592},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.foreground, c.background), c.ratio, 0.001)
            << std::hex << c.foreground << " on " << c.background;
    }
    EXPECT_LT(ContrastRatio(0x777777, 0xFFFFFF), kReadableContrast);
    EXPECT_GE(ContrastRatio(0x767676, 0xFFFFFF), kReadableContrast);
}

} // namespace tallivant::core
