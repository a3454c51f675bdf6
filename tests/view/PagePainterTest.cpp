#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/LayoutFixture.h"
#include "view/RecordingCanvas.h"
#include "view/PagePainter.h"

namespace {

using namespace testing_support;
using view::RecordingCanvas;
using Calls = std::vector<std::string>;

// Counts the units that should show up in text calls: spaces count, while line ends and other
// control characters do not. A code needs two more units after its start, since both are read to
// find its length.
std::size_t PrintableUnits(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == layout::kCodeStart)
            i += layout::CodeLength(text[i + 1], text[i + 2]) - 1;
        else
            count += text[i] >= u' ';
    }
    return count;
}

class PagePainter : public ::testing::Test, public LayoutFixture {
protected:
    // The link and highlight colours differ from the text and the background, so a recorded call
    // shows which setting it came from.
    PagePainter() {
        settings.BGCRef = 0x00FFFFFF;
        settings.FontCRef = 0x00000000;
        settings.HyperCRef = 0x00FF0000;
        settings.HilightCRef = 0x0000FCF8;
    }

    // The calls that paint page `page`.
    Calls Paint(std::int32_t page = 0, std::vector<view::HighlightRange> highlights = {}) {
        // PaintPage is given no page number; it paints the page the layout stands on.
        layout.GoToPage(page);
        RecordingCanvas canvas;
        // One recorder fills both canvas parameters, so all calls land in a single list in the
        // order they were made.
        view::PaintPage(canvas, canvas, layout, Text(), highlights);
        return canvas.calls();
    }

    Calls PaintOnly(std::string_view kind, std::int32_t page = 0,
                    std::vector<view::HighlightRange> highlights = {}) {
        layout.GoToPage(page);
        RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), highlights);
        return canvas.Only(kind);
    }
};

// A link over an ideograph and a letter, the letter highlighted, then a rule and a word.
// B = 20, L = 4, G = 16; the client area is 92 × 62.
TEST_F(PagePainter, PositionsInEachOrientation) {
    // Highlight offsets count the units of codes too. The link code takes units 0 to 3, the
    // ideograph is unit 4 and the letter unit 5, so {5, 6} covers the letter alone.
    const std::u16string text = ChapterLink(1) + u"國a" + EndLink() + MarkCode(u'r') + u"b";
    const std::vector<view::HighlightRange> highlights = {{5, 6}};
    struct Case {
        std::uint32_t display;
        Calls calls;
    };
    // In portrait the ideograph runs from x 10 to 26 and the letter to 34. The rule takes the
    // second line, y 20 to 40, and is drawn at its middle, so "b" lands on the third at 40 + 4.
    // Turned, lines go from right to left and x takes the part of y. Vertical writing keeps the
    // main font for the ideograph and turns only the letters, while landscape uses the turned font
    // throughout.
    const Case cases[] = {
        {0, {"fill 0,0-92,62 0x00FFFFFF", "font main", "marker 0,6", "color 0x00000000",
             "color 0x00FF0000", "text 10,4 國", "line 10,20-26,20 0x00000000",
             "fill 26,0-34,20 0x0000FCF8", "text 26,4 a", "line 26,20-34,20 0x00000000",
             "color 0x00000000", "line 10,30-90,30 0x00808080", "line 10,31-90,31 0x00C8D0D4",
             "text 10,44 b"}},
        {1, {"fill 0,0-92,62 0x00FFFFFF", "font main", "marker 74,0", "color 0x00000000",
             "color 0x00FF0000", "text 72,10 國", "line 71,10-71,26 0x00000000",
             "fill 72,26-92,34 0x0000FCF8", "font rotated", "text 88,26 a",
             "line 71,26-71,34 0x00000000", "color 0x00000000", "line 62,10-62,60 0x00808080",
             "line 61,10-61,60 0x00C8D0D4", "text 48,10 b"}},
        {2, {"fill 0,0-92,62 0x00FFFFFF", "font rotated", "marker 80,0", "color 0x00000000",
             "color 0x00FF0000", "text 88,10 國", "line 70,10-70,26 0x00000000",
             "fill 72,26-92,34 0x0000FCF8", "text 88,26 a", "line 70,26-70,34 0x00000000",
             "color 0x00000000", "line 58,10-58,60 0x00808080", "line 57,10-57,60 0x00C8D0D4",
             "text 48,10 b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        settings.Display = c.display;
        // The {0} puts a note on the page, which is what brings the marker call.
        LayOut(text, kClient, {0});
        EXPECT_EQ(Paint(0, highlights), c.calls);
    }
}

TEST_F(PagePainter, PicturesSitOnTheirLine) {
    // The picture is 20 wide and 30 high. In portrait it follows the letter, at 10 + 8 = 18, four
    // pixels below the top. Turned, it keeps its size and ends at 68 + 20 = 88, four pixels short
    // of the right edge at 92.
    pictures.sizes = {{7, {20, 30}}};
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0, "picture 18,4 7"}, {1, "picture 68,18 7"}, {2, "picture 68,18 7"}};
    for (const auto& [display, call] : cases) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(u"a" + Picture(7) + u"b");
        EXPECT_EQ(PaintOnly("picture"), Calls{call});
    }
}

