// What the pen hits and what a selection inverts, in each orientation, over the boxes the
// painters place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LayoutFixture.h"
#include "view/RecordingCanvas.h"
#include "support/ToggleCanvas.h"
#include "view/InvertRange.h"
#include "view/PageHitTest.h"

namespace {

using namespace testing_support;
using view::RecordingCanvas;
using Calls = std::vector<std::string>;

// "aa"@0 " "@2 "bb"@3 " "@5 "cc"@6 " "@8 "dd"@9: in portrait (lines of 80 pixels from x 10)
// "dd" wraps to the second line; in the rotated orientations (lines of 50) "cc" does.
const std::u16string kWords = u"aa bb cc dd";

// A point in an orientation (Display) and the token there, as "start-end".
struct Case {
    std::uint32_t display;
    std::int32_t x, y;
    std::string hit;
};

class HitTest : public ::testing::Test, public LayoutFixture {
protected:
    std::string Hit(std::int32_t x, std::int32_t y) {
        view::PageHit hit = view::HitTest(layout, Text(), x, y);
        if (hit.kind == view::PageHit::NoteMarker) return "marker";
        if (hit.kind == view::PageHit::None) return "none";
        return std::to_string(hit.start) + "-" + std::to_string(hit.end);
    }

    Calls Inverted(std::uint32_t a, std::uint32_t b) {
        RecordingCanvas canvas;
        view::InvertRange(canvas, layout, Text(), a, b);
        return canvas.calls();
    }
};

TEST_F(HitTest, TheTokenUnderThePointInEachOrientation) {
    const Case cases[] = {
        {0, 10, 0, "0-2"},   {0, 25, 19, "0-2"},  {0, 26, 10, "2-3"}, {0, 9, 10, "none"},
        {0, 10, 20, "9-11"}, {0, 26, 30, "none"}, {0, 50, 45, "none"},
        // Vertical writing: the first column spans x 72..92, the second 52..72.
        {1, 80, 15, "0-2"},  {1, 91, 49, "3-5"},  {1, 60, 15, "6-8"}, {1, 51, 15, "none"},
        // Landscape: the first line spans x 68..88, LineSpace short of the right edge.
        {2, 70, 15, "0-2"},  {2, 87, 49, "3-5"},  {2, 50, 15, "6-8"}, {2, 88, 15, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        settings.Display = c.display;
        LayOut(kWords);
        EXPECT_EQ(Hit(c.x, c.y), c.hit);
    }
}

// A drag that leaves the text reaches the line the pointer is level with, else the nearest
// line; then the nearest token along it. Lines are rows in portrait, columns otherwise.
TEST_F(HitTest, TheNearestTokenIsOnTheLineAcrossFirstThenAlongIt) {
    const Case cases[] = {
        {0, 25, 10, "0-2"},   // on a token: that token
        {0, 300, 10, "8-9"},  // past the end of the first line: its last token, the space
        {0, 300, 25, "9-11"}, // past the end of the second, shorter one
        {0, 50, 200, "9-11"}, // under the text: the last line
        {1, 80, 300, "5-6"},  // under the first column: its end
        {1, 5, 15, "6-8"},    // left of the last column
        {2, 60, 300, "9-11"}, // beyond the second line's end, turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        settings.Display = c.display;
        LayOut(kWords);
        const view::PageHit hit = view::NearestTokenHit(layout, Text(), c.x, c.y);
        EXPECT_EQ(std::to_string(hit.start) + "-" + std::to_string(hit.end), c.hit);
    }
}

TEST_F(HitTest, TheNoteMarkerZoneCountsOnlyOnAPageWithANote) {
    struct Case {
        std::uint32_t display;
        std::int32_t x, y;
    };
    // Just inside the zone's corners: portrait (0,0)-(10,20), rotated (72,0)-(92,10).
    const Case cases[] = {{0, 0, 0}, {0, 9, 19}, {1, 72, 0}, {1, 91, 9}, {2, 72, 0}, {2, 91, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        settings.Display = c.display;
        LayOut(kWords, kClient, {0});
        EXPECT_EQ(Hit(c.x, c.y), "marker");
        LayOut(kWords);
        EXPECT_EQ(Hit(c.x, c.y), "none");
    }
}

TEST_F(HitTest, InvertRangeTakesTheTokensEndingInsideTheRangeALineAtATime) {
    struct Case {
        const char* name;
        std::uint32_t display;
        std::u16string text;
        std::uint32_t a, b;
        Calls calls;
    };
    const Case cases[] = {
        {"the whole page", 0, kWords, 0, 11, {"invert 10,0-82,20", "invert 10,20-26,40"}},
        {"a token ending at a is out, one ending at b is in", 0, kWords, 2, 5,
         {"invert 26,0-50,20"}},
        {"an empty range", 0, kWords, 5, 5, {}},
        {"a range given backwards", 0, kWords, 5, 3, {}},
        {"a space that opens a line is not inverted", 0, u"aaaaaaaaaa bb", 0, 13,
         {"invert 10,0-90,20", "invert 10,20-26,40"}},
        {"vertical writing runs down its column", 1, kWords, 0, 5, {"invert 72,10-92,50"}},
        {"landscape runs down its line", 2, kWords, 0, 5, {"invert 68,10-88,50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Display = c.display;
        LayOut(c.text);
        EXPECT_EQ(Inverted(c.a, c.b), c.calls);
    }
}

TEST_F(HitTest, InvertingARangeTwiceRestoresThePage) {
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(u"a" + ChapterLink(1) + u"國b" + EndLink() + u"\tcc dd ee ff gg");
        ToggleCanvas canvas(kClient);
        view::InvertRange(canvas, layout, Text(), 0, 40);
        EXPECT_FALSE(canvas.Clean());
        view::InvertRange(canvas, layout, Text(), 0, 40);
        EXPECT_TRUE(canvas.Clean());
    }
}

}  // namespace
