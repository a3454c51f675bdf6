// The Chinese and Japanese line-breaking rules, in the three orientations: closing marks
// never start a line, opening brackets never end one, a lone closing mark hangs where the
// page has room for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/LineBreaking.h"
#include "support/CjkProse.h"
#include "support/LayoutFixture.h"
#include "view/RecordingCanvas.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"

namespace {

using namespace testing_support;
using view::RecordingCanvas;
using Lines = std::vector<std::u16string>;

// Ideographs are 16 pixels along the line from x0 = 10 and the line ends 2 pixels before
// the page's edge: an area 92 long holds five of them and leaves no room to hang a sixth,
// one 106 long holds five and has room for a sixth that hangs.
constexpr std::int32_t kNoRoom = 92;
constexpr std::int32_t kRoom = 106;

class LineBreaking : public ::testing::TestWithParam<std::uint32_t>, public LayoutFixture {
protected:
    // One line a page, so that the pages are the lines.
    Lines LinesOf(const std::u16string& units, std::int32_t along) {
        settings.Display = GetParam();
        const platform::Rect client =
            GetParam() == 0 ? platform::Rect{0, 0, along, 22} : platform::Rect{0, 0, 22, along};
        LayOut(units, client);
        return PageTexts();
    }
};

TEST_P(LineBreaking, WhereLinesEnd) {
    struct Case {
        const char* name;
        std::u16string text;
        std::int32_t along;
        Lines lines;
    };
    const Case cases[] = {
        {"a closing mark takes the character before it to the next line",
         u"一二三四五。六", kNoRoom, {u"一二三四", u"五。六"}},
        {"so does a run of two", u"一二三四。」", kNoRoom, {u"一二三", u"四。」"}},
        {"an opening bracket goes to the next line", u"一二三四「五」", kNoRoom,
         {u"一二三四", u"「五」"}},
        {"small kana and the prolonged sound mark do not start a line",
         u"一二三四五ょ二三四五ー", kNoRoom, {u"一二三四", u"五ょ二三四", u"五ー"}},
        {"a lone closing mark hangs where the page has room for it", u"一二三四五。六", kRoom,
         {u"一二三四五。", u"六"}},
        {"a run of two never hangs", u"一二三四五。」六", kRoom, {u"一二三四", u"五。」六"}},
        {"a line of one character keeps it: the mark starts the next", u"一。", 28,
         {u"一", u"。"}},
        {"a mark after a hard line end starts its line", u"一\r。二", kNoRoom, {u"一\r", u"。二"}},
        {"a Latin word goes with the closing mark after it", u"一二三四ab。", kNoRoom,
         {u"一二三四", u"ab。"}},
        {"an opening bracket before a word longer than a line stays: the word takes a line",
         u"一二三「" + std::u16string(12, u'w'), kNoRoom, {u"一二三「", u"wwwwwwwwww", u"ww"}},
        {"a word longer than a line is broken at the line's end",
         u"ab " + std::u16string(14, u'w'), kNoRoom, {u"ab ", u"wwwwwwwwww", u"wwww"}},
        {"marks inside the line change nothing", u"「一」、二三", kNoRoom, {u"「一」、二", u"三"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesOf(c.text, c.along), c.lines);
    }
}

TEST_P(LineBreaking, OffTheLinesAreCutWhereTheyFill) {
    settings.LineBreakRules = 0;
    EXPECT_EQ(LinesOf(u"一二三四五。六", kRoom), (Lines{u"一二三四五", u"。六"}));
    EXPECT_EQ(LinesOf(u"一二三四「五", kNoRoom), (Lines{u"一二三四「", u"五"}));
}

TEST_P(LineBreaking, TheHangingMarkIsPaintedWhereThePageTableCountedIt) {
    const std::u16string text = u"一二三四五。六七八九十百千万。";
    const Lines lines = LinesOf(text, kRoom);
    ASSERT_EQ(lines, (Lines{u"一二三四五。", u"六七八九十", u"百千万。"}));
    // Each page paints one token for each of its units, all on one line, and the hanging
    // mark at the sixth cell, past the line's end.
    for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
        SCOPED_TRACE(page);
        layout.GoToPage(page);
        view::RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, layout, Text(), {});
        const std::vector<std::string> texts = canvas.Only("text");
        ASSERT_EQ(texts.size(), lines[page].size());
        if (page != 0) continue;
        const std::string where = GetParam() == 0 ? "text 90,4 " : ",90 ";
        EXPECT_NE(texts.back().find(where), std::string::npos) << texts.back();
    }
}