TEST_F(PagePainter, VerticalWritingSwitchesFontsOnlyBetweenRuns) {
    settings.Display = 1;
    // Four runs make four font calls: the second ideograph adds none, and the space before "d"
    // costs no switch of its own.
    LayOut(u"國國abc國 d");
    EXPECT_EQ(PaintOnly("font"), (Calls{"font main", "font rotated", "font main", "font rotated"}));
}

TEST_F(PagePainter, TheHighlightWalk) {
    // Words of two letters at offsets 0, 3, 6, 9 (a page of three lines holds all four).
    const std::u16string text = u"aa bb cc dd";
    struct Case {
        const char* name;
        std::vector<view::HighlightRange> highlights;
        Calls fills;
    };
    // Letters are 8 wide, so the words start at x 10, 34, 58 and 82. In the third case the first
    // range ends at 5, when the second one's start at 3 is already behind, so "cc" stays unfilled
    // although {3, 8} covers it.
    const Case cases[] = {
        {"one word", {{3, 5}}, {"fill 34,0-50,20 0x0000FCF8"}},
        {"two highlights in turn", {{0, 2}, {6, 8}},
         {"fill 10,0-26,20 0x0000FCF8", "fill 58,0-74,20 0x0000FCF8"}},
        {"a highlight that starts inside the one before ends highlighting",
         {{0, 5}, {3, 8}},
         {"fill 10,0-26,20 0x0000FCF8", "fill 26,0-34,20 0x0000FCF8", "fill 34,0-50,20 0x0000FCF8"}},
        {"no highlight, no fill", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(text);
        Calls fills = PaintOnly("fill", 0, c.highlights);
        // Relies on the background being the first fill of every page; with no fill at all there
        // would be nothing to erase.
        fills.erase(fills.begin());  // the background
        EXPECT_EQ(fills, c.fills);
    }
}

TEST_F(PagePainter, AHighlightBegunOnAnEarlierPageIsDrawnFromThePagesFirstToken) {
    // Three lines fill the first page, so the second starts with "dd" at offset 6. The range ends
    // at 8, which leaves the space and "ee" plain.
    LayOut(u"a\rb\rc\rdd ee");
    ASSERT_EQ(layout.pageCount(), 2);
    Calls fills = PaintOnly("fill", 1, {{0, 8}});
    EXPECT_EQ(fills, (Calls{"fill 0,0-92,62 0x00FFFFFF", "fill 10,0-26,20 0x0000FCF8"}));
}

TEST_F(PagePainter, APageThatStartsInsideALinkIsLinkColouredAndUnderlined) {
    // The link code stands on the first page, before "c", so nothing on the second page says that
    // a link is open. The link colour must therefore come first there, with no text colour before
    // it, and the text colour returns after "dd".
    LayOut(u"a\rb\r" + ChapterLink(2) + u"c\rdd" + EndLink() + u" e");
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(Paint(1), (Calls{"fill 0,0-92,62 0x00FFFFFF", "font main", "color 0x00FF0000",
                               "text 10,4 dd", "line 10,20-26,20 0x00000000", "color 0x00000000",
                               "text 26,4  ", "text 34,4 e"}));
}

// What a canvas is told of the letters of each word.
class SpacingCanvas : public RecordingCanvas {
public:
    void DrawSpacedText(std::int32_t x, std::int32_t y, std::u16string_view text,
                        std::span<const std::int32_t> advances) override {
        // The span only borrows the caller's memory, so the advances are copied to outlive the
        // call.
        words.push_back({std::u16string(text), {advances.begin(), advances.end()}});
        // Passed on so that the list of calls stays complete.
        RecordingCanvas::DrawSpacedText(x, y, text, advances);
    }
    std::vector<std::pair<std::u16string, std::vector<std::int32_t>>> words;
};

TEST_F(PagePainter, AWordsLettersArePlacedByTheLayoutsAdvances) {
    // A narrow "i" makes the advances uneven, so letters placed at a fixed step would show.
    metrics.SetWidth(u'i', 3);
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(u"Wi, \x570Bxi");
        SpacingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), {});
        using Word = std::pair<std::u16string, std::vector<std::int32_t>>;
        // Only runs of letters arrive here: the comma, the space and the ideograph are not among
        // the words. The advances are the same in all three orientations.
        EXPECT_EQ(canvas.words, (std::vector<Word>{{u"Wi", {8, 3}}, {u"xi", {8, 3}}}));
    }
}

