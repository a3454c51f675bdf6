// The lines of a markup book's blocks, as the walk over a page places them and pagination
// counts them: set in by the block's margins, the first one indented, aligned at the end,
// in the middle or at both ends; preformatted lines keep their leading spaces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/StyleCodes.h"
#include "support/LayoutFixture.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"
#include "view/RecordingCanvas.h"

namespace {

using namespace layout;
using testing_support::LayoutFixture;

struct Placed {
    std::u16string text;
    std::int32_t x = 0;
    std::int32_t line = 0;
    bool operator==(const Placed&) const = default;
};

std::u16string Block(BlockMargins margins, BlockStyle style = {}) {
    const Code4 m = BlockMarginsCode(margins);
    const Code4 b = BlockStyleCode(style);
    return std::u16string(m.begin(), m.end()) + std::u16string(b.begin(), b.end());
}

BlockStyle Aligned(BlockAlign align) {
    BlockStyle style;
    style.align = align;
    return style;
}

class BlockLines : public ::testing::Test, public LayoutFixture {
protected:
    // Lines of 80 pixels from x 10 to lineRight 90 (ten narrow units, an em of 16), five
    // lines a page.
    static constexpr platform::Rect kArea{0, 0, 92, 102};

    BlockLines() {
        settings.SmartCR = 0;
        layout.SetWidthRules({true, AmbiguousWidth::Proportional});
    }

    // Every word of the first page, where the walk shows it, its line numbered from 0.
    std::vector<Placed> Words() {
        view::PageWalk walk(layout, Text(), 0);
        std::vector<Placed> words;
        while (walk.Next()) {
            const LayoutState& s = walk.state();
            if (s.tokenKind != TokenKind::Word) continue;
            words.push_back({text.substr(s.tokenStart, s.tokenEnd - s.tokenStart), walk.x(),
                             walk.lineOffset() / layout.geometry().baseLineHeight});
        }
        return words;
    }
};

TEST_F(BlockLines, MarginsIndentAndAlignmentPlaceTheLines) {
    const struct {
        const char* name;
        std::u16string text;
        std::vector<Placed> words;
    } cases[] = {
        {"margins of an em at the start and half an em at the end: every line set in",
         Block({4, 2, 0, 0}) + u"aaa bbb ccc",
         {{u"aaa", 26, 0}, {u"bbb", 58, 0}, {u"ccc", 26, 1}}},
        {"the margins end with their block", Block({4, 0, 0, 0}) + u"a\r" + Block({}) + u"b",
         {{u"a", 26, 0}, {u"b", 10, 1}}},
        {"a first-line indent of an em, the next line at the start",
         Block({}, [] { BlockStyle b; b.indentSixteenths = 16; return b; }()) + u"aaaa bbbb cc",
         {{u"aaaa", 26, 0}, {u"bbbb", 10, 1}, {u"cc", 50, 1}}},
        {"centred", Block({}, Aligned(BlockAlign::Center)) + u"ab", {{u"ab", 42, 0}}},
        {"at the end, inside its margins", Block({0, 4, 0, 0}, Aligned(BlockAlign::End)) + u"ab",
         {{u"ab", 58, 0}}},
        {"justified: spaces widened on every line but the paragraph's last",
         Block({}, Aligned(BlockAlign::Justify)) + u"aa bb cc dd ee",
         {{u"aa", 10, 0}, {u"bb", 42, 0}, {u"cc", 74, 0}, {u"dd", 10, 1}, {u"ee", 34, 1}}},
        {"preformatted spaces at a line's start take their room",
         Block({}, [] { BlockStyle b; b.preformatted = true; return b; }()) + u"a\r  b",
         {{u"a", 10, 0}, {u"b", 26, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text, kArea);
        EXPECT_EQ(Words(), c.words);
    }
}

// The room a block asks above it is left between its lines and the ones before, but not at
// the top of a page; a block whose first line would not fit below it starts the next page.
TEST_F(BlockLines, RoomAboveABlockButAtAPageTop) {
    const std::u16string room = Block({0, 0, 8, 0});  // two ems: 32 pixels
    LayOut(room + u"a\r" + room + u"b\r" + room + u"c\r" + room + u"d", kArea);
    const auto lines = [&](std::int32_t page) {
        std::vector<std::int32_t> offsets;
        view::PageWalk walk(layout, Text(), page);
        while (walk.Next())
            if (walk.state().tokenKind == TokenKind::Word) offsets.push_back(walk.lineOffset());
        return offsets;
    };
    // Lines of 20 pixels on a page of 100: a at the top, b 32 below its line; c, 32 below
    // the next line, would end past the page's foot and starts the next page, at its top.
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(lines(0), (std::vector<std::int32_t>{0, 52}));
    EXPECT_EQ(lines(1), (std::vector<std::int32_t>{0, 52}));
}

// Pagination wraps the lines where the walk shows them: narrowed lines hold fewer words,
// so the same text takes more pages.
TEST_F(BlockLines, NarrowedLinesTakeMorePages) {
    const std::u16string words = u"aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk";
    LayOut(words, kArea);
    const std::int32_t plain = layout.pageCount();
    LayOut(Block({4, 4, 0, 0}) + words, kArea);
    EXPECT_GT(layout.pageCount(), plain);
    std::int32_t lastLine = -1;
    for (const Placed& word : Words()) {
        EXPECT_EQ(word.x, 10 + 16) << "set in by an em, one word a line";
        lastLine = word.line;
    }
    EXPECT_EQ(lastLine, 4) << "the first page is full";
    // Margins wider than two thirds of the line are shrunk alike, the text still set.
    LayOut(Block({40, 40, 0, 0}) + words, kArea);
    EXPECT_EQ(Words().front().x, 10 + 26);
}

// A run is measured in its style's font and drawn in it; the listing names each font other
// than the body's, and the body's again after it.
TEST_F(BlockLines, RunsAreMeasuredAndDrawnInTheFontOfTheirStyle) {
    RunStyle bold;
    bold.weight = 700;
    bold.italic = true;
    bold.family = RunFamily::Monospace;
    bold.sizePercent = 150;
    const Code4 styled = RunStyleCode(bold);
    const Code4 body = RunStyleCode({});
    LayOut(u"a " + std::u16string(styled.begin(), styled.end()) + u"bold" +
               std::u16string(body.begin(), body.end()) + u" c",
           kArea);
    const platform::FontChoice& main = layout.fonts().mainFont;
    const auto measured = [&](std::int32_t weight) {
        for (const platform::FontChoice& font : metrics.fontsAsked)
            if (font.weight == weight) return font;
        return platform::FontChoice{};
    };
    const platform::FontChoice font = measured(700);
    EXPECT_EQ(font.name, "monospace");
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.height, main.height * 3 / 2);

    view::RecordingCanvas canvas;
    view::PaintPage(canvas, canvas, layout, Text(), {});
    const std::string& listing = canvas.listing();
    const std::string named = "font monospace " + std::to_string(-font.height) + " 700 italic\n";
    const std::size_t styledAt = listing.find(named);
    ASSERT_NE(styledAt, std::string::npos) << listing;
    EXPECT_NE(listing.find("font " + main.name + " ", styledAt), std::string::npos) << listing;
    EXPECT_EQ(listing.find("font "), styledAt) << "the body font of the page's start is not named";
}

}  // namespace