// Real prose at every length of line from two ideographs to twelve, pages of five lines:
// walked as the painter walks them, no line ends with an opening bracket, none starts with
// a closing mark unless the character before the marks began the line above, nothing
// passes the page's edge or its last line, and the pages hold the whole text.
TEST_P(LineBreaking, RealProseAtEveryLineLength) {
    std::u16string prose = std::u16string(kJapaneseProse) + kTraditionalProse +
                           u"彼は「また明日（たぶん）」と言った。『本当に？』、そうだ……。\n";
    for (char16_t& unit : prose)
        if (unit == u'\n') unit = u'\r';
    settings.Display = GetParam();
    for (std::int32_t along = 58; along <= 204; ++along) {
        SCOPED_TRACE(along);
        LayOut(prose, GetParam() == 0 ? platform::Rect{0, 0, along, 102} : platform::Rect{0, 0, 102, along});
        const layout::PageGeometry& g = layout.geometry();
        const std::int32_t lastLine = g.pageBottom - g.textArea.top;
        std::size_t walked = 0;
        std::uint32_t lineAbove = 0;  // the first unit of the line above
        for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
            view::PageWalk walk(layout, Text(), page);
            char16_t lastOfLine = 0;
            std::int32_t line = -1;
            while (walk.Next()) {
                const layout::LayoutState& s = walk.state();
                walked += s.scanPos - s.tokenStart;
                if (layout::IsTextToken(s.tokenKind)) {
                    const char16_t unit = text[s.tokenStart];
                    if (walk.lineOffset() != line) {
                        if (lastOfLine != 0) EXPECT_FALSE(layout::IsOpeningBracket(lastOfLine)) << page;
                        if (lastOfLine != 0 && layout::IsClosingMark(unit)) {
                            std::uint32_t before = s.tokenStart - 1;
                            while (layout::IsClosingMark(text[before])) --before;
                            EXPECT_EQ(before, lineAbove) << page << " " << int{unit};
                        }
                        line = walk.lineOffset();
                        lineAbove = s.tokenStart;
                    }
                    lastOfLine = unit;
                    EXPECT_LE(walk.x() + s.tokenWidth, g.hangLimit);
                    EXPECT_LE(walk.lineOffset() + s.lineHeight, lastLine);
                }
                if (s.breakAfter) lastOfLine = 0;
            }
        }
        EXPECT_EQ(walked, prose.size());
    }
}

std::string OrientationName(const ::testing::TestParamInfo<std::uint32_t>& info) {
    return info.param == 0 ? "Portrait" : info.param == 1 ? "Vertical" : "Landscape";
}

INSTANTIATE_TEST_SUITE_P(Orientations, LineBreaking, ::testing::Values(0u, 1u, 2u),
                         OrientationName);

TEST(LineBreakingSets, WhichUnitsAreClosingAndOpening) {
    for (char16_t unit : std::u16string_view(u"。，、．・：；！？）」』】〕》〉〗’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー々ゝゞヽヾ"))
        EXPECT_TRUE(layout::IsClosingMark(unit)) << std::hex << int{unit};
    for (char16_t unit : std::u16string_view(u"（「『【〔《〈〖‘“"))
        EXPECT_TRUE(layout::IsOpeningBracket(unit)) << std::hex << int{unit};
    for (char16_t unit : std::u16string_view(u"一あアa.,)「"))
        EXPECT_FALSE(layout::IsClosingMark(unit)) << std::hex << int{unit};
    for (char16_t unit : std::u16string_view(u"一あ(」。"))
        EXPECT_FALSE(layout::IsOpeningBracket(unit)) << std::hex << int{unit};
}

}  // namespace