TEST_F(PagePainter, PlacementAlongTheLine) {
    struct Case {
        const char* name;
        std::u16string text;
        Calls texts;
    };
    // A line runs from x 10 to 90. In the first case "bbbbb" ends exactly at 90, so the next space
    // wraps and "cc" starts at the same x as that space. Eight columns over 80 pixels are 10 wide:
    // "a" ends at 18 and the tab stop moves on to 20. A TAB adds twice 16, from 18 to 50. Of
    // twelve letters, ten fit on a line and two go to the next.
    const Case cases[] = {
        {"a space that wraps to a new line takes no room there", u"aaaa bbbbb cc",
         {"text 10,4 aaaa", "text 42,4  ", "text 50,4 bbbbb", "text 10,24  ", "text 10,24 cc"}},
        {"a tab stop moves to the next of eight columns", u"a" + MarkCode(u'd') + u"b",
         {"text 10,4 a", "text 20,4 b"}},
        {"a tab stop at the line start does nothing", MarkCode(u'd') + u"b", {"text 10,4 b"}},
        {"a TAB is two ideographs wide", u"a\tb", {"text 10,4 a", "text 50,4 b"}},
        {"a word wider than the line is broken at the line's end",
         u"a\r" + std::u16string(12, u'w'), {"text 10,4 a", "text 10,24 wwwwwwwwww", "text 10,44 ww"}},
        {"from the middle of a line it starts the next one",
         u"a " + std::u16string(12, u'w'), {"text 10,4 a", "text 18,4  ", "text 10,24 wwwwwwwwww", "text 10,44 ww"}},
        {"a mark other than b ends the line", u"a" + MarkCode(u'x') + u"b",
         {"text 10,4 a", "text 10,24 b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text);
        EXPECT_EQ(PaintOnly("text"), c.texts);
    }
}

TEST_F(PagePainter, ATabStopInAWindowTooNarrowForColumns) {
    // A client 92 wide leaves lines of 80, so one of 12 leaves no width to divide into columns.
    // Both letters must still be drawn, on whichever pages they fall.
    LayOut(u"a" + MarkCode(u'd') + u"b", {0, 0, 12, 12});
    std::size_t texts = 0;
    for (std::int32_t page = 0; page < layout.pageCount(); ++page)
        texts += PaintOnly("text", page).size();
    EXPECT_EQ(texts, 2u);
}

// Every line the painter draws lies inside the page, but for a first line that cannot
// fit, so that nothing pagination put on a page falls off the screen.
TEST_F(PagePainter, EveryLineOfEveryPageIsInsideThePage) {
    // Twelve letters take 96 pixels, more than the 80 of a line, so this word has to be broken
    // wherever it stands.
    const std::u16string wide(12, u'w');
    const std::u16string texts[] = {
        u"a\rb\rc " + wide + u" d\re\rf\rg",
        u"a\rb\r" + wide + u"\rd",
        u"a\rb " + wide + u"\rd\re\rf",
        u"a\rb\rc\r" + wide + u" " + wide + u" x\ry\rz",
        u"a\rb " + wide + MarkCode(u'r') + u"d\re",
        u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk",
    };
    for (const std::u16string& text : texts) {
        LayOut(text);
        std::size_t drawn = 0;  // units
        for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
            for (const std::string& call : PaintOnly("text", page)) {
                int x = 0, y = 0;
                ASSERT_EQ(std::sscanf(call.c_str(), "text %d,%d", &x, &y), 2);
                // Text is drawn 4 pixels below the top of its line, and the line is 20 high.
                int lineTop = y - 4;
                EXPECT_LE(lineTop + 20, layout.geometry().pageBottom) << "page " << page << ": " << call;
                // The search starts past "text " and so finds the space after the coordinates;
                // what follows is the drawn text. For "text 10,4 aaaa" that is 14 - 9 - 1 = 4. The
                // texts are plain ASCII, so characters and units agree.
                drawn += call.size() - call.find(' ', 5) - 1;
            }
        }
        // Nothing is lost either: every unit but line ends and codes is drawn on some page.
        EXPECT_EQ(drawn, PrintableUnits(text));
    }
}

}  // namespace
