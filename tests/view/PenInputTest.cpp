// The pen on a page: the selection following a drag past its anchor both ways, and what
// each lift of the pen asks for.

#include <gtest/gtest.h>

#include <string>

#include "support/LayoutFixture.h"
#include "support/ToggleCanvas.h"
#include "view/InvertRange.h"
#include "view/PenInput.h"

namespace {

using namespace testing_support;
using view::PenUp;

// The page of the fixture as the pen sees it, inverted on a canvas of flags.
class PenPage : public view::PenScreen, public LayoutFixture {
public:
    view::PageHit HitTest(std::int32_t x, std::int32_t y) override {
        return view::HitTest(layout, Text(), x, y);
    }
    void InvertRange(std::uint32_t a, std::uint32_t b) override {
        view::InvertRange(canvas, layout, Text(), a, b);
    }
    // The page with [a, b) inverted once and nothing else.
    ToggleCanvas Only(std::uint32_t a, std::uint32_t b) {
        ToggleCanvas expected(kClient);
        view::InvertRange(expected, layout, Text(), a, b);
        return expected;
    }

    ToggleCanvas canvas{kClient};
};

class PenInput : public ::testing::Test {
protected:
    PenInput() { page.LayOut(kText); }

    PenUp Tap(std::int32_t x, std::int32_t y, std::int32_t upX, std::int32_t upY) {
        pen.Down(x, y, false);
        return pen.Up(upX, upY, false, page.layout.geometry());
    }

    // Words of two letters, one space apart: aa@0 bb@3 cc@6 on the first line (y 0..20),
    // dd@9 ee@12 ff@15 on the second (y 20..40); word centres at x 18, 42, 66.
    static constexpr char16_t kText[] = u"aa bb cc dd ee ff gg";
    PenPage page;
    view::PenInput pen{page};
};

TEST_F(PenInput, ADragBackwardsPastTheAnchorAndForwardsAgainInvertsAnchorToPen) {
    struct Step {
        const char* name;
        std::int32_t x, y;
        std::uint32_t selStart, selEnd;
    };
    const Step steps[] = {
        {"back to the word before", 18, 30, 9, 14},
        {"back onto the line above", 42, 10, 3, 14},
        {"forward past the anchor", 66, 30, 12, 17},
        {"onto the anchor", 42, 30, 12, 14},
        {"back again", 66, 10, 6, 14},
        {"back further", 18, 10, 0, 14},
        {"back less far", 66, 10, 6, 14},
        {"between words: nothing changes", 90, 50, 6, 14},
        {"forward again", 66, 30, 12, 17},
        {"forward less far", 42, 30, 12, 14},
    };
    pen.Down(42, 30, false);  // the anchor: ee
    ASSERT_EQ(page.canvas, page.Only(12, 14));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        pen.Move(step.x, step.y);
        EXPECT_EQ(pen.selStart(), step.selStart);
        EXPECT_EQ(pen.selEnd(), step.selEnd);
        EXPECT_EQ(page.canvas, page.Only(step.selStart, step.selEnd));
    }
    EXPECT_EQ(pen.Up(42, 30, false, page.layout.geometry()), PenUp::FloatMenu);
    pen.HideSelection();
    EXPECT_TRUE(page.canvas.Clean());
}

TEST_F(PenInput, ANewPressTakesTheLastSelectionOffTheScreen) {
    pen.Down(18, 10, false);
    pen.Move(66, 10);
    pen.Up(66, 10, false, page.layout.geometry());
    ASSERT_TRUE(pen.selShown());
    pen.Down(90, 50, false);  // on no token
    EXPECT_TRUE(page.canvas.Clean());
    EXPECT_EQ(pen.Up(90, 50, false, page.layout.geometry()), PenUp::ClearSelectedText);
}

TEST_F(PenInput, MovesWithoutAPressOnATokenSelectNothing) {
    pen.Down(90, 50, false);
    pen.Move(18, 10);
    EXPECT_TRUE(page.canvas.Clean());
    EXPECT_FALSE(pen.captured());
}

TEST_F(PenInput, APageChangeEndsADrag) {
    pen.Down(18, 10, false);
    pen.PageChanged();
    pen.Move(66, 10);
    EXPECT_EQ(pen.selStart(), pen.selEnd()) << "the selection went with its page";
    EXPECT_EQ(pen.Up(66, 10, false, page.layout.geometry()), PenUp::ClearSelectedText);
}

TEST_F(PenInput, ClickForPageFlipTurnsByHalvesTheMiddleLineBack) {
    // The client area is 92 x 62: the middle lines are y 31 and x 46.
    struct Case {
        std::uint32_t display;
        std::int32_t x, y;
        PenUp turn;
    };
    const Case cases[] = {
        {0, 40, 32, PenUp::NextPage}, {0, 40, 31, PenUp::PrevPage}, {0, 40, 0, PenUp::PrevPage},
        {0, 0, 61, PenUp::NextPage},  {1, 45, 30, PenUp::NextPage}, {1, 46, 30, PenUp::PrevPage},
        {1, 91, 0, PenUp::PrevPage},  {2, 0, 61, PenUp::NextPage},  {2, 46, 0, PenUp::PrevPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        page.settings.Display = c.display;
        page.LayOut(kText);
        pen.Down(c.x, c.y, true);
        EXPECT_EQ(pen.Up(c.x, c.y, true, page.layout.geometry()), c.turn);
        EXPECT_TRUE(page.canvas.Clean());
    }
}

TEST_F(PenInput, ALinkIsFollowedOnlyWhenThePenLiftsInsideTheTapBox) {
    // The link "aa" spans x 10..26 of the first line; the plain word "bb" follows it.
    page.LayOut(ChapterLink(1) + u"aa" + EndLink() + u" bb");
    struct Case {
        const char* name;
        std::int32_t downX, downY, upX, upY;
        PenUp action;
    };
    const Case cases[] = {
        {"lifted where pressed", 15, 10, 15, 10, PenUp::FollowLink},
        {"4 right and below", 15, 10, 19, 14, PenUp::FollowLink},
        {"5 left and above", 15, 10, 10, 5, PenUp::FollowLink},
        {"5 right", 15, 10, 20, 10, PenUp::FloatMenu},
        {"5 below", 15, 10, 15, 15, PenUp::FloatMenu},
        {"6 above", 15, 10, 15, 4, PenUp::FloatMenu},
        {"a plain word", 42, 10, 42, 10, PenUp::FloatMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tap(c.downX, c.downY, c.upX, c.upY), c.action);
    }
}

TEST_F(PenInput, ThePressOnTheNoteMarkerOpensTheNote) {
    page.LayOut(kText, LayoutFixture::kClient, {0});
    EXPECT_EQ(Tap(5, 5, 5, 5), PenUp::OpenNote);
    EXPECT_TRUE(page.canvas.Clean());
    EXPECT_EQ(Tap(18, 10, 18, 10), PenUp::FloatMenu);
}

}  // namespace
