// Two pages side by side: which pages a spread shows and where, in both page progressions;
// what the pen hits on either page; a selection across the two; the pairs pages are gone
// to in.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LayoutFixture.h"
#include "view/InvertRange.h"
#include "view/PageHitTest.h"
#include "view/PagePainter.h"
#include "view/PageText.h"
#include "view/RecordingCanvas.h"

namespace {

using namespace testing_support;
using Calls = std::vector<std::string>;
using view::RecordingCanvas;

// A 200 × 62 area, no margins and lines of ten letters: two pages of 100 pixels, each column
// of 80 centred in its half (from 10 and from 110), three one-word lines a page. Page p holds
// the words of letters 'a' + 3p, 'a' + 3p + 1 and 'a' + 3p + 2.
class Spread : public ::testing::Test, public LayoutFixture {
protected:
    void LayOutSpread(layout::PageProgression progression = layout::PageProgression::LeftToRight,
                      int pages = 5) {
        settings.TwoPages = 1;
        settings.PageMargin = 0;
        settings.LineLength = 10;
        settings.SmartCR = 0;  // each line a line
        std::u16string units;
        for (int line = 0; line < pages * 3; ++line)
            units += (line ? u"\r\n" : u"") + std::u16string(4, u'a' + line);
        layout.SetPageProgression(progression);
        layout.SetPageShape({true, false});
        LayOut(units, {0, 0, 200, 62});
        ASSERT_EQ(layout.geometry().spreadShift, 100);
        ASSERT_EQ(layout.pageCount(), pages);
    }

    Calls Texts() {
        RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), {});
        return canvas.Only("text");
    }

    // The start of the word of letter `letter`.
    std::uint32_t WordOf(char16_t letter) const { return (letter - u'a') * 6u; }
};

TEST_F(Spread, TwoPagesAreShownInTheOrderTheyAreRead) {
    LayOutSpread();
    EXPECT_EQ(Texts(), (Calls{"text 10,4 aaaa", "text 10,24 bbbb", "text 10,44 cccc",
                              "text 110,4 dddd", "text 110,24 eeee", "text 110,44 ffff"}));
    LayOutSpread(layout::PageProgression::RightToLeft);
    EXPECT_EQ(Texts(), (Calls{"text 110,4 aaaa", "text 110,24 bbbb", "text 110,44 cccc",
                              "text 10,4 dddd", "text 10,24 eeee", "text 10,44 ffff"}))
        << "where pages go on leftwards the first page of a pair is on the right";
}

TEST_F(Spread, AScreenReaderReadsBothPagesInTheOrderTheyAreRead) {
    for (auto progression : {layout::PageProgression::LeftToRight, layout::PageProgression::RightToLeft}) {
        const bool rightwards = progression == layout::PageProgression::LeftToRight;
        SCOPED_TRACE(rightwards ? "rightwards" : "leftwards");
        LayOutSpread(progression);
        const view::PageText page(layout, Text());
        EXPECT_EQ(page.text(), u"aaaa\nbbbb\ncccc\ndddd\neeee\nffff\n");
        EXPECT_EQ(page.lineCount(), 6);
        EXPECT_EQ(page.Box(0).left, rightwards ? 10 : 110);
        EXPECT_EQ(page.Box(15).left, rightwards ? 110 : 10);  // 'd', on the second page
        EXPECT_EQ(page.IndexAt(page.Box(15).left + 1, 5), 15);
    }
}

