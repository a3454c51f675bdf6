// Where clicks, the arrow keys, Go To, the scroll bar and the auto-scroll setting lead.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "layout/PageTable.h"
#include "layout/ScrollBarRoom.h"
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

// Every way of turning follows one rule: the next page is to the left in the rotated
// orientations and for a right-to-left book in any orientation, else below. A left-to-right
// book in portrait is the one page that turns downwards.
TEST(PageTurns, TheNextPageLiesToTheLeftWhenRotatedOrForARightToLeftBook) {
    using layout::PageProgression;
    for (const PageProgression progression : {PageProgression::LeftToRight, PageProgression::RightToLeft}) {
        for (const std::uint32_t display : {0u, 1u, 2u}) {
            const bool leftward = display != 0 || progression == PageProgression::RightToLeft;
            SCOPED_TRACE("display " + std::to_string(display) + (leftward ? ", leftward" : ", downward"));
            LayoutFixture page;
            page.settings.Display = display;
            page.layout.SetPageProgression(progression);
            page.LayOut(u"a\rb\rc\rd\re\rf\rg\rh\ri\rj");
            const layout::PageGeometry& g = page.layout.geometry();
            EXPECT_EQ(layout::NextPageToTheLeft(g), leftward);

            // A click: the left half and the lower half of the page, off its middle lines.
            const platform::Rect client = g.clientRect;
            EXPECT_EQ(view::TapTurnsForward(g, client.right / 4, client.bottom / 2 - 1), leftward);
            EXPECT_EQ(view::TapTurnsForward(g, client.right / 2 + 1, client.bottom * 3 / 4), !leftward);
            EXPECT_FALSE(view::TapTurnsForward(g, client.right / 2, client.bottom / 2));
            EXPECT_EQ(view::ArrowTurnsForward(g, true), !leftward);
            EXPECT_EQ(view::ArrowTurnsForward(g, false), leftward);

            // The scroll bar runs the way the pages follow each other, the first page at its
            // right end when they go leftwards, in a strip of its own.
            EXPECT_EQ(g.scrollBarVertical, !leftward);
            const platform::Rect beside =
                layout::PageAreaBesideScrollBar(client, g.orientation, g.progression);
            const platform::Rect bottomStrip{0, 0, 92, 50}, rightStrip{0, 0, 80, 62};
            EXPECT_EQ(beside, leftward ? bottomStrip : rightStrip);
            const std::int32_t last = page.layout.pageCount() - 1;
            ASSERT_GE(last, 1);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, 0), leftward ? last : 0);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, last), leftward ? 0 : last);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, 1), leftward ? last - 1 : 1);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, last + 5), leftward ? 0 : last);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, -3), leftward ? last : 0);
            page.layout.GoToPage(1);
            EXPECT_EQ(page.layout.ScrollPosition(), leftward ? last - 1 : 1);
            EXPECT_EQ(view::PageAtScrollPosition(page.layout, page.layout.ScrollPosition()), 1);
            EXPECT_EQ(view::BookScrollPosition(g, 0), leftward ? 100 : 0);
            EXPECT_EQ(view::BookScrollPosition(g, view::BookScrollPosition(g, 30)), 30);
        }
    }
}

// In a spread a click turns forward on the page that comes next (the middle column
// belongs to the right page) and back on the other, wherever it is up or down the page.
TEST(PageTurns, AClickOnASpreadTurnsByItsHalves) {
    using layout::PageProgression;
    for (const PageProgression progression : {PageProgression::LeftToRight, PageProgression::RightToLeft}) {
        const bool leftward = progression == PageProgression::RightToLeft;
        SCOPED_TRACE(leftward ? "leftward" : "rightward");
        LayoutFixture page;
        page.settings.PageMargin = 0;
        page.settings.LineLength = 10;
        page.layout.SetPageProgression(progression);
        page.layout.SetPageShape({true, false});
        page.LayOut(u"a\rb\rc\rd\re\rf\rg\rh\ri\rj", {0, 0, 200, 62});
        const layout::PageGeometry& g = page.layout.geometry();
        ASSERT_EQ(g.spreadShift, 100);
        for (const std::int32_t y : {0, 31, 61}) {
            EXPECT_EQ(view::TapTurnsForward(g, 99, y), leftward);
            EXPECT_EQ(view::TapTurnsForward(g, 100, y), !leftward);
            EXPECT_EQ(view::TapTurnsForward(g, 5, y), leftward);
            EXPECT_EQ(view::TapTurnsForward(g, 195, y), !leftward);
        }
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
