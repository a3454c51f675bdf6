// Where Go To, the scroll bar and the auto-scroll setting lead.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "layout/PageTable.h"
#include "support/LayoutFixture.h"
#include "view/PageTurnRules.h"

namespace {

using namespace testing_support;

TEST(GoToPercent, FirstPageWithAtLeastThatProgress) {
    struct Case {
        std::int64_t percent;
        std::int32_t pageCount;
        std::optional<std::int32_t> page;
    };
    // With ten pages the last index, 9, stands for 100 percent. For 50, page 4 is at 44 and page 5
    // at 55, so the answer is 5. Percentages outside 0 to 100, or no pages, give no page. The
    // INT_MAX case needs a product wider than 32 bits.
    const Case cases[] = {
        {0, 10, 0},     {100, 10, 9},   {50, 10, 5},    {1, 10, 1},   {0, 1, 0},
        {100, 1, 0},    {-1, 10, {}},   {101, 10, {}},  {0, 0, {}},   {100, INT_MAX, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + "% of " + std::to_string(c.pageCount));
        EXPECT_EQ(view::GoToPercentPage(c.percent, c.pageCount), c.page);
    }
}

TEST(GoToPercent, TheProposedValueStaysOnThePageUpTo101Pages) {
    // At 101 pages the pages lie exactly one percent apart; with more, some would share a whole
    // percentage and could not be told apart.
    for (std::int32_t count = 1; count <= 101; ++count) {
        layout::PageTable table;
        table.Restart({});
        // Restart already supplies page 0, so the loop adds only the others.
        for (std::int32_t page = 1; page < count; ++page)
            table.AddPage({0, 0, false, static_cast<std::uint32_t>(page)});
        table.Finish({0, 0, false, static_cast<std::uint32_t>(count)});
        for (std::int32_t page = 0; page < count; ++page) {
            table.GoToPage(page);
            ASSERT_EQ(view::GoToPercentPage(table.Progress(), count), page)
                << "page " << page << " of " << count;
        }
    }
}

TEST(ScrollBarPage, RotatedBarsHaveTheFirstPageAtTheRightEnd) {
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        LayoutFixture page;
        page.settings.Display = display;
        page.LayOut(u"a\rb\rc\rd\re\rf\rg\rh\ri\rj");
        const std::int32_t last = page.layout.pageCount() - 1;
        // With a single page both ends of the bar would give page 0 and the reversal would not
        // show.
        ASSERT_GE(last, 1);
        const bool rotated = display != 0;
        EXPECT_EQ(view::PageAtScrollPosition(page.layout, 0), rotated ? last : 0);
        EXPECT_EQ(view::PageAtScrollPosition(page.layout, last), rotated ? 0 : last);
        EXPECT_EQ(view::PageAtScrollPosition(page.layout, 1), rotated ? last - 1 : 1);
        // Positions beyond either end are held to the nearest end, and the reversal applies to
        // them as well.
        EXPECT_EQ(view::PageAtScrollPosition(page.layout, last + 5), rotated ? 0 : last);
        EXPECT_EQ(view::PageAtScrollPosition(page.layout, -3), rotated ? last : 0);
    }
}

TEST(AutoScrollPeriod, TenthsOfASecondHeldToATimerInterval) {
    // 60 tenths of 100 ms each make 6000.
    EXPECT_EQ(view::AutoScrollPeriodMs(60), 6000);
    EXPECT_EQ(view::AutoScrollPeriodMs(0), 100);
    // The longest period is the largest whole number of tenths that fits in an int, 2147483600,
    // and the shortest, for 0, is one tenth.
    EXPECT_EQ(view::AutoScrollPeriodMs(UINT_MAX), INT_MAX / 100 * 100);
}

}  // namespace
