// The page's text as a screen reader reads it: the units it stands for, where each is on
// screen, its lines and links, over the boxes the painters place.

#include <gtest/gtest.h>

#include <string>

#include "support/LayoutFixture.h"
#include "view/PageCaret.h"
#include "view/PageText.h"
#include "view/TextBoundaries.h"

namespace {

using namespace testing_support;
using view::PageText;
using view::TextSpan;

class PageTextTest : public ::testing::Test, public LayoutFixture {};

// A chapter link over "Intro" at units 0..11, a kept line end at 13, a comma's joined one
// at 20: "Intro." fills the first line, "Hello," and the joined line end the second, "world"
// the third (lines of ten narrow units).
const std::u16string kLinked =
    ChapterLink(1) + u"Intro" + EndLink() + u".\rHello,\rworld";

TEST_F(PageTextTest, ReadsTheVisibleTextWithItsUnitsLinesAndLinks) {
    LayOut(kLinked);
    const PageText page(layout, Text());
    EXPECT_EQ(page.text(), u"Intro.\nHello, world");
    EXPECT_EQ(page.UnitOf(0), 4u);
    EXPECT_EQ(page.UnitOf(6), 13u);   // the kept line end
    EXPECT_EQ(page.UnitOf(7), 14u);
    EXPECT_EQ(page.UnitOf(page.size()), kLinked.size());
    EXPECT_EQ(page.IndexOf(0), 0);    // a code's units go to the text unit after them
    EXPECT_EQ(page.IndexOf(14), 7);
    EXPECT_EQ(page.lineCount(), 3);
    EXPECT_EQ(page.LineAt(3), (TextSpan{0, 7}));
    EXPECT_EQ(page.LineAt(13), (TextSpan{7, 14}));
    EXPECT_EQ(page.LineAt(18), (TextSpan{14, 19}));
    ASSERT_EQ(page.links().size(), 1u);
    EXPECT_EQ(page.links()[0].span, (TextSpan{0, 5}));
    EXPECT_EQ(page.links()[0].linkState, 2);
    EXPECT_TRUE(page.links()[0].toChapter);
    EXPECT_EQ(page.links()[0].box, (platform::Rect{10, 0, 50, 20}));
}

TEST_F(PageTextTest, BoxesAndHitsFollowTheOrientation) {
    struct Case {
        std::uint32_t display;
        std::int32_t index;
        platform::Rect box;
    };
    const Case cases[] = {
        // Portrait: a word's box is shared out along the line, 8 pixels a unit.
        {0, 0, {10, 0, 18, 20}},
        {0, 1, {18, 0, 26, 20}},
        {0, 6, {58, 0, 58, 20}},  // the line end takes no room after the full stop
        {0, 7, {10, 20, 18, 40}},
        // Vertical writing: down the first column (x 72..92) from y 10, then the next to
        // its left.
        {1, 1, {72, 18, 92, 26}},
        {1, 6, {72, 58, 92, 58}},
        {1, 7, {52, 10, 72, 18}},
        // Landscape: the first line spans x 68..88.
        {2, 1, {68, 18, 88, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " unit " + std::to_string(c.index));
        settings.Display = c.display;
        LayOut(kLinked);
        const PageText page(layout, Text());
        EXPECT_EQ(page.Box(c.index), c.box);
        if (c.box.Width() > 0 && c.box.Height() > 0) {
            EXPECT_EQ(page.IndexAt(c.box.left + 1, c.box.bottom - 1), c.index);
        }
    }
    EXPECT_EQ(PageText(layout, Text()).IndexAt(0, 61), -1);
}

TEST_F(PageTextTest, ThePagesTogetherReadTheWholeText) {
    const std::u16string text = u"Intro.\rOne, two\rthree four five six\r\r\x4E00\x4E8C\x4E09 seven eight nine ten";
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(text);
        ASSERT_GT(layout.pageCount(), 1);
        std::u16string read;
        for (std::int32_t p = 0; p < layout.pageCount(); ++p) {
            layout.GoToPage(p);
            const PageText page(layout, Text());
            EXPECT_EQ(page.pageStart(), layout.pages().PageStart(p));
            read += page.text();
        }
        EXPECT_EQ(read, u"Intro.\nOne, two three four five six\n\n\x4E00\x4E8C\x4E09 seven eight nine ten");
    }
}

TEST_F(PageTextTest, TheCaretStepsAlongTheLinesAndOffThePage) {
    LayOut(kLinked);  // lines "Intro.\n" 0..7, "Hello, " 7..14, "world" 14..19
    const PageText page(layout, Text());
    using view::CaretMove;
    using view::CaretStep;
    struct Case {
        std::int32_t caret;
        CaretStep step;
        CaretMove move;
    };
    const Case cases[] = {
        {0, CaretStep::NextCharacter, {1, 0}},
        {18, CaretStep::NextCharacter, {0, 1}},      // off the page's last unit
        {0, CaretStep::PreviousCharacter, {0, -1}},  // before its first
        {2, CaretStep::NextLine, {9, 0}},
        {12, CaretStep::NextLine, {18, 0}},          // the line below is shorter
        {16, CaretStep::NextLine, {0, 1}},
        {12, CaretStep::PreviousLine, {5, 0}},
        {3, CaretStep::PreviousLine, {0, -1}},
        {9, CaretStep::LineStart, {7, 0}},
        {2, CaretStep::LineEnd, {6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        EXPECT_EQ(view::MoveCaret(page, c.caret, c.step), c.move);
    }
}

TEST(PageTextEmpty, NoPageHasNoText) {
    const PageText page;
    EXPECT_EQ(page.size(), 0);
    EXPECT_EQ(page.LineAt(0), (TextSpan{}));
    EXPECT_EQ(page.IndexAt(0, 0), -1);
    EXPECT_EQ(page.Box(0), (platform::Rect{}));
}

TEST(TextBoundaries, WordsByTheLanguagesOwnRules) {
    struct Case {
        const char* language;
        std::u16string text;
        std::int32_t index;
        TextSpan word;
    };
    const Case cases[] = {
        {"en", u"Hello, world", 1, {0, 5}},
        {"en", u"Hello, world", 5, {5, 6}},   // the comma stands alone
        {"en", u"Hello, world", 6, {6, 7}},   // so does the space
        {"en", u"Hello, world", 11, {7, 12}},
        {"zh", u"我们今天去北京", 0, {0, 2}},
        {"zh", u"我们今天去北京", 3, {2, 4}},
        {"zh", u"我们今天去北京", 6, {5, 7}},
        {"ja", u"私は学生です", 0, {0, 1}},
        {"ja", u"私は学生です", 2, {2, 4}},
        {"ja", u"東京へ行きます。", 0, {0, 2}},
        {"", u"abc", 3, {3, 3}},  // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.index));
        EXPECT_EQ(view::PieceAt(c.text, c.index, view::TextPiece::Word, c.language), c.word);
    }
}

TEST(TextBoundaries, CharactersSentencesAndParagraphs) {
    const std::u16string text = u"Go. Now e\u0301!\nNext line";
    EXPECT_EQ(view::PieceAt(text, 8, view::TextPiece::Character, "en"), (TextSpan{8, 10}));
    EXPECT_EQ(view::PieceAt(text, 1, view::TextPiece::Sentence, "en"), (TextSpan{0, 4}));
    EXPECT_EQ(view::PieceAt(text, 5, view::TextPiece::Paragraph, "en"), (TextSpan{0, 12}));
    EXPECT_EQ(view::PieceAt(text, 12, view::TextPiece::Paragraph, "en"), (TextSpan{12, 21}));
}

}  // namespace
