// Ctrl+plus and Ctrl+minus step through the font-size list by the size of the font.

#include <gtest/gtest.h>

#include "layout/FontSizeSteps.h"

namespace {

TEST(FontSizeStepsTest, StepsGoByHeightNotByListOrder) {
    struct Case {
        std::uint32_t from;
        bool larger;
        std::optional<std::uint32_t> to;
    };
    const Case cases[] = {
        {1, true, 2},            // Normal (14) to Large (16), not "16 pt" further down
        {1, false, 0},           // Normal to Small (12)
        {0, false, 7},           // Small (12) to "11 pt", past "12 pt" of the same size
        {3, true, 12},           // Super Large (18) to "20 pt"
        {14, true, std::nullopt},  // "24 pt" is the largest
        {4, false, std::nullopt},  // "8 pt" is the smallest
        {4, true, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout::FontSizeStep(c.from, c.larger), c.to) << c.from << (c.larger ? " +" : " -");
}

}  // namespace