// Vertical writing: columns follow each other leftwards, and so do the pages of a pair.
// Columns of three ideographs (five letters' worth) are 48 pixels high; five columns of 20
// fill a page of 100.
TEST_F(Spread, InVerticalWritingTheFirstPageOfAPairIsOnTheRight) {
    settings.Display = 1;
    settings.TwoPages = 1;
    settings.PageMargin = 0;
    settings.LineLength = 5;
    std::u16string units;
    for (char16_t column = 0; column < 12; ++column) units += (column ? u"\r\n" : u"") + std::u16string(1, u'\u4E00' + column);
    layout.SetPageShape({true, true});
    LayOut(units, {0, 0, 200, 62});
    ASSERT_EQ(layout.geometry().spreadShift, 100);
    ASSERT_EQ(layout.geometry().textArea, (platform::Rect{7, 0, 55, 100}));
    RecordingCanvas canvas;
    view::PaintPage(canvas, canvas, layout, Text(), {});
    const Calls texts = canvas.Only("text");
    ASSERT_EQ(texts.size(), 10u) << "two pages of five columns";
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const int x = std::stoi(texts[column].substr(5));
        EXPECT_EQ(x >= 100, column < 5) << texts[column];
    }
}

TEST_F(Spread, TheBackgroundCoversBothPagesAndALastPageStandsAlone) {
    LayOutSpread();
    layout.GoToPage(4);
    RecordingCanvas canvas;
    view::PaintPage(canvas, canvas, layout, Text(), {});
    EXPECT_EQ(canvas.Only("fill"), (Calls{"fill 0,0-200,62 0x00FFFFFF"}));
    EXPECT_EQ(canvas.Only("text"), (Calls{"text 10,4 mmmm", "text 10,24 nnnn", "text 10,44 oooo"}));
}

TEST_F(Spread, EveryWayToAPageLandsOnThePairThatHoldsIt) {
    LayOutSpread();
    struct Case {
        const char* what;
        std::function<void()> go;
        std::int32_t current;
    };
    const Case cases[] = {
        {"page 3", [&] { layout.GoToPage(3); }, 2},
        {"page 2", [&] { layout.GoToPage(2); }, 2},
        {"the last page, alone in its pair", [&] { layout.GoToPage(99); }, 4},
        {"a place on page 1", [&] { layout.GoToOffset(WordOf(u'e')); }, 0},
        {"a place on page 3", [&] { layout.GoToOffset(WordOf(u'k') + 2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout.GoToPage(0);
        c.go();
        EXPECT_EQ(layout.currentPage(), c.current);
    }
    layout.GoToPage(3);
    Relayout();
    EXPECT_EQ(layout.currentPage(), 0) << "a relayout starts at the first pair";
}

TEST_F(Spread, ThePenHitsTheTextOfThePageUnderIt) {
    for (auto progression : {layout::PageProgression::LeftToRight, layout::PageProgression::RightToLeft}) {
        const bool ltr = progression == layout::PageProgression::LeftToRight;
        SCOPED_TRACE(ltr ? "left to right" : "right to left");
        LayOutSpread(progression);
        layout.GoToPage(2);
        const view::PageHit right = view::HitTest(layout, Text(), 112, 25);
        EXPECT_EQ(right.kind, view::PageHit::Token);
        EXPECT_EQ(right.start, WordOf(ltr ? u'k' : u'h'));
        const view::PageHit left = view::HitTest(layout, Text(), 12, 45);
        EXPECT_EQ(left.start, WordOf(ltr ? u'i' : u'l'));
        EXPECT_EQ(view::HitTest(layout, Text(), 100 - 5, 5).kind, view::PageHit::None)
            << "the gutter holds no text";
        EXPECT_EQ(view::NearestTokenHit(layout, Text(), 195, 61).start, WordOf(ltr ? u'l' : u'i'))
            << "a drag past the right page's end takes its last word";
    }
}

TEST_F(Spread, ASelectionRunsOnFromOnePageOntoTheOther) {
    LayOutSpread();
    RecordingCanvas canvas;
    view::InvertRange(canvas, layout, Text(), WordOf(u'c'), WordOf(u'e') + 4);
    EXPECT_EQ(canvas.Only("invert"), (Calls{"invert 10,40-42,60", "invert 110,0-142,40"}));
}

}  // namespace
